/*
 * Draws the parts of a calibrated dial along an Arc (a centre, a radius and start and end angles):
 * a shaded face, rows of ticks, coloured range bands and numerals. Lengths and widths in the
 * styles are fractions of the arc's radius, so one style serves any dial size. Each routine saves
 * and restores the cairo state.
 */
#include "art/dial.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/faces.h"
#include "art/paint.h"

namespace art {

void dial_face(Canvas& canvas, double cx, double cy, double r, const DialStyle& style) {
    cairo_t* cr = canvas.cr();
    Saved saved(cr);
    // The gradient's bright focus sits up and left of centre, to match the light from the upper
    // left.
    Pattern face = radial_pattern(cx - r * 0.2, cy - r * 0.25, 0, cx, cy, r);
    stop(face.get(), 0, style.centre);
    stop(face.get(), 1, style.edge);
    cairo_set_source(cr, face.get());
    circle_path(cr, cx, cy, r);
    cairo_fill(cr);
    surface_finish(canvas, {cx - r, cy - r, 2 * r, 2 * r}, r, style.grain, 1, 5);
}

void scale_ticks(Canvas& canvas, const Arc& arc, int majors, int minors, const TickStyle& style) {
    // Fewer than two majors leave no interval to divide, and marks would be zero in the division
    // below.
    if (majors < 2) return;
    minors = std::max(0, minors);
    cairo_t* cr = canvas.cr();
    Saved saved(cr);
    set_source(cr, style.colour);
    const int per_major = minors + 1;
    const int marks = (majors - 1) * per_major;
    // A medium mark needs a middle minor, so only an odd count of minors gets one. With minors 3,
    // per_major is 4: majors fall at i 0, 4 and 8, and mediums at 2 and 6.
    const bool has_medium = style.medium_length > 0 && per_major % 2 == 0;
    for (int i = 0; i <= marks; ++i) {
        const double angle = arc.from + (arc.to - arc.from) * i / marks;
        double length = style.minor_length, width = style.minor_width;
        if (i % per_major == 0) {
            length = style.major_length;
            width = style.major_width;
        } else if (has_medium && i % per_major == per_major / 2) {
            length = style.medium_length;
            width = style.medium_width;
        }
        const Point a = at_angle(arc.cx, arc.cy, arc.r, angle), b = at_angle(arc.cx, arc.cy, arc.r * (1 - length), angle);
        tick_path(cr, a, b, angle, width * arc.r);
    }
    // Every tick was added to the same path, so one fill paints them all.
    cairo_fill(cr);
}

void scale_arc(Canvas& canvas, const Arc& arc, double width, Rgb colour) {
    cairo_t* cr = canvas.cr();
    Saved saved(cr);
    // Ordering the ends makes the band run clockwise from the smaller angle, whichever way the arc
    // was given.
    const double from = std::min(arc.from, arc.to), to = std::max(arc.from, arc.to);
    const double inner = arc.r * (1 - width);
    cairo_new_path(cr);
    cairo_arc(cr, arc.cx, arc.cy, arc.r, cairo_angle(from), cairo_angle(to));
    // The inner arc runs back the other way, so the closed path outlines a band width*r thick.
    cairo_arc_negative(cr, arc.cx, arc.cy, inner, cairo_angle(to), cairo_angle(from));
    cairo_close_path(cr);
    set_source(cr, colour);
    cairo_fill(cr);
}

void scale_numerals(Canvas& canvas, const Arc& arc, std::span<const Numeral> numerals, const NumeralStyle& style) {
    cairo_t* cr = canvas.cr();
    Saved saved(cr);
    // Font size such that the figures' cap height is the style's size.
    set_font(cr, style.size * arc.r / 0.72, style.font);
    for (const Numeral& n : numerals) {
        const std::string text(n.text);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        const Point p = at_angle(arc.cx, arc.cy, arc.r * style.radius, n.angle);
        Saved one(cr);
        cairo_translate(cr, p.x, p.y);
        if (!style.upright) cairo_rotate(cr, radians(n.angle));
        cairo_new_path(cr);
        // Offsetting by the ink's bearing and half its size puts the centre of the ink, not the
        // baseline, on the rotated point.
        cairo_move_to(cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
        cairo_text_path(cr, text.c_str());
        engrave_current_path(cr, style.font);
    }
}

void scale_numerals(Canvas& canvas, const Arc& arc, std::span<const std::string_view> labels,
                    const NumeralStyle& style) {
    std::vector<Numeral> numerals;
    const size_t n = labels.size();
    for (size_t i = 0; i < n; ++i) {
        // Labels are spread evenly with both ends included: five labels over 0 to 240 degrees fall
        // at 0, 60, 120, 180 and 240. A single label sits at arc.from.
        const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
        numerals.push_back({arc.from + (arc.to - arc.from) * t, labels[i]});
    }
    scale_numerals(canvas, arc, std::span<const Numeral>(numerals), style);
}

}  // namespace art
