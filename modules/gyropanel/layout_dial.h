// The round dials of the gyro instruments, and the centre of a box: shared
// by each gauge's layout.
#pragma once

#include "framework/gauge.h"

namespace gyropanel {

// A round dial: its centre and the radius of the bezel's opening.
struct Dial {
    double cx;
    double cy;
    double r;
};

// The middle of a box.
constexpr double centre_x(const MOUSE_BOX& box) { return box.x + box.width / 2.0; }
constexpr double centre_y(const MOUSE_BOX& box) { return box.y + box.height / 2.0; }

}  // namespace gyropanel
