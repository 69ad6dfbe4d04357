// The course indicators' artwork, one design for both: the face with the
// deviation dots, the flag windows and the OBS knob; the course card, a ring
// of figures; the card's companion, which marks the ring the card shows in
// and lays the course and reciprocal indices over it; the deviation bar,
// drawn pointing right from a hub 5 pixels left of its bitmap; the TO and
// FROM pointers and the NAV flag in the TO/FROM window; and, on "Vor1", the
// glideslope flag window, empty or showing the red GS flag.
//
// The dots sit where the needles cross their zero lines for each tenth...
// fifth of full scale: on "Vor1" the course dots along the glideslope
// needle's zero line and the glideslope dots down the course needle's zero
// line, crossing at the centre circle; on "Vor2" the course dots run lower,
// clear of its TO/FROM window.
#include <cmath>
#include <iterator>

#include "art/draw.h"
#include "modules/navpanel/artwork_parts.h"
#include "modules/navpanel/bitmaps.h"
#include "modules/navpanel/layout_vor.h"

namespace navpanel {
namespace {

using art::Canvas;
using namespace vor_layout;

constexpr art::Rgb kWhite{240, 240, 234};
constexpr art::Rgb kFlagRed{208, 36, 30};
constexpr double kDotRadius = 2.8;
// The window interiors: very dark, never pure black.
constexpr art::WindowStyle kFlagWindow{{14, 14, 16}, {70, 70, 74}, 2.0, 1.0, 4.0, 0.6, 0.0};

double cx() { return kCardCentre.x; }
double cy() { return kCardCentre.y; }

void dot(Canvas& canvas, double x, double y, double r) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::circle_path(cr, x, y, r);
    art::set_source(cr, kWhite);
    cairo_fill(cr);
}

void ring(Canvas& canvas, double x, double y, double r, double width) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::circle_path(cr, x, y, r);
    art::set_source(cr, kWhite);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Where a needle of `table` turning about `pivot` crosses the horizontal
// line y (course needle) for `value`.
double crossing_x(std::span<const NONLINEARITY> table, PIXPOINT pivot, double value, double y) {
    const double a = art::radians(art::calibrated_angle(table, pivot, value));
    return pivot.x + (y - pivot.y) * std::sin(a) / -std::cos(a);
}

// ... and the vertical line x (glideslope needle).
double crossing_y(std::span<const NONLINEARITY> table, PIXPOINT pivot, double value, double x) {
    const double a = art::radians(art::calibrated_angle(table, pivot, value));
    return pivot.y + (x - pivot.x) * -std::cos(a) / std::sin(a);
}

// Five dots each side of the centre circle along the line y, one per fifth
// of full scale.
void course_dots(Canvas& canvas, std::span<const NONLINEARITY> table, double full_scale, double y) {
    for (int i = -5; i <= 5; ++i) {
        const double x = crossing_x(table, kCoursePivot, full_scale * i / 5.0, y);
        if (i == 0) ring(canvas, x, y, 7, 2.0);
        else dot(canvas, x, y, kDotRadius);
    }
}

// Two dots above and two below the centre along the line x, at half and full scale.
void glideslope_dots(Canvas& canvas) {
    for (const double v : {-1.0, -0.5, 0.5, 1.0}) {
        dot(canvas, kGlideslopeDotsX, crossing_y(kGlideslopeCalibration, kGlideslopePivot, v, kGlideslopeDotsX),
            kDotRadius);
    }
}

void flag_window(Canvas& canvas, PIXPOINT at, PIXSIZE size) {
    art::recessed_window(canvas, {at.x - 1.0, at.y - 1.0, size.width + 2.0, size.height + 2.0}, kFlagWindow);
}

// The cap over the course needle's pivot, with the needle hanging from it.
void pivot_cap(Canvas& canvas) { art::needle_hub(canvas, kCoursePivot.x, kCoursePivot.y, 6, art::kBlackHubWithPin); }

void draw_obs_knob(Canvas& canvas) {
    const double kx = kObsKnob.x + kKnobLeftHalf.width, ky = kObsKnob.y + kObsKnob.height / 2.0;
    art::knob_ribbed(canvas, kx, ky, kKnobRadius, 36);
    art::centred_label(canvas, "OBS", kx, ky, 8);
}

void draw_face(Canvas& canvas, PIXPOINT to_from, bool glideslope) {
    art::instrument_case(canvas, cx(), cy(), kOpening);
    // The ring the card turns in is the card's; inside it, the instrument.
    if (glideslope) {
        course_dots(canvas, kVor1CourseCalibration, kVor1FullScale, kVor1CourseDotsY);
        glideslope_dots(canvas);
        flag_window(canvas, kGsFlag, kGsFlagSize);
        art::centred_label(canvas, "GS", kGlideslopeDotsX - 14, kVor1CourseDotsY - 40, 6.5);
    } else {
        course_dots(canvas, kVor2CourseCalibration, kVor2FullScale, kVor2CourseDotsY);
    }
    flag_window(canvas, to_from, kToFromSize);
    pivot_cap(canvas);
    art::instrument_bezel(canvas, cx(), cy(), kOpening);
    draw_obs_knob(canvas);
}

void draw_vor1_face(Canvas& canvas) { draw_face(canvas, kVor1ToFrom, true); }
void draw_vor2_face(Canvas& canvas) { draw_face(canvas, kVor2ToFrom, false); }

// The card: a ring of figures on black, north at the top; the middle is
// left undrawn, where the instrument shows through.
void draw_card(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    art::CompassCardStyle style = art::kBlackCompassCard;
    style.inner = (kRingInner - 2) / kCardRadius;
    style.figure_radius = 0.835;
    style.figure_size = 0.095;
    style.long_mark = 0.075;
    style.short_mark = 0.045;
    art::compass_card(canvas, c, c, c - 1, style);
}

// An index on the ring's outer edge pointing in at the card.
void index_mark(Canvas& canvas, double angle, double depth, double half_width) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double r = kRingOuter + 1;
    const art::Point tip = art::at_angle(cx(), cy(), r - depth, angle);
    const art::Point a = art::at_angle(cx(), cy(), kOpening, angle - half_width),
                     b = art::at_angle(cx(), cy(), kOpening, angle + half_width);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    art::set_source(cr, kWhite);
    cairo_fill(cr);
}

