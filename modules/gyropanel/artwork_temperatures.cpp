// The temperature gauges' artwork.
//
// "Egt": the face with its arc of graduations, 25 degrees Fahrenheit per
// division from 500 to 1700, printed where the exhaust needle's calibration
// table points; the lower bezel with the reference screw, which the face
// shows and a second bitmap repeats on black so that it covers both needles'
// roots; the white exhaust needle and the red reference pointer, each drawn
// pointing right from a pivot left of its bitmap.
//
// "TempAir": the face with the Fahrenheit scale outside (-60 to 160) and the
// Celsius scale inside, both printed where the needle's table points for
// each temperature; and its needle, hub at (10,10).
#include <cmath>
#include <iterator>
#include <string>

#include "modules/gyropanel/artwork_parts.h"
#include "modules/gyropanel/bitmaps.h"

namespace gyropanel {
namespace {

using art::Canvas;

// ===========================================================================
// Exhaust gas temperature

namespace egt {

using namespace egt_layout;

// Graduations: from the needle's pivot, outer ends on this radius; the white
// needle's tip reaches the major marks' inner ends.
constexpr double kMarkOuter = 134;
// The scale's two ends are marked longer, out to where the red reference
// pointer's tip reaches at either end of its travel.
constexpr double kEndMarkOuter = 146;
constexpr double kNeedleLength = kNeedleSize.width - kNeedleHub.x - 1;
constexpr double kReferenceLength = kReferenceSize.width - kReferenceHub.x - 1;

// The lower bezel: the part of the dial below kBezelTop, in the bezel's black.
void draw_lower_bezel(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double r = art::bezel_radius(kDial.r);
    {
        art::Saved saved(cr);
        art::circle_path(cr, kDial.cx, kDial.cy, r - 1);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, kBezelTop, canvas.width(), canvas.height());
        cairo_path_t* plate = cairo_copy_path(cr);
        cairo_new_path(cr);
        art::soft_shadow(cr, plate, 0, -2.5, 3.0, 0.0);
        art::Pattern paint = art::linear_pattern(0, kBezelTop, 0, kDial.cy + r);
        art::stop(paint.get(), 0, {58, 58, 62});
        art::stop(paint.get(), 0.08, {40, 40, 43});
        art::stop(paint.get(), 1, {26, 26, 28});
        cairo_append_path(cr, plate);
        cairo_set_source(cr, paint.get());
        cairo_fill(cr);
        cairo_path_destroy(plate);
        // The lit top edge.
        art::set_source(cr, art::kHighlightInk, 0.30);
        cairo_rectangle(cr, 0, kBezelTop, canvas.width(), 1.2);
        cairo_fill(cr);
    }
    // The screw, centred on its box, and the hints over it.
    const double sx = centre_x(kScrewBox), sy = centre_y(kScrewBox);
    art::screw(canvas, sx, sy, kScrewRadius, 12, art::kPanelScrew);
    art::engraved_arrow(canvas, sx - 26, sy - 16, 7, art::Direction::kLeft, art::kEngravedSmall);
    art::engraved_arrow(canvas, sx + 26, sy - 16, 7, art::Direction::kRight, art::kEngravedSmall);
    art::centred_label(canvas, "REF", sx, kBezelTop + 10, 6.5, art::kEngravedSmall);
}

void draw_face(Canvas& canvas) {
    const std::span<const NONLINEARITY> table = kCalibration;
    instrument_case(canvas, kDial);
    art::calibrated_marks(canvas, table, kNeedlePivot,
                          {kBottom, kTop, kDivision, 100, kMarkOuter, 13, kMarkOuter - kNeedleLength, 2.0, 3.4});
    for (const double end : {kBottom, kTop}) {
        art::dial_mark(canvas, kNeedlePivot.x, kNeedlePivot.y, art::calibrated_angle(table, kNeedlePivot, end),
                       kMarkOuter - 14, kEndMarkOuter, 3.4);
    }
    art::centred_label(canvas, "EGT", kDial.cx, 52, 15);
    art::centred_label(canvas, "25\xC2\xB0" "F PER DIV", kDial.cx, 170, 7);
    draw_lower_bezel(canvas);
    instrument_bezel(canvas, kDial);
}

// The lower bezel alone, on black: the host draws it over the needles' roots.
void draw_lower_bezel_overlay(Canvas& canvas) {
    Canvas full(kFace.width, kFace.height);
    draw_face(full);
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::circle_path(cr, kDial.cx, kDial.cy, art::bezel_radius(kDial.r));
    cairo_rectangle(cr, 0, kBezelTop, canvas.width(), canvas.height());
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    // Everything of the face below the bezel's top edge, within the case's round.
    cairo_rectangle(cr, 0, kBezelTop, canvas.width(), canvas.height() - kBezelTop);
    cairo_clip(cr);
    art::circle_path(cr, kDial.cx, kDial.cy, art::bezel_radius(kDial.r) - 0.5);
    cairo_clip(cr);
    cairo_set_source_surface(cr, full.surface(), 0, 0);
    cairo_paint(cr);
}

void draw_needle(Canvas& canvas) {
    art::NeedleStyle style = art::kWhiteNeedle;
    style.tail = 0;
    style.width = 7;
    art::needle(canvas, kNeedleHub.x, kNeedleHub.y, kNeedleLength, style);
}

void draw_reference(Canvas& canvas) {
    art::NeedleStyle style = art::kOrangeMarker;
    style.colour = style.tail_colour = {214, 38, 30};
    style.width = 9;
    art::needle(canvas, kReferenceHub.x, kReferenceHub.y, kReferenceLength, style);
}

}  // namespace egt

// ===========================================================================
// Outside air temperature

namespace oat {

using namespace oat_layout;

constexpr double kFahrenheitOuter = 128;
constexpr double kCelsiusOuter = 84;
constexpr double kNeedleLength = kNeedleSize.width - kNeedleHub.x - 1;

double fahrenheit(double celsius) { return celsius * 1.8 + 32; }

void draw_face(Canvas& canvas) {
    const std::span<const NONLINEARITY> table = kCalibration;
    instrument_case(canvas, kDial);
    // Fahrenheit, outside: a mark every 2 degrees, longer every 10, figures every 20.
    art::calibrated_marks(canvas, table, kPivot, {kBottom, kTop, 2, 10, kFahrenheitOuter, 6, 12, 1.5, 3.0});
    for (int f = -60; f <= 160; f += 20) art::calibrated_figure(canvas, table, kPivot, f, 98, std::to_string(f), 11);
    // Celsius, inside: from -50 to 70, a mark every 5, figures every 10.
    for (int c = -50; c <= 70; c += 5) {
        const bool major = c % 10 == 0;
        const double angle = art::calibrated_angle(table, kPivot, fahrenheit(c));
        art::dial_mark(canvas, kPivot.x, kPivot.y, angle, kCelsiusOuter - (major ? 12 : 7), kCelsiusOuter,
                   major ? 2.6 : 1.5, {150, 204, 236});
        if (major && c % 20 != 0) continue;
        if (major) {
            const art::Point p = art::at_angle(kPivot.x, kPivot.y, 57, angle);
            art::centred_label(canvas, std::to_string(c), p.x, p.y, 8.5,
                         {{150, 204, 236}, art::kDialPrint.family, true, 0.0, 0.0});
        }
    }
    art::centred_label(canvas, "AIR TEMP", kPivot.x, kPivot.y + 52, 9);
    art::centred_label(canvas, "\xC2\xB0" "F", kPivot.x + 32, kPivot.y + 84, 10);
    art::centred_label(canvas, "\xC2\xB0" "C", kPivot.x - 32, kPivot.y + 84, 10, {{150, 204, 236}, art::kDialPrint.family, true, 0, 0});
    instrument_bezel(canvas, kDial);
}

void draw_needle(Canvas& canvas) {
    art::NeedleStyle style = art::kWhiteNeedle;
    style.tail = (kNeedleHub.x - 1.0) / kNeedleLength;
    art::needle(canvas, kNeedleHub.x, kNeedleHub.y, kNeedleLength, style);
    art::needle_hub(canvas, kNeedleHub.x, kNeedleHub.y, 8, art::kBlackHubWithPin);
}

}  // namespace oat

constexpr art::Drawing kDrawings[] = {
    {kBmpOatFace, oat::draw_face},
    {kBmpOatNeedle, oat::draw_needle},
    {kBmpEgtFace, egt::draw_face},
    {kBmpEgtNeedle, egt::draw_needle},
    {kBmpEgtReference, egt::draw_reference},
    {kBmpEgtLowerBezel, egt::draw_lower_bezel_overlay},
};

}  // namespace

std::vector<art::Drawing> temperature_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace gyropanel
