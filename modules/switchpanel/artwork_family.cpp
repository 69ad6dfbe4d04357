// What the switch panel's drawings share: the needle angles of a calibrated
// scale, and the plain black backgrounds.
#include <cmath>

#include "art/paint.h"
#include "modules/switchpanel/artwork_parts.h"

namespace switchpanel {
namespace {

// Clockwise from 12 o'clock, 0 to 360.
double direction(PIXPOINT pivot, PIXPOINT at) {
    const double a = art::angle_of(px(at.x - pivot.x), px(at.y - pivot.y));
    return a < 0 ? a + 360 : a;
}

}  // namespace

double scale_angle(std::span<const ScalePoint> scale, PIXPOINT pivot, double value) {
    for (size_t i = 0; i + 1 < scale.size(); ++i) {
        const double v0 = scale[i].value, v1 = scale[i + 1].value;
        if (value < std::min(v0, v1) || value > std::max(v0, v1)) continue;
        const double t = v1 == v0 ? 0.0 : (value - v0) / (v1 - v0);
        const double a0 = direction(pivot, scale[i].at);
        const double clockwise = std::fmod(direction(pivot, scale[i + 1].at) - a0 + 360.0, 360.0);
        return a0 + t * clockwise;
    }
    const bool nearer_first = std::fabs(value - scale.front().value) <= std::fabs(value - scale.back().value);
    return direction(pivot, nearer_first ? scale.front().at : scale.back().at);
}

void plain_black(art::Canvas&) {}

}  // namespace switchpanel
