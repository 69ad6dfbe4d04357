// Shared by the aircraft model's tests: a flight of the model on its own
// variables, stepped as the host steps it, and a test pilot's few habits.
#pragma once

#include <cmath>
#include <functional>
#include <set>

#include "framework/numbers/autopilot.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "host/model/aircraft_model.h"
#include "host/model/units.h"
#include "host/variables.h"
#include "host/systems/systems.h"

namespace flight_support {

namespace n = ::sim;
using panel::model::Situation;

constexpr double kLeverFull = panel::model::kLeverFull;
constexpr int kStepsPerSecond = 18;

struct Flight {
    panel::Variables vars{panel::panel_catalogue()};
    panel::model::AircraftModel model;
    std::set<uint32_t> failures;

    explicit Flight(Situation situation = Situation::Cruise) { model.place(situation, vars); }

    void set(uint32_t token, double value) { vars.set(token, value); }
    double get(uint32_t token) const { return vars.get(token); }
    void step() { model.step(vars, failures); }
    void fly(double seconds) {
        for (long i = std::lround(seconds * kStepsPerSecond); i > 0; --i) step();
    }
    // Flies until `done` holds (true) or the time is up (false).
    bool fly_until(double most_seconds, const std::function<bool()>& done) {
        for (long i = std::lround(most_seconds * kStepsPerSecond); i > 0; --i) {
            step();
            if (done()) return true;
        }
        return false;
    }

    // Puts the aircraft at a height over a sea-level ground (the figures are
    // a handbook's, measured near sea level).
    void at_height(double feet) {
        model.set_ground_elevation_ft(0.0);
        model.flight().altitude_ft = feet;
        fly(10);  // the instruments catch up
        model.flight().altitude_ft = feet;
    }

    double height_ft() const { return model.flight().altitude_ft - model.ground_elevation_ft(); }
    // From the runway at full power, the gear left down, until this height.
    void take_off_to(double feet) {
        set(n::kVarThrottleLever, kLeverFull);
        fly_until(180, [&] { return height_ft() >= feet; });
    }

    double airspeed_mph() const { return get(n::kVarIndicatedAirspeed); }
    double true_airspeed_mph() const { return model.flight().airspeed_fps / panel::model::kFeetPerSecondPerMph; }
    double climb_fpm() const { return model.flight().climb_fpm(); }

    // The test pilot trims for an indicated airspeed, a click at a time,
    // letting the speed settle between clicks, for a while.
    void trim_for(double mph, double seconds) {
        constexpr double kSettleSeconds = 15.0;
        for (double s = 0; s < seconds; s += kSettleSeconds) {
            double off = airspeed_mph() - mph;
            double trim = get(n::kVarElevatorTrim);
            if (off > 3) set(n::kVarElevatorTrim, std::min(trim + 0.02, 0.44));
            if (off < -3) set(n::kVarElevatorTrim, std::max(trim - 0.02, -0.44));
            fly(std::min(kSettleSeconds, seconds - s));
        }
    }

    // The autopilot holds the height the aircraft is at.
    void hold_altitude() {
        set(n::kVarApAltitude, get(n::kVarIndicatedAltitude));
        set(n::kVarApAltitudeHold, 1);
        set(n::kVarApMaster, 1);
    }
};

}  // namespace flight_support
