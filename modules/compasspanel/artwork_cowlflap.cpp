// The cowl flap lever: a black cylindrical knob on a chrome arm that
// pivots about the middle of its slot. At the top (open) and the bottom
// (closed) the pilot sees the knob's end tilted towards the end of the slot
// and its arm running back to the pivot; in the middle the lever points
// straight out and only the knob's end shows.
//
// Laid out by layout.h: the knob spans x 37 to 80 in every picture, centred
// on y 40 at the top, on the pivot (y 111) in the middle and on y 182 at the
// bottom. Round the lever each picture is pure black: the panel's slot and
// its OPEN and CLOSED marks show through.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/compasspanel/artwork_parts.h"
#include "modules/compasspanel/layout.h"

namespace {

using art::Canvas;
using art::Shade;
using namespace compasspanel::layout;

constexpr double kKnobX = (kCowlKnobLeft + kCowlKnobRight) / 2;
constexpr double kKnobRadius = (kCowlKnobRight - kCowlKnobLeft) / 2;
// The knob's end seen tilted: an ellipse this flat, and the side of the
// knob this long behind it, towards the pivot.
constexpr double kTiltedEnd = 0.52;
constexpr double kKnobSide = 20;
constexpr double kArmWidth = 10;
constexpr art::Material kKnob{{40, 40, 43}, 0.60, 0.62, 0.45, 12, 0.0};

// The end of the knob: a low dome with a chamfered rim and a white index
// line across it. Tilted towards one end of the slot (`lean` -1 the top, 1
// the bottom, 0 straight out) it shows as an ellipse `squash` as high as
// it is wide, and its surface faces that way too.
Shade knob_end(double dx, double dy, double squash, double lean) {
    const double q = std::hypot(dx / kKnobRadius, dy / (kKnobRadius * squash));
    if (q > 1) return {};
    const double angle = art::angle_of(dx, dy / squash);
    const double tilt = q > 0.86 ? 30 + 45 * (q - 0.86) / 0.14 : 14 * q;
    const art::Vec3 n = art::tilted_normal(angle, tilt);
    const double phi = -lean * std::acos(squash);
    const art::Vec3 turned{n.x, n.y * std::cos(phi) - n.z * std::sin(phi), n.y * std::sin(phi) + n.z * std::cos(phi)};
    if (q < 0.8 && std::abs(dy / squash) < 2.0) return art::shade_of({226, 226, 220});
    return art::lit(kKnob, turned);
}

void draw_arm(Canvas& canvas, double from_y, double to_y) {
    const double top = std::min(from_y, to_y), h = std::abs(to_y - from_y);
    art::box_shadow(canvas.cr(), {kKnobX - kArmWidth / 2 + 3, top + 3, kArmWidth, h}, 3, 2, 4, 0.5);
    art::shade_pixels(canvas.cr(), {kKnobX - kArmWidth / 2, top, kArmWidth, h}, [&](double x, double) {
        const double u = (x - kKnobX) / (kArmWidth / 2);
        if (std::abs(u) > 1) return Shade{};
        return art::lit(art::kChrome, art::normalised({u, 0, std::sqrt(std::max(0.0, 1 - u * u))}));
    });
}

// The knob at the end of its travel, its end towards `up` (the top) or the
// bottom: the cylinder's side towards the pivot, the tilted end beyond.
void draw_tilted_knob(Canvas& canvas, double cy, bool up) {
    const double dir = up ? -1 : 1;  // from the side towards the end
    const double side_from = cy - dir * kKnobSide, r = kKnobRadius, ry = r * kTiltedEnd;
    art::drop_shadow(canvas.cr(), kKnobX, cy - dir * kKnobSide / 2, r, 4, 0.55);
    const art::Rect box{kKnobX - r - 1, std::min(cy, side_from) - ry - 1, 2 * r + 2, kKnobSide + 2 * ry + 2};
    art::shade_pixels(canvas.cr(), box, [&](double x, double y) {
        const double dx = x - kKnobX;
        if (std::abs(dx) > r) return Shade{};
        const Shade end = knob_end(dx, y - cy, kTiltedEnd, dir);
        if (end.a > 0) return end;
        // The side: a cylinder lying along the slot, lit across its width,
        // its far edge an ellipse like the end's.
        const double along = (y - cy) * dir * -1;  // 0 at the end, kKnobSide at the far edge
        const double edge = ry * std::sqrt(std::max(0.0, 1 - (dx / r) * (dx / r)));
        if (along < 0 || along > kKnobSide + edge) return Shade{};
        const double u = dx / r;
        // Fine grip ribs round the knob.
        const double rib = 0.86 + 0.14 * std::cos(along * 2 * art::kPi / 3.2);
        return art::scaled(art::lit(kKnob, art::normalised({u, dir * 0.35, std::sqrt(std::max(0.0, 1 - u * u))})), rib);
    });
}

void draw_top(Canvas& canvas) {
    draw_arm(canvas, kCowlPivotY, kCowlKnobTopY + kKnobSide);
    draw_tilted_knob(canvas, kCowlKnobTopY, true);
}

void draw_bottom(Canvas& canvas) {
    draw_arm(canvas, kCowlKnobBottomY - kKnobSide, kCowlPivotY);
    draw_tilted_knob(canvas, kCowlKnobBottomY, false);
}

void draw_middle(Canvas& canvas) {
    const double r = kKnobRadius;
    art::drop_shadow(canvas.cr(), kKnobX, kCowlPivotY, r, 5, 0.6);
    art::shade_pixels(canvas.cr(), {kKnobX - r - 1, kCowlPivotY - r - 1, 2 * r + 2, 2 * r + 2},
                      [&](double x, double y) { return knob_end(x - kKnobX, y - kCowlPivotY, 1.0, 0); });
}

void draw_nothing(Canvas&) {}

using namespace compasspanel;
static_assert(declared_as(kBmpCowlFlapWell, kCowlFlapSize) && declared_as(kBmpCowlFlapTop, kCowlFlapSize) &&
              declared_as(kBmpCowlFlapMiddle, kCowlFlapSize) && declared_as(kBmpCowlFlapBottom, kCowlFlapSize));
static_assert(kCowlKnobTopY - kKnobRadius * kTiltedEnd >= 0);
static_assert(kCowlKnobBottomY + kKnobRadius * kTiltedEnd <= kCowlFlapSize.height);

constexpr art::Drawing kDrawings[] = {
    {kBmpCowlFlapWell, draw_nothing},
    {kBmpCowlFlapTop, draw_top},
    {kBmpCowlFlapMiddle, draw_middle},
    {kBmpCowlFlapBottom, draw_bottom},
};

}  // namespace

std::vector<art::Drawing> compasspanel::cowl_flap_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
