// The pictures of the manifold-pressure and fuel-flow gauge, the same in
// every module that shows it: the dual face and the short needle both
// needles use.
//
// Manifold pressure on the left half, inches of mercury 10 to 35 with the
// cruise range in green; fuel flow on the right half, pounds per hour in
// tens, 2 to 14, with the normal range in green and red marks at its limits.
// Each scale is printed round its own needle's hub, from that needle's
// calibration table, with the figures outside the marks.
#pragma once

#include <iterator>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/shared/flight_instruments/instrument_art.h"
#include "modules/shared/manpress/layout_manpress.h"

namespace manpress_art {

namespace lay = manpress_layout;

// Ranges printed on the dial.
inline constexpr double kManifoldGreen[2] = {15, 25};
inline constexpr double kFuelFlowGreen[2] = {40, 110};
inline constexpr double kFuelFlowRedMarks[2] = {30, 140};

inline void draw_face(art::Canvas& canvas) {
    using namespace instrument_art;
    const art::Point centre = point(lay::kManifoldPivot);
    constexpr double kBezel = 136;
    instrument_case(canvas);
    dial(canvas, centre, kBezel);

    const art::CalibratedScale manifold = scale(lay::kManifoldPivot, lay::kManifoldScale);
    const art::CalibratedScale fuel = scale(lay::kFuelFlowPivot, lay::kFuelFlowScale);
    const double outer = lay::kMarks.outer;

    // The ranges along the marks' outer ends.
    art::calibrated_band(canvas, manifold, kManifoldGreen[0], kManifoldGreen[1], outer, 6, art::kArcGreen);
    art::calibrated_band(canvas, fuel, kFuelFlowGreen[0], kFuelFlowGreen[1], outer, 6, art::kArcGreen);

    // Manifold pressure: a mark per inch, major every five.
    art::calibrated_marks(canvas, manifold, lay::kManifoldLow, lay::kManifoldHigh, 1, minor_marks(lay::kMarks));
    art::calibrated_marks(canvas, manifold, lay::kManifoldLow, lay::kManifoldHigh, 5, major_marks(lay::kMarks));
    // Fuel flow: a mark per ten pounds an hour, major every twenty, and the ends.
    art::calibrated_marks(canvas, fuel, lay::kFuelFlowLow, lay::kFuelFlowHigh, 10, minor_marks(lay::kMarks));
    art::calibrated_marks(canvas, fuel, lay::kFuelFlowLow, 140, 20, major_marks(lay::kMarks));
    art::calibrated_mark(canvas, fuel, lay::kFuelFlowHigh, major_marks(lay::kMarks));
    for (double v : kFuelFlowRedMarks) {
        art::calibrated_mark(canvas, fuel, v, {art::kArcRed, outer + 2, outer + 2.0 - lay::kMarks.major_inner, 3.4});
    }

    const art::ScaleNumeralStyle numerals{kPrint, outer + 15.0, 13, true};
    constexpr art::ScaleLabel kManifoldFigures[] = {{10, "10"}, {15, "15"}, {20, "20"},
                                                    {25, "25"}, {30, "30"}, {35, "35"}};
    constexpr art::ScaleLabel kFuelFigures[] = {{20, "2"},  {40, "4"},   {60, "6"},  {80, "8"},
                                                {100, "10"}, {120, "12"}, {140, "14"}};
    art::calibrated_numerals(canvas, manifold, kManifoldFigures, numerals);
    art::calibrated_numerals(canvas, fuel, kFuelFigures, numerals);

    // The two halves parted by a line above and below the hubs, each half named.
    {
        cairo_t* cr = canvas.cr();
        art::Saved saved(cr);
        const double x = (lay::kManifoldPivot.x + lay::kFuelFlowPivot.x) / 2.0, cy = centre.y;
        art::set_source(cr, kMarkWhite);
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, x, cy - outer + 4);
        cairo_line_to(cr, x, cy - 44);
        cairo_move_to(cr, x, cy + 44);
        cairo_line_to(cr, x, cy + outer - 4);
        cairo_stroke(cr);
    }
    constexpr const char* kManifoldLegend[] = {"MAN", "PRESS", "IN. HG"};
    constexpr const char* kFuelLegend[] = {"FUEL", "FLOW", "LB/HR", "x10"};
    legend(canvas, kManifoldLegend, centre.x - 40, centre.y - 18, 10, 13);
    legend(canvas, kFuelLegend, lay::kFuelFlowPivot.x + 40, centre.y - 24, 10, 13);

    bezel(canvas, centre, kBezel);
}

// The short white needle, hub at its pivot; each needle carries its own hub.
inline void draw_needle(art::Canvas& canvas) {
    instrument_art::needle_bitmap(canvas, lay::kNeedle, {art::NeedleShape::kTapered, {242, 242, 236}, {60, 60, 62},
                                                         6.0, 0.10, 2.0, 0.5},
                                  6.5);
}

}  // namespace manpress_art
