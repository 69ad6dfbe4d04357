// The elevator, as the model's pilot and the autopilot fly it. The panel has
// no control wheel, so the model flies the elevator for the pilot as a pilot
// would: holding the airspeed the elevator trim is set for (trim for speed,
// power for height), easing the nose over after lift-off until that speed is
// reached, lowering the nose to the best glide speed when the engine quits,
// and flaring just before touchdown. With the autopilot's pitch in
// command, it flies the path the autopilot asks for.
#pragma once

#include "host/model/atmosphere.h"

namespace panel::model {

// Bends the flight onto a wanted flight path: the angle of attack that
// carries the weight, plus what turns the path, plus an integral that takes
// out what remains. Pitch stays within the given limits.
class PathHold {
public:
    double alpha_deg(double path_wanted_deg, double path_deg, double carrying_alpha_deg, double dt);
    void reset() { integral_ = 0.0; }

    static constexpr double kMostPitchUpDeg = 15.0, kMostPitchDownDeg = -10.0;

private:
    double integral_ = 0.0;
};

// What the pilot flies by, each step.
struct PilotView {
    double airspeed_fps = 0.0;          // true
    double trimmed_airspeed_fps = 0.0;  // true, of the elevator trim
    double best_glide_fps = 0.0;        // true, of the best glide indicated
    double height_ft = 0.0;             // above the ground
    // The engine has quit: whatever the trim and the throttle, he glides.
    bool engine_out = false;
    // Near the ground after lift-off with the power up.
    bool climbing_out = false;
    // The throttle closed near the ground to land.
    bool landing = false;
};

// The pilot's hands on the elevator.
class Pilot {
public:
    // The path the pilot flies. Power on: up when faster than the trimmed
    // speed, down when slower; climbing at least 3 degrees in the climb-out.
    // Engine out: the nose lowered to the glide, holding the best glide
    // speed. Over the last 30 feet the round-out (with the throttle closed
    // or the engine out, flying the round-out onto the ground).
    double path_deg(const PilotView& view, double dt);
    void reset() {
        integral_ = 0.0;
        engine_out_ = false;
    }

private:
    double integral_ = 0.0;
    // Whether the last step flew a glide: the switch between power and glide
    // starts the integral afresh.
    bool engine_out_ = false;
};

// The true airspeed at which the wing, held at the angle the trim sets,
// carries the weight.
double trimmed_airspeed_fps(double elevator_trim, double flaps, double weight_lb, const Air& air);

}  // namespace panel::model
