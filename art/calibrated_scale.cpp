/*
 * The constructor turns each stop's pixel into a direction from the pivot and adds up the
 * clockwise turn between successive stops into travel_, measured from the first stop's direction.
 * travel() interpolates inside whichever span's values hold the value, and angle(), at() and
 * sweep() build on it. The drawing functions pass those angles to the dial helpers, so ticks, arcs
 * and numerals follow the needle's path.
 */
#include "art/calibrated_scale.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/dial.h"
#include "art/paint.h"

namespace art {
namespace {

// The result lies in [0, 360): from 350 to 10, fmod gives -340, and adding 360 gives 20.
double clockwise(double from, double to) {
    const double d = std::fmod(to - from, 360.0);
    return d < 0 ? d + 360.0 : d;
}

}  // namespace

CalibratedScale::CalibratedScale(Point pivot, std::span<const ScaleStop> stops)
    : pivot_(pivot), stops_(stops.begin(), stops.end()) {
    if (stops_.size() < 2) throw std::invalid_argument("a calibrated scale needs at least two stops");
    double total = 0, previous = 0;
    for (size_t i = 0; i < stops_.size(); ++i) {
        // With stops pointing at 0, 90 and 45 degrees, travel_ becomes 0, 90 and 405, because 90
        // to 45 counts as 315 clockwise; the total never decreases.
        const double a = angle_of(stops_[i].at.x - pivot.x, stops_[i].at.y - pivot.y);
        if (i == 0) first_angle_ = a;
        else total += clockwise(previous, a);
        travel_.push_back(total);
        previous = a;
    }
}

double CalibratedScale::travel(double value) const {
    // The first span whose values bracket `value` wins, so a value at a shared stop takes the
    // earlier span. Ascending and descending spans both work, since t keeps its sign either way.
    for (size_t i = 0; i + 1 < stops_.size(); ++i) {
        const double v0 = stops_[i].value, v1 = stops_[i + 1].value;
        if (value < std::min(v0, v1) || value > std::max(v0, v1)) continue;
        const double t = v1 == v0 ? 0.0 : (value - v0) / (v1 - v0);
        return travel_[i] + t * (travel_[i + 1] - travel_[i]);
    }
    // Beyond the ends the needle stops at the nearer one.
    const bool first = std::fabs(value - stops_.front().value) <= std::fabs(value - stops_.back().value);
    // When a value is equally far from both ends, the first stop is chosen.
    return first ? travel_.front() : travel_.back();
}

double CalibratedScale::angle(double value) const { return first_angle_ + travel(value); }

Point CalibratedScale::at(double value, double r) const { return at_angle(pivot_.x, pivot_.y, r, angle(value)); }

// Travel never decreases from the first stop, so ordering the two travels gives the stretch the
// needle covers; the angles are not wrapped, which is why `to` can pass 360.
void CalibratedScale::sweep(double a, double b, double& from, double& to) const {
    const double ta = travel(a), tb = travel(b);
    from = first_angle_ + std::min(ta, tb);
    to = first_angle_ + std::max(ta, tb);
}

void calibrated_mark(Canvas& canvas, const CalibratedScale& scale, double value, const MarkStyle& style) {
    cairo_t* cr = canvas.cr();
    Saved saved(cr);
    const Point a = scale.at(value, style.outer), b = scale.at(value, style.outer - style.length);
    cairo_new_path(cr);
    tick_path(cr, a, b, scale.angle(value), style.width);
    set_source(cr, style.colour);
    cairo_fill(cr);
}

void calibrated_marks(Canvas& canvas, const CalibratedScale& scale, double from, double to, double step,
                      const MarkStyle& style) {
    // A zero, negative or NaN step draws nothing rather than looping forever.
    if (!(step > 0)) return;
    const double lo = std::min(from, to), hi = std::max(from, to);
    // The small epsilon keeps the last mark when rounding leaves (hi - lo) / step just below a
    // whole number; from 0 to 100 by 10 gives count 10, which is eleven marks.
    const auto count = static_cast<long>(std::floor((hi - lo) / step + 1e-9));
    for (long i = 0; i <= count; ++i) calibrated_mark(canvas, scale, lo + static_cast<double>(i) * step, style);
}

void calibrated_band(Canvas& canvas, const CalibratedScale& scale, double a, double b, double outer, double width,
                     Rgb colour) {
    double from = 0, to = 0;
    scale.sweep(a, b, from, to);
    const Point p = scale.pivot();
    // scale_arc takes its width as a fraction of the radius, so a 6 px band at radius 60 is passed
    // as 0.1.
    scale_arc(canvas, {p.x, p.y, outer, from, to}, width / outer, colour);
}

void calibrated_numerals(Canvas& canvas, const CalibratedScale& scale, std::span<const ScaleLabel> labels,
                         const ScaleNumeralStyle& style) {
    std::vector<Numeral> numerals;
    for (const ScaleLabel& l : labels) numerals.push_back({scale.angle(l.value), l.text});
    const Point p = scale.pivot();
    // scale_numerals measures its sizes in fractions of the arc's radius.
    const Arc arc{p.x, p.y, style.radius, 0, 0};
    // The figure height is likewise passed as a fraction of the radius: 12 px figures at radius 60
    // become 0.2.
    scale_numerals(canvas, arc, std::span<const Numeral>(numerals),
                   {style.font, style.size / style.radius, 1.0, style.upright});
}

}  // namespace art
