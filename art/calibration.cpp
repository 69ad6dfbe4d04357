/*
 * Places dial printing by the host's own needle rule. calibrated_angle calls the framework's
 * function and shifts its result to our 12 o'clock origin. The mark, band and figure helpers turn
 * every value into a point through it, so the table is read again for each value drawn.
 */
#include "art/calibration.h"

#include <algorithm>
#include <cmath>

#include "art/paint.h"
#include "framework/needle_angle.h"

namespace art {
// The host's rule (framework/needle_angle.h) turned into our angles: its
// turn is measured from +x, ours from 12 o'clock.
double calibrated_angle(std::span<const NONLINEARITY> table, PIXPOINT pivot, double value) {
    // Adding 90 moves the zero: a direction along +x, 0 for the host, becomes 90 here, which is 3
    // o'clock.
    return ::calibrated_angle(table.data(), static_cast<uint32_t>(table.size()), pivot, value) + 90.0;
}

void calibrated_marks(Canvas& canvas, std::span<const NONLINEARITY> table, PIXPOINT pivot,
                      const CalibratedMarks& m, Rgb colour) {
    // The count is rounded rather than floored: 0 to 100 by 10 gives 10, which is eleven marks,
    // and a range that is not a whole number of steps ends at the nearest step.
    const int count = static_cast<int>(std::lround((m.to - m.from) / m.step));
    for (int i = 0; i <= count; ++i) {
        const double value = m.from + m.step * i;
        const double q = value / m.major;
        // With major 50, the value 100 gives q = 2 and is major, while 110 gives 2.2 and is minor.
        const bool major = std::fabs(q - std::round(q)) < 1e-9;
        dial_mark(canvas, pivot.x, pivot.y, calibrated_angle(table, pivot, value),
                  m.r_out - (major ? m.major_length : m.minor_length), m.r_out, major ? m.major_width : m.minor_width,
                  colour);
    }
}

void calibrated_band(Canvas& canvas, std::span<const NONLINEARITY> table, PIXPOINT pivot, double from, double to,
                     double r_in, double r_out, Rgb colour) {
    cairo_t* cr = canvas.cr();
    Saved saved(cr);
    // Each edge is a polyline of 49 points, because uneven calibration can bend the band away from
    // a circle.
    constexpr int kSteps = 48;
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const double v = from + (to - from) * i / kSteps;
        const Point p = at_angle(pivot.x, pivot.y, r_out, calibrated_angle(table, pivot, v));
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
    }
    // The inner edge runs back from `to` to `from` so that the outline closes into one ring-shaped
    // piece.
    for (int i = kSteps; i >= 0; --i) {
        const double v = from + (to - from) * i / kSteps;
        const Point p = at_angle(pivot.x, pivot.y, r_in, calibrated_angle(table, pivot, v));
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    set_source(cr, colour);
    cairo_fill(cr);
}

void calibrated_figure(Canvas& canvas, std::span<const NONLINEARITY> table, PIXPOINT pivot, double value, double r,
                       std::string_view text, double size, const LabelStyle& style) {
    const Point p = at_angle(pivot.x, pivot.y, r, calibrated_angle(table, pivot, value));
    centred_label(canvas, text, p.x, p.y, size, style);
}

}  // namespace art