void draw_card_companion(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    {
        art::Saved saved(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        art::circle_path(cr, cx(), cy(), kRingOuter);
        art::circle_path(cr, cx(), cy(), kRingInner);
        art::set_source(cr, art::kNearBlack);
        cairo_fill(cr);
    }
    index_mark(canvas, 0, 14, 3.0);    // the course
    index_mark(canvas, 180, 10, 2.4);  // its reciprocal
}

// The deviation bar: thin, white, square at the pivot end, blunt at the tip.
void draw_needle(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double y = kCourseHub.y - 0.5, half = 1.6;
    cairo_rectangle(cr, 0, y - half, canvas.width() - 1.0, 2 * half);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_new_path(cr);
    art::soft_shadow(cr, shape, 0.8, 1.2, 1.0, 0.5);
    cairo_append_path(cr, shape);
    art::set_source(cr, kWhite);
    cairo_fill(cr);
    cairo_path_destroy(shape);
}

// A white triangle in the TO/FROM window, pointing up (TO) or down (FROM),
// over the window's dark.
void to_from_pointer(Canvas& canvas, bool to) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    art::recessed_window(canvas, {0, 0, w, h}, kFlagWindow);
    art::Saved saved(cr);
    const double mid = w / 2, top = 5, bottom = h - 12;
    cairo_move_to(cr, mid, to ? top : bottom);
    cairo_line_to(cr, mid + 9, to ? bottom : top);
    cairo_line_to(cr, mid - 9, to ? bottom : top);
    cairo_close_path(cr);
    art::set_source(cr, kWhite);
    cairo_fill(cr);
    art::centred_label(canvas, to ? "TO" : "FR", mid, h - 5.5, 5.5);
}

void draw_to(Canvas& canvas) { to_from_pointer(canvas, true); }
void draw_from(Canvas& canvas) { to_from_pointer(canvas, false); }

// A red flag filling its window, with its legend in white.
void red_flag(Canvas& canvas, const char* legend, double size) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    art::recessed_window(canvas, {0, 0, w, h}, kFlagWindow);
    {
        art::Saved saved(cr);
        art::rounded_rect_path(cr, {2, 2, w - 4, h - 4}, 1.5);
        art::set_source(cr, kFlagRed);
        cairo_fill(cr);
    }
    art::centred_label(canvas, legend, w / 2, h / 2, size, {{246, 244, 238}, "DejaVu Sans Condensed", true, 0, 0});
}

void draw_nav_flag(Canvas& canvas) { red_flag(canvas, "NAV", 8); }
void draw_gs_flag(Canvas& canvas) { red_flag(canvas, "GS", 9); }
void draw_gs_hidden(Canvas& canvas) {
    art::recessed_window(canvas, {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())},
                         kFlagWindow);
}

constexpr art::Drawing kDrawings[] = {
    {kBmpVor1Face, draw_vor1_face},
    {kBmpVor1Needle, draw_needle},
    {kBmpVor1To, draw_to},
    {kBmpVor1From, draw_from},
    {kBmpVor1Nav, draw_nav_flag},
    {kBmpVor1GsHidden, draw_gs_hidden},
    {kBmpVor1GsFlag, draw_gs_flag},
    {kBmpVor1Card, draw_card},
    {kBmpVor1CardCompanion, draw_card_companion},
    {kBmpVor2Face, draw_vor2_face},
    {kBmpVor2Needle, draw_needle},
    {kBmpVor2To, draw_to},
    {kBmpVor2From, draw_from},
    {kBmpVor2Nav, draw_nav_flag},
    {kBmpVor2Card, draw_card},
    {kBmpVor2CardCompanion, draw_card_companion},
};

}  // namespace

std::vector<art::Drawing> vor_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace navpanel
