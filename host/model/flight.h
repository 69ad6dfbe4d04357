// The aircraft's flight: a point mass moved by lift, drag, thrust and weight.
//
// Along the flight path thrust less drag and the slope of the path change
// the speed; across it lift bends the path up or down and, banked, turns it:
// a coordinated turn at the rate bank and speed give. The angle of attack
// follows what the elevator asks for (elevator.h) within a fraction of a
// second; pitch is the path's slope plus the angle of attack.
//
// On the ground the aircraft rolls on its wheels along the runway's heading:
// on the take-off roll the nose stays down until 65 mph, when the pilot
// rotates, and the aircraft lifts off when the wing carries its weight. After touchdown it rolls out;
// the pilot's feet hold the brakes while the throttle is back (below 60%) or
// the engine is dead, so the aircraft stands still at idle and in the
// run-up, and rolls when the throttle goes forward for take-off. The air is calm: the track is the
// heading and the ground speed the true airspeed along the path.
#pragma once

#include "host/model/aerodynamics.h"
#include "host/model/atmosphere.h"

namespace panel::model {

struct FlightState {
    double latitude_deg = 0.0;
    double longitude_deg = 0.0;
    double altitude_ft = 3000.0;   // above sea level
    double airspeed_fps = 0.0;     // true airspeed
    double path_deg = 0.0;         // flight-path angle, + climbing
    double heading_deg = 90.0;     // true heading (and track)
    double bank_deg = 0.0;         // + right wing down
    double alpha_deg = 0.0;        // angle of attack
    bool on_ground = false;

    // Worked out by each step.
    double turn_rate_dps = 0.0;    // + turning right
    double roll_rate_dps = 0.0;
    double path_rate_dps = 0.0;
    double acceleration_fps2 = 0.0;
    bool stalled = false;
    // The wheels (or the belly) met the ground this step, and how: the
    // rate of descent and the pitch just before.
    bool touched_down = false;
    double touchdown_sink_fpm = 0.0;
    double touchdown_pitch_deg = 0.0;
    double touchdown_bank_deg = 0.0;

    double pitch_deg() const { return path_deg + alpha_deg; }
    double climb_fpm() const;
};

struct FlightInputs {
    double weight_lb = 2700.0;
    double thrust_lbf = 0.0;
    double extra_drag_lbf = 0.0;
    double alpha_command_deg = 0.0;
    double bank_command_deg = 0.0;
    aerodynamics::Configuration configuration;
    double ground_elevation_ft = 0.0;
    // The pilot's feet on the brakes: the throttle back, or the engine dead.
    bool braking = true;
};

// One step of the flight.
void step_flight(FlightState& state, const FlightInputs& in, const Air& air, double dt);

// The angle of attack at which the wing carries `weight_lb` in level flight
// at a true airspeed, in a configuration.
double level_flight_alpha_deg(double weight_lb, double airspeed_fps, const Air& air, double flaps);

// Pilot technique the model assumes.
// The class's handbooks rotate at 65 to 70 mph and lift off at 70 to 78.
constexpr double kRotationMph = 65.0;
constexpr double kRotationAlphaDeg = 10.0;
// The tail meets the runway beyond this pitch: a touchdown steeper than it
// drops onto the main wheels there.
constexpr double kTailDownPitchDeg = 12.0;
constexpr double kBrakesBelowThrottle = 0.6;

}  // namespace panel::model
