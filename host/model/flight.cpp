#include "host/model/flight.h"

#include <algorithm>
#include <cmath>

#include "host/model/airframe.h"
#include "host/model/geodesy.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// The angle of attack settles on its command in about half a second.
constexpr double kAlphaSeconds = 0.4;
// Bank settles in a second, rolling at most 10 degrees a second.
constexpr double kBankSeconds = 1.0, kMostRollRateDps = 10.0;
// The nose wheel holds the wing at this angle on the ground.
constexpr double kGroundAlphaDeg = 0.0;
constexpr double kRotationDegPerSecond = 4.0;
// Rolling friction, and braking on a dry runway; a gear-up landing slides on the belly.
constexpr double kRollingFriction = 0.02, kBraking = 0.35, kBellySliding = 0.5;
// An aircraft slower than this on the ground with no push stands still.
constexpr double kStandingFps = 0.5;

double radians(double degrees) { return degrees * kRadiansPerDegree; }

double approach(double value, double target, double seconds, double dt) {
    return value + (target - value) * std::min(1.0, dt / seconds);
}

// The WGS84 ellipsoid, as the navigation radios measure it: equatorial
// radius in feet and the square of its eccentricity.
constexpr double kEquatorialRadiusFt = 6378137.0 * kFeetPerMetre;
constexpr double kEccentricitySquared = 6.69437999014e-3;

// Moves the position over the ground along the heading, by the ellipsoid's
// radii of curvature where the aircraft is.
void travel(FlightState& s, double distance_ft) {
    double latitude = radians(s.latitude_deg);
    double w = 1.0 - kEccentricitySquared * std::sin(latitude) * std::sin(latitude);
    double north_radius = kEquatorialRadiusFt * (1.0 - kEccentricitySquared) / (w * std::sqrt(w));
    double east_radius = kEquatorialRadiusFt / std::sqrt(w) * std::cos(latitude);
    s.latitude_deg += distance_ft * std::cos(radians(s.heading_deg)) / north_radius / kRadiansPerDegree;
    s.latitude_deg = std::clamp(s.latitude_deg, -89.9, 89.9);
    s.longitude_deg = wrap_180(s.longitude_deg + distance_ft * std::sin(radians(s.heading_deg)) /
                                                     std::max(east_radius, 1.0) / kRadiansPerDegree);
}

void step_on_ground(FlightState& s, const FlightInputs& in, const Air& air, double dt) {
    double mass = in.weight_lb / kGravity;
    s.path_deg = 0.0;
    s.bank_deg = 0.0;
    s.roll_rate_dps = 0.0;
    s.turn_rate_dps = 0.0;
    s.altitude_ft = in.ground_elevation_ft;
    double indicated_mph = s.airspeed_fps * std::sqrt(air.density_ratio) / kFeetPerSecondPerMph;
    // Rotation is for the take-off roll; rolling out after landing the nose
    // stays on the runway.
    bool taking_off = !in.braking;
    double alpha_target = taking_off && indicated_mph >= kRotationMph ? std::max(in.alpha_command_deg, kRotationAlphaDeg)
                                                                       : kGroundAlphaDeg;
    double most_turn = kRotationDegPerSecond * dt;
    s.alpha_deg += std::clamp(alpha_target - s.alpha_deg, -most_turn, most_turn);

    double q = 0.5 * air.density_slug_ft3 * s.airspeed_fps * s.airspeed_fps;
    double cl = aerodynamics::lift_coefficient(s.alpha_deg, in.configuration.flaps);
    double lift = q * airframe::kWingAreaSqFt * cl;
    double drag = q * airframe::kWingAreaSqFt * aerodynamics::drag_coefficient(cl, s.alpha_deg, in.configuration) +
                  in.extra_drag_lbf;
    double on_wheels = std::max(0.0, in.weight_lb - lift);
    double friction = in.configuration.gear < 1.0 ? kBellySliding
                      : in.braking                      ? kBraking
                                                           : kRollingFriction;
    // Friction holds a standing aircraft until the push overcomes it, and
    // slows a rolling one.
    double push = in.thrust_lbf - drag;
    double resisting = friction * on_wheels;
    bool rolling = s.airspeed_fps > kStandingFps;
    double accel = rolling || push > resisting ? (push - resisting) / mass : 0.0;
    double before = s.airspeed_fps;
    s.airspeed_fps = std::max(0.0, s.airspeed_fps + accel * dt);
    if (s.airspeed_fps < kStandingFps && push <= resisting) s.airspeed_fps = 0.0;
    s.acceleration_fps2 = (s.airspeed_fps - before) / dt;
    travel(s, s.airspeed_fps * dt);
    s.stalled = false;
    if (lift > in.weight_lb) s.on_ground = false;
}

