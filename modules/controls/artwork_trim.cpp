// The trim gauges' artwork: both trim wheels with their wells, the elevator
// trim slot and pointer, and the rudder trim pointer.
//
// Laid out by layout.h and trim_wheel.h:
//   elevator wheel   70x931, the rim across x 8..62, ribs rolling up picture by picture
//   rudder wheel     931x70, the same wheel on its side, ribs rolling left
//   elevator slot    15x94; the 13x5 pointer rests at y 44 and travels
//                    100 px per unit of trim, to y 0 and y 88 at ±0.44
//   rudder pointer   5x6 on the painted scale, at x 36 at rest, 80 px per unit
#include <cmath>
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/controls/artwork_parts.h"
#include "modules/controls/layout.h"
#include "modules/shared/trim_wheel/trim_wheel_art.h"

namespace {

using art::Canvas;
using namespace controls::layout;

// The slot behind the elevator trim pointer: a dark recess with a mark
// every tenth of a unit of trim, longer at neutral and at the ends.
void draw_elevator_scale(Canvas& canvas) {
    const double w = kElevatorScaleSize.width, h = kElevatorScaleSize.height;
    art::recessed_window(canvas, {0, 0, w, h}, {{22, 22, 23}, {74, 74, 78}, 2.0, 1.0, 5.0, 0.6, 0.0});
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double neutral = kElevatorPointerRest.y + kElevatorPointerSize.height / 2.0;
    for (int i = -4; i <= 4; ++i) {
        const double y = neutral + i * 0.1 * kElevatorPointerScale;
        const bool major = i == 0 || std::abs(i) == 4;
        const double length = major ? 6 : 3.5;
        art::set_source(cr, {200, 200, 194});
        cairo_rectangle(cr, w - 2 - length, y - 0.5, length, 1.0);
        cairo_fill(cr);
    }
}

// The pointer: a white bar with rounded ends, lit along its upper edge.
void draw_elevator_pointer(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double w = kElevatorPointerSize.width, h = kElevatorPointerSize.height;
    art::rounded_rect_path(cr, {0.5, 0.5, w - 1, h - 1}, 1.5);
    art::Pattern paint = art::linear_pattern(0, 0, 0, h);
    art::stop(paint.get(), 0, {252, 252, 246});
    art::stop(paint.get(), 1, {190, 190, 184});
    cairo_set_source(cr, paint.get());
    cairo_fill(cr);
}

// The rudder pointer: a white wedge pointing down at the scale, set pixel
// by pixel so that no dark edge shows round so small a mark.
void draw_rudder_pointer(Canvas& canvas) {
    constexpr const char* kRows[] = {"#####", "#####", "#####", ".###.", ".###.", "..#.."};
    static_assert(std::size(kRows) == kRudderPointerSize.height);
    for (int y = 0; y < kRudderPointerSize.height; ++y) {
        for (int x = 0; x < kRudderPointerSize.width; ++x) {
            if (kRows[y][x] == '#') canvas.set_pixel(x, y, {246, 246, 240});
        }
    }
}

void draw_nothing(Canvas&) {}

using namespace controls;
static_assert(declared_as(kBmpElevatorTrimScale, kElevatorScaleSize));
static_assert(declared_as(kBmpElevatorTrimPointer, kElevatorPointerSize));
static_assert(declared_as(kBmpRudderTrimScale, kRudderScaleSize));
static_assert(declared_as(kBmpRudderTrimPointer, kRudderPointerSize));
// At the ends of the trim the elevator pointer just stays in its slot.
static_assert(kElevatorPointerRest.y - kElevatorTrimEnd * kElevatorPointerScale >= 0);
static_assert(kElevatorPointerRest.y + kElevatorTrimEnd * kElevatorPointerScale + kElevatorPointerSize.height <=
              kElevatorScaleSize.height);

constexpr art::Drawing kDrawings[] = {
    {kBmpElevatorTrimScale, draw_elevator_scale},
    {kBmpElevatorTrimPointer, draw_elevator_pointer},
    {kBmpRudderTrimScale, draw_nothing},
    {kBmpRudderTrimPointer, draw_rudder_pointer},
};

}  // namespace

std::vector<art::Drawing> controls::trim_drawings() {
    using trim_wheel::Lie;
    std::vector<art::Drawing> all = trim_wheel::drawings(Lie::kVertical, kBmpElevatorWheelWell);
    const std::vector<art::Drawing> rudder = trim_wheel::drawings(Lie::kHorizontal, kBmpRudderWheelWell);
    all.insert(all.end(), rudder.begin(), rudder.end());
    all.insert(all.end(), std::begin(kDrawings), std::end(kDrawings));
    return all;
}
