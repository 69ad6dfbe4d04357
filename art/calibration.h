// Where a calibrated needle points: the angle the host turns a needle to for
// a value, read from the needle's calibration table, and printing placed by
// it, so that a dial's marks fall exactly where its needle will point.
#pragma once

#include <span>
#include <string_view>

#include "art/basics.h"
#include "art/instrument.h"
#include "framework/gauge.h"

namespace art {

// The direction (degrees clockwise from 12 o'clock) from a needle's pivot to
// where it points for `value`: between two entries the needle turns
// clockwise from the first entry's point to the next, in proportion to the
// value, and beyond either end it stops at that end's point, as the host
// turns it. The table must have at least one entry.
double calibrated_angle(std::span<const NONLINEARITY> table, PIXPOINT pivot, double value);

// Marks on a calibrated dial: one at each value from `from` to `to` in
// `step`s where the needle turning about `pivot` points for it; a mark whose
// value is a multiple of `major` is longer and wider. Radii from the pivot.
struct CalibratedMarks {
    double from;
    double to;
    double step;
    double major;
    double r_out;             // outer end of every mark
    double minor_length;
    double major_length;
    double minor_width;
    double major_width;
};
void calibrated_marks(Canvas& canvas, std::span<const NONLINEARITY> table, PIXPOINT pivot,
                      const CalibratedMarks& marks, Rgb colour = kDialWhite);

// A coloured band along a calibrated scale from value `from` to `to`,
// between radii r_in and r_out from the pivot.
void calibrated_band(Canvas& canvas, std::span<const NONLINEARITY> table, PIXPOINT pivot, double from, double to,
                     double r_in, double r_out, Rgb colour);

// A figure centred at radius r from the pivot where the needle points for `value`.
void calibrated_figure(Canvas& canvas, std::span<const NONLINEARITY> table, PIXPOINT pivot, double value, double r,
                       std::string_view text, double size, const LabelStyle& style = kDialPrint);

}  // namespace art
