// The engine tachometer "Rpm": its face and needle.
//
// Hundreds of revolutions per minute, 0 to 35, printed where the needle's
// calibration table points: a mark every 100 rpm, major every 500, the green
// cruise range up to the red line at 2700, and the engine hour meter's
// window below the hub (no element fills it: its drums are printed).
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/mainpanel/artwork_parts.h"
#include "modules/mainpanel/bitmaps.h"
#include "modules/mainpanel/layout.h"
#include "modules/shared/flight_instruments/instrument_art.h"
#include "modules/shared/tachometer/tachometer_arcs.h"

namespace {

using namespace instrument_art;
namespace lay = mainpanel::layout::rpm;

using tachometer::kGreenFrom;
using tachometer::kRedLine;

void draw_face(art::Canvas& canvas) {
    const art::Point c = point(lay::kPivot);
    const double bezel_radius = mainpanel::layout::kBezelRadius;
    instrument_case(canvas);
    dial(canvas, c, bezel_radius);

    const art::CalibratedScale scale = instrument_art::scale(lay::kPivot, lay::kScale);
    const double outer = lay::kMarks.outer;
    art::calibrated_band(canvas, scale, kGreenFrom, kRedLine, outer, 7, art::kArcGreen);
    art::calibrated_marks(canvas, scale, lay::kLow, lay::kHigh, 100, minor_marks(lay::kMarks));
    art::calibrated_marks(canvas, scale, lay::kLow, lay::kHigh, 500, major_marks(lay::kMarks));
    art::calibrated_mark(canvas, scale, kRedLine, {art::kArcRed, outer + 1, outer + 1.0 - lay::kMarks.major_inner, 3.6});

    constexpr art::ScaleLabel kFigures[] = {{0, "0"},     {500, "5"},   {1000, "10"}, {1500, "15"},
                                            {2000, "20"}, {2500, "25"}, {3000, "30"}, {3500, "35"}};
    art::calibrated_numerals(canvas, scale, kFigures, {kPrint, 68, 17, true});

    art::engraved_label(canvas, "RPM", c.x, c.y - 36, 13, art::Align::kCentre, kLegend);
    art::engraved_label(canvas, "x100", c.x, c.y - 22, 9.5, art::Align::kCentre, kLegend);

    // The hour meter: white-on-black drums, the last one (tenths) part turned.
    const art::Rect meter = rect(lay::kHourMeter);
    art::panel_face(canvas, art::inset(meter, -2), {{30, 30, 32}, {22, 22, 24}, 3, 1.0, 0.15, 0.5, 0, 1});
    art::drum_digits(canvas, meter, "03472", 0.3);
    art::engraved_label(canvas, "HOURS", c.x, meter.y + meter.h + 12, 8, art::Align::kCentre, kLegend);

    bezel(canvas, c, bezel_radius);
}

void draw_needle(art::Canvas& canvas) { needle_bitmap(canvas, lay::kNeedle, art::kWhiteNeedle, 8.5); }

constexpr art::Drawing kDrawings[] = {
    {mainpanel::kBmpRpmFace, draw_face},
    {mainpanel::kBmpRpmNeedle, draw_needle},
};

}  // namespace

std::vector<art::Drawing> mainpanel::rpm_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
