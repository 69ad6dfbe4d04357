// What the switch panel's drawings share: the needle angles of a calibrated
// scale, and the plain black backgrounds.
#include <algorithm>
#include <cmath>

#include "art/draw.h"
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
    // The angles run on from the first point without wrapping, so that they
    // grow steadily along the scale.
    double start = direction(pivot, scale.front().at);
    if (start > 180) start -= 360;
    const auto clockwise = [&](size_t i) {
        return std::fmod(direction(pivot, scale[i + 1].at) - direction(pivot, scale[i].at) + 360.0, 360.0);
    };
    double a0 = start;
    for (size_t i = 0; i + 1 < scale.size(); ++i) {
        const double v0 = scale[i].value, v1 = scale[i + 1].value;
        if (value >= std::min(v0, v1) && value <= std::max(v0, v1)) {
            const double t = v1 == v0 ? 0.0 : (value - v0) / (v1 - v0);
            return a0 + t * clockwise(i);
        }
        a0 += clockwise(i);
    }
    // Beyond the ends: the nearer end's point; a0 is now the last point's angle.
    const bool nearer_first = std::fabs(value - scale.front().value) <= std::fabs(value - scale.back().value);
    return nearer_first ? start : a0;
}

void dial_marks(art::Canvas& canvas, const Dial& dial, double from, double to, double step, double length,
                double width, art::Rgb colour) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::set_source(cr, colour);
    const double cx = px(dial.pivot.x), cy = px(dial.pivot.y);
    const int count = static_cast<int>(std::floor((to - from) / step + 1e-6));
    for (int i = 0; i <= count; ++i) {
        const double angle = scale_angle(dial.scale, dial.pivot, from + step * i);
        // Each mark a thin quadrilateral, square at both ends.
        const art::Point a = art::at_angle(cx, cy, dial.radius, angle);
        const art::Point b = art::at_angle(cx, cy, dial.radius - length, angle);
        const double nx = std::cos(art::radians(angle)) * width / 2, ny = std::sin(art::radians(angle)) * width / 2;
        cairo_move_to(cr, a.x - nx, a.y - ny);
        cairo_line_to(cr, b.x - nx, b.y - ny);
        cairo_line_to(cr, b.x + nx, b.y + ny);
        cairo_line_to(cr, a.x + nx, a.y + ny);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void dial_band(art::Canvas& canvas, const Dial& dial, double from, double to, double width, art::Rgb colour) {
    const art::Arc arc{px(dial.pivot.x), px(dial.pivot.y), dial.radius, scale_angle(dial.scale, dial.pivot, from),
                       scale_angle(dial.scale, dial.pivot, to)};
    art::scale_arc(canvas, arc, width / dial.radius, colour);
}

void dial_figure(art::Canvas& canvas, const Dial& dial, double value, std::string_view text, double inset,
                 double size) {
    const art::Arc arc{px(dial.pivot.x), px(dial.pivot.y), dial.radius, 0, 0};
    const art::Numeral figure{scale_angle(dial.scale, dial.pivot, value), text};
    const art::NumeralStyle style{art::kDialPrint, size / dial.radius, 1 - inset / dial.radius, true};
    art::scale_numerals(canvas, arc, std::span<const art::Numeral>(&figure, 1), style);
}

void plain_black(art::Canvas&) {}

}  // namespace switchpanel
