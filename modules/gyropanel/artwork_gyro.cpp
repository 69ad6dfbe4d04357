// The heading indicator's artwork: the case with its dark window and the two
// knobs (PUSH on the left adjusts the gyro, the orange one on the right
// moves the bug); the compass card; the card's companion, which marks the
// window the card shows in and lays the lubber marks and the fixed aircraft
// over the card; and the orange heading bug, drawn upright.
//
// The card turns about the window's middle; the bug turns about the same
// point from a pivot 93 pixels below its bitmap, so it rides the card's rim.
// Each knob is centred between the two halves of its mouse box.
#include <cmath>
#include <iterator>

#include "modules/gyropanel/artwork_parts.h"
#include "modules/gyropanel/bitmaps.h"

namespace gyropanel {
namespace {

using art::Canvas;
using namespace gyro_layout;

constexpr art::Rgb kOrange{242, 122, 26};
constexpr art::Rgb kWhite{240, 240, 234};
constexpr art::Material kOrangePlastic{kOrange, 0.55, 0.65, 0.45, 18, 0.0};
constexpr art::KnobStyle kOrangeKnob{kOrangePlastic, kOrangePlastic, 0.72, 50, 40, 0.0, 0.16, 0.70};

constexpr double kCaseScrewInset = 22;
constexpr double kCaseScrewRadius = 11;

void draw_knob(Canvas& canvas, const MOUSE_BOX& box, const art::KnobStyle& style) {
    const double cx = box.x + kKnobCentreX, cy = box.y + kKnobCentreY;
    art::knob_ribbed(canvas, cx, cy, kKnobRadius, 36, style);
}

void draw_face(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    art::panel_face(canvas, {0, 0, w, h}, art::kBlackCase.face);
    const double turns[2] = {31.0, -17.0};
    art::screw(canvas, kCaseScrewInset, kCaseScrewInset, kCaseScrewRadius, turns[0], art::kBlackScrew);
    art::screw(canvas, w - kCaseScrewInset, kCaseScrewInset, kCaseScrewRadius, turns[1], art::kBlackScrew);

    // The dark window behind the card, and the bezel round it.
    cairo_t* cr = canvas.cr();
    {
        art::Saved saved(cr);
        art::Pattern well = art::radial_pattern(kWindow.cx, kWindow.cy, 0, kWindow.cx, kWindow.cy, kWindow.r);
        art::stop(well.get(), 0, {22, 22, 24});
        art::stop(well.get(), 1, {10, 10, 11});
        cairo_set_source(cr, well.get());
        art::circle_path(cr, kWindow.cx, kWindow.cy, kWindow.r + 2);
        cairo_fill(cr);
    }
    art::round_bezel(canvas, kWindow.cx, kWindow.cy, kBezelRadius);

    // The knobs and their legends.
    draw_knob(canvas, kGyroKnob, art::kBlackKnob);
    art::centred_label(canvas, "PUSH", kGyroKnob.x + kKnobCentreX, kGyroKnob.y + kKnobCentreY, 7.5);
    draw_knob(canvas, kBugKnob, kOrangeKnob);
    art::centred_label(canvas, "HEADING", w / 2, h - 24, 9, art::kEngravedWhite);
}

void draw_card(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    art::compass_card(canvas, c, c, c - 1);
}

// A white triangle on the window's rim pointing in at the card.
void index_mark(Canvas& canvas, double angle, double depth, double half_width, art::Rgb colour) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double cx = kWindow.cx, cy = kWindow.cy, r = kWindow.r + 1;
    const art::Point tip = art::at_angle(cx, cy, r - depth, angle);
    const art::Point a = art::at_angle(cx, cy, r, angle - half_width), b = art::at_angle(cx, cy, r, angle + half_width);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    art::set_source(cr, colour);
    cairo_fill(cr);
}

// The fixed aircraft, seen from above, nose up, over the card's middle.
void draw_fixed_aircraft(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    cairo_translate(cr, kCardCentre.x, kCardCentre.y);
    cairo_new_path(cr);
    // Fuselage, nose up.
    cairo_move_to(cr, 0, -40);
    cairo_curve_to(cr, 3.5, -38, 4, -32, 4, -26);
    cairo_line_to(cr, 3, 24);
    cairo_line_to(cr, 1.5, 32);
    cairo_line_to(cr, -1.5, 32);
    cairo_line_to(cr, -3, 24);
    cairo_line_to(cr, -4, -26);
    cairo_curve_to(cr, -4, -32, -3.5, -38, 0, -40);
    cairo_close_path(cr);
    // Wings and tailplane.
    art::rounded_rect_path(cr, {-38, -14, 76, 7}, 2.5);
    art::rounded_rect_path(cr, {-14, 24, 28, 5}, 2);
    art::set_source(cr, kOrange);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

void draw_card_companion(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    {
        art::Saved saved(cr);
        art::set_source(cr, art::kNearBlack);
        art::circle_path(cr, kWindow.cx, kWindow.cy, kWindow.r);
        cairo_fill(cr);
    }
    // The lubber mark at the top and an index every 45 degrees.
    for (int i = 1; i < 8; ++i) index_mark(canvas, 45.0 * i, 9, 2.2, kWhite);
    index_mark(canvas, 0, 15, 3.6, kWhite);
    draw_fixed_aircraft(canvas);
}

// The bug: a notched orange block on the rim with a short point towards the
// card's figures, symmetric about its pivot's column.
void draw_bug(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double x = kBugPivot.x, half = 6.5;
    cairo_new_path(cr);
    cairo_move_to(cr, x - half, 0.5);
    cairo_line_to(cr, x - 2.2, 0.5);
    cairo_line_to(cr, x, 4.5);
    cairo_line_to(cr, x + 2.2, 0.5);
    cairo_line_to(cr, x + half, 0.5);
    cairo_line_to(cr, x + half, 11);
    cairo_line_to(cr, x + 1.2, 19);
    cairo_line_to(cr, x - 1.2, 19);
    cairo_line_to(cr, x - half, 11);
    cairo_close_path(cr);
    art::set_source(cr, kOrange);
    cairo_fill_preserve(cr);
    art::set_source(cr, {120, 56, 10});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

constexpr art::Drawing kDrawings[] = {
    {kBmpGyroFace, draw_face},
    {kBmpGyroCard, draw_card},
    {kBmpGyroCardCompanion, draw_card_companion},
    {kBmpGyroBug, draw_bug},
};

}  // namespace

std::vector<art::Drawing> gyro_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace gyropanel
