// A printed scale that agrees with a needle's calibration table.
//
// A needle on a calibration table points, for each listed value, at a given
// pixel of the face, and between two listed values the host turns it
// clockwise from the first one's direction to the next one's, in proportion
// to the value; beyond either end it stops at that end. A CalibratedScale
// holds the same table and answers where a value sits on the face, so the
// marks, bands and numerals drawn with it lie exactly where the needle will
// point, however uneven the table's spacing.
//
// Radii are measured from the needle's pivot in pixels; angles are ours
// (degrees clockwise from 12 o'clock).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "art/basics.h"
#include "art/labels.h"

namespace art {

// One calibration entry: at `value` the needle points at `at`.
struct ScaleStop {
    double value = 0;
    Point at;
};

class CalibratedScale {
public:
    // `stops` in the table's own order (values ascending or descending), at least two.
    CalibratedScale(Point pivot, std::span<const ScaleStop> stops);

    Point pivot() const { return pivot_; }
    // The needle's direction for `value`.
    double angle(double value) const;
    // The point at distance r from the pivot in the needle's direction for `value`.
    Point at(double value, double r) const;
    // The angles of the stretch between two values, as the needle sweeps it:
    // `from` <= `to`, and `to` may pass 360 where the stretch crosses 12 o'clock.
    void sweep(double a, double b, double& from, double& to) const;

private:
    // How far the needle has turned from the first stop, at `value`.
    double travel(double value) const;

    Point pivot_;
    std::vector<ScaleStop> stops_;
    std::vector<double> travel_;  // at each stop
    double first_angle_ = 0;
};

struct MarkStyle {
    Rgb colour;
    double outer;             // radius of the mark's outer end, pixels
    double length;            // pixels inwards from there
    double width;             // pixels
};

// A mark at each value from `from` to `to` (both included) in steps of `step`.
void calibrated_marks(Canvas& canvas, const CalibratedScale& scale, double from, double to, double step,
                      const MarkStyle& style);
// One mark at `value`.
void calibrated_mark(Canvas& canvas, const CalibratedScale& scale, double value, const MarkStyle& style);

// A coloured band along the scale from value a to value b: its outer edge at
// radius `outer`, `width` pixels wide.
void calibrated_band(Canvas& canvas, const CalibratedScale& scale, double a, double b, double outer, double width,
                     Rgb colour);

struct ScaleLabel {
    double value;
    std::string_view text;
};

struct ScaleNumeralStyle {
    LabelStyle font;
    double radius;            // where each numeral's centre sits, pixels from the pivot
    double size;              // height of the figures, pixels
    bool upright = true;      // or turned to follow the scale, tops outward
};

// Numerals centred on the scale at their values.
void calibrated_numerals(Canvas& canvas, const CalibratedScale& scale, std::span<const ScaleLabel> labels,
                         const ScaleNumeralStyle& style);

}  // namespace art
