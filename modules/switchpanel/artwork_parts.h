// The switch panel's artwork is drawn in one file per family of gauges;
// each provides its drawings here and artwork.cpp puts them together. The
// helpers below are what several families share.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "art/module_artwork.h"
#include "modules/switchpanel/layout.h"

namespace switchpanel {

std::vector<art::Drawing> switch_drawings();      // artwork_switches.cpp
std::vector<art::Drawing> lever_drawings();       // artwork_levers.cpp
std::vector<art::Drawing> twin_gauge_drawings();  // artwork_twin.cpp: fuel and oil
std::vector<art::Drawing> dial_drawings();        // artwork_dials.cpp: ammeter and suction
std::vector<art::Drawing> clock_drawings();       // artwork_clock.cpp

// The direction, in degrees clockwise from 12 o'clock, in which a needle
// pivoted at `pivot` points when it shows `value`: between two calibration
// points the needle turns clockwise from the first to the second in
// proportion to the value, and beyond the scale's ends it stops at the
// nearer end, as the host draws it. The angles grow steadily along the
// scale from its first point's (given between -180 and 180), so that a
// range between two values is the arc from one angle to the other.
double scale_angle(std::span<const ScalePoint> scale, PIXPOINT pivot, double value);

// A calibrated dial's printing, drawn where its needle will point.
struct Dial {
    std::span<const ScalePoint> scale;
    PIXPOINT pivot;
    double radius;  // the graduations' outer edge, from the pivot
};

// Marks every `step` from `from` to `to` (both included), `length` long
// inwards from the dial's radius and `width` wide, in pixels.
void dial_marks(art::Canvas& canvas, const Dial& dial, double from, double to, double step, double length,
                double width, art::Rgb colour = {238, 238, 232});
// A coloured band from value `from` to `to`, `width` pixels wide inside the radius.
void dial_band(art::Canvas& canvas, const Dial& dial, double from, double to, double width, art::Rgb colour);
// A figure centred `inset` pixels inside the radius at `value`, capitals `size` high.
void dial_figure(art::Canvas& canvas, const Dial& dial, double value, std::string_view text, double inset,
                 double size);

// For the backgrounds that show nothing of their own: pure black throughout.
void plain_black(art::Canvas& canvas);

// The face's pixel (x, y) as a drawing point: the centre of the pixel's
// top-left corner, where the host puts a needle's pivot.
constexpr double px(int32_t v) { return static_cast<double>(v); }

}  // namespace switchpanel
