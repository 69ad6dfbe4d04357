/*
 * Builds round instruments from bezel and dial parts. The case and an oversized dial are drawn
 * first, the bezel ring and glass last. Between them go marks and labels whose ink is centred on a
 * point.
 */
#include "art/instrument.h"

#include <string>

#include "art/bezel.h"
#include "art/dial.h"
#include "art/paint.h"

namespace art {

// This puts the ring's inner edge on r: with a bezel width of 0.1, an opening of 90 gives an outer
// radius of 100.
double bezel_radius(double r) { return r / (1 - kBlackBezel.width); }

void instrument_case(Canvas& canvas, double cx, double cy, double r) {
    square_case(canvas, {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())});
    // The dial runs 2 pixels past the opening, so the bezel covers its edge and leaves no gap.
    dial_face(canvas, cx, cy, r + 2);
}

void instrument_bezel(Canvas& canvas, double cx, double cy, double r) {
    round_bezel(canvas, cx, cy, bezel_radius(r));
    glass_reflection(canvas, cx, cy, r);
}

void dial_mark(Canvas& canvas, double cx, double cy, double angle, double r_in, double r_out, double width,
               Rgb colour) {
    engraved_tick(canvas, cx, cy, r_in, r_out, angle, width, {colour, kDialPrint.family, true, 0.0, 0.0});
}

void centred_label(Canvas& canvas, std::string_view text, double x, double y, double size, const LabelStyle& style) {
    cairo_t* cr = canvas.cr();
    Saved saved(cr);
    // `size` is the height of capitals; the font is a little larger.
    set_font(cr, size / 0.72, style);
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    cairo_move_to(cr, x - (e.x_bearing + e.width / 2), y - (e.y_bearing + e.height / 2));
    cairo_text_path(cr, s.c_str());
    engrave_current_path(cr, style);
}

}  // namespace art
