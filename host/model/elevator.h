// The elevator, as the model's pilot and the autopilot fly it. The panel has
// no control wheel, so the model flies the elevator for the pilot as a pilot
// would: holding the airspeed the elevator trim is set for (trim for speed,
// power for height), easing the nose over after lift-off until that speed is
// reached and flaring just before touchdown. With the autopilot's pitch in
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

// The pilot holding the trimmed airspeed.
class TrimmedSpeedHold {
public:
    // The path the pilot flies: up when faster than the trimmed speed, down
    // when slower; climbing at least 3 degrees in the climb-out after
    // lift-off, and rounding out over the last 30 feet (with the throttle
    // closed to land, flying the round-out onto the runway).
    double path_deg(double airspeed_fps, double trimmed_airspeed_fps, double height_above_ground_ft, bool climbing_out,
                    bool landing, double dt);
    void reset() { integral_ = 0.0; }

private:
    double integral_ = 0.0;
};

// The true airspeed at which the wing, held at the angle the trim sets,
// carries the weight.
double trimmed_airspeed_fps(double elevator_trim, double flaps, double weight_lb, const Air& air);

}  // namespace panel::model