void step_in_air(FlightState& s, const FlightInputs& in, const Air& air, double dt) {
    double mass = in.weight_lb / kGravity;
    // Roll towards the bank asked for.
    double roll = (in.bank_command_deg - s.bank_deg) / kBankSeconds;
    roll = std::clamp(roll, -kMostRollRateDps, kMostRollRateDps);
    s.bank_deg += roll * dt;
    s.roll_rate_dps = roll;
    s.alpha_deg = approach(s.alpha_deg, in.alpha_command_deg, kAlphaSeconds, dt);

    double v = std::max(s.airspeed_fps, 1.0);
    double q = 0.5 * air.density_slug_ft3 * v * v;
    double cl = aerodynamics::lift_coefficient(s.alpha_deg, in.configuration.flaps);
    double lift = q * airframe::kWingAreaSqFt * cl;
    double drag = q * airframe::kWingAreaSqFt * aerodynamics::drag_coefficient(cl, s.alpha_deg, in.configuration) +
                  in.extra_drag_lbf;
    // The stall is the break: the wing past its greatest lift until the
    // lift has fallen away, where the speed is least (the handbooks' stall
    // speed, measured so), not where it first reaches that lift.
    s.stalled = s.alpha_deg > aerodynamics::stall_angle_deg(in.configuration.flaps) + aerodynamics::kStallBreakDeg;

    double gamma = radians(s.path_deg);
    double alpha = radians(s.alpha_deg);
    double bank = radians(s.bank_deg);
    double along = (in.thrust_lbf * std::cos(alpha) - drag) / mass - kGravity * std::sin(gamma);
    double across = (lift + in.thrust_lbf * std::sin(alpha)) / mass;
    double gamma_rate = (across * std::cos(bank) - kGravity * std::cos(gamma)) / v;
    double heading_rate = across * std::sin(bank) / (v * std::max(std::cos(gamma), 0.1));

    s.acceleration_fps2 = along;
    s.airspeed_fps = std::max(1.0, s.airspeed_fps + along * dt);
    s.path_rate_dps = gamma_rate / kRadiansPerDegree;
    s.path_deg = std::clamp(s.path_deg + s.path_rate_dps * dt, -89.0, 89.0);
    s.turn_rate_dps = heading_rate / kRadiansPerDegree;
    s.heading_deg = wrap_360(s.heading_deg + s.turn_rate_dps * dt);
    double climb = s.airspeed_fps * std::sin(radians(s.path_deg));
    s.altitude_ft += climb * dt;
    travel(s, s.airspeed_fps * std::cos(radians(s.path_deg)) * dt);

    if (s.altitude_ft <= in.ground_elevation_ft) {
        // Touchdown: the wheels take the weight; the path's slope is gone.
        s.touched_down = true;
        s.touchdown_sink_fpm = -s.climb_fpm();
        s.touchdown_pitch_deg = s.pitch_deg();
        s.touchdown_bank_deg = s.bank_deg;
        s.alpha_deg = std::min(s.alpha_deg, kTailDownPitchDeg);
        s.altitude_ft = in.ground_elevation_ft;
        s.airspeed_fps *= std::cos(radians(s.path_deg));
        s.path_deg = 0.0;
        s.bank_deg = 0.0;
        s.on_ground = true;
    }
}

}  // namespace

double FlightState::climb_fpm() const { return airspeed_fps * std::sin(path_deg * kRadiansPerDegree) * 60.0; }

void step_flight(FlightState& state, const FlightInputs& in, const Air& air, double dt) {
    state.touched_down = false;
    if (state.on_ground) {
        step_on_ground(state, in, air, dt);
    } else {
        step_in_air(state, in, air, dt);
    }
}

double level_flight_alpha_deg(double weight_lb, double airspeed_fps, const Air& air, double flaps) {
    double q = 0.5 * air.density_slug_ft3 * airspeed_fps * airspeed_fps;
    if (q <= 0) return aerodynamics::stall_angle_deg(flaps);
    return aerodynamics::angle_for_lift(weight_lb / (q * airframe::kWingAreaSqFt), flaps);
}

}  // namespace panel::model
