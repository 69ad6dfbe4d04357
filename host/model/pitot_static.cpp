#include "host/model/pitot_static.h"

#include <algorithm>
#include <cmath>

#include "host/model/atmosphere.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// The vertical speed indicator's lag, and the travel of its capsule: it
// shows no more than 6000 ft/min either way, whatever the pressures do.
constexpr double kVsiSeconds = 3.0, kVsiMostFpm = 6000.0;
// A static line whose port has just cleared fills back to the air's
// pressure over a few seconds.
constexpr double kLineRefillSeconds = 5.0;
// Ice closes an unheated pitot in about a minute and a half; the heat
// clears it in half a minute.
constexpr double kIcingPerSecond = 1.0 / 90.0, kDeicingPerSecond = 1.0 / 30.0;

}  // namespace

void PitotStatic::set_settled(const PitotStaticInputs& in, double vertical_speed_fpm) {
    ice_ = 0.0;
    blocked_ = false;
    trapped_inhg_ = 0.0;
    static_inhg_ = previous_static_inhg_ = in.static_pressure_inhg;
    step(in, 0.0);
    vertical_speed_fpm_ = vertical_speed_fpm;
}

void PitotStatic::step(const PitotStaticInputs& in, double dt) {
    if (in.static_blocked) {
        blocked_ = true;
    } else {
        // What the line held over the air when the port cleared leaks away.
        if (blocked_) trapped_inhg_ = static_inhg_ - in.static_pressure_inhg;
        blocked_ = false;
        trapped_inhg_ -= trapped_inhg_ * std::min(1.0, dt / kLineRefillSeconds);
        static_inhg_ = in.static_pressure_inhg + trapped_inhg_;
    }
    altitude_ft_ = altimeter_reading_ft(static_inhg_, in.kollsman_inhg);

    // The airspeed indicator reads the pitot's pressure over the static
    // line's: the dynamic pressure, plus what a blocked line holds over the
    // air's (so it reads low when climbing, high when descending). Equivalent
    // airspeed stands for the calibrated at these speeds.
    double equivalent_fps = std::max(in.true_airspeed_fps, 0.0) * std::sqrt(std::max(in.density_ratio, 0.0));
    double dynamic_psf = 0.5 * kSeaLevelDensity * equivalent_fps * equivalent_fps +
                         (in.static_pressure_inhg - static_inhg_) * kPsfPerInHg;
    double indicated_fps = std::sqrt(2.0 * std::max(dynamic_psf, 0.0) / kSeaLevelDensity);
    if (in.icing_conditions && !in.pitot_heat) {
        ice_ = std::min(1.0, ice_ + kIcingPerSecond * dt);
    } else {
        ice_ = std::max(0.0, ice_ - kDeicingPerSecond * dt);
    }
    airspeed_mph_ = indicated_fps / kFeetPerSecondPerMph * (1.0 - ice_);

    // The rate of climb the static pressure tells, measured on the standard
    // setting: turning the altimeter's knob moves its hands, not the aircraft.
    if (dt > 0) {
        double before = altimeter_reading_ft(previous_static_inhg_, kStandardPressureInHg);
        double now = altimeter_reading_ft(static_inhg_, kStandardPressureInHg);
        double rate_fpm = (now - before) / dt * 60.0;
        vertical_speed_fpm_ += (rate_fpm - vertical_speed_fpm_) * std::min(1.0, dt / kVsiSeconds);
        vertical_speed_fpm_ = std::clamp(vertical_speed_fpm_, -kVsiMostFpm, kVsiMostFpm);
    }
    previous_static_inhg_ = static_inhg_;
}

}  // namespace panel::model
