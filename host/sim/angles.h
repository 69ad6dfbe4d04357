// Angles the model turns: compass directions kept within 0 to 360, and the
// shorter way from one direction to another.
#pragma once

#include <cmath>

namespace panel::sim {

// A direction within [0, 360).
inline double compass(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    return d >= 360.0 ? 0.0 : d;
}

// The turn from `from` to `to`, within [-180, 180).
inline double turn_between(double from, double to) {
    double d = std::fmod(to - from + 180.0, 360.0);
    if (d < 0) d += 360.0;
    return d - 180.0;
}

}  // namespace panel::sim
