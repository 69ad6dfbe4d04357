// The airspeed indicator "Asi": its face and needle.
//
// Miles per hour, 40 to 210 with a mark at 0, printed where the needle's
// calibration table points: the white flap range, the green normal range,
// the yellow caution range and the red line at the never-exceed speed, the
// figures outside the marks. The green readout the host writes at the top
// left lies over the dial.
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/mainpanel/artwork_parts.h"
#include "modules/mainpanel/bitmaps.h"
#include "modules/mainpanel/layout.h"
#include "modules/shared/flight_instruments/instrument_art.h"

namespace {

using namespace instrument_art;
namespace lay = mainpanel::layout::asi;

// The aircraft's speeds, miles per hour.
constexpr double kStallFlapsDown = 58;   // bottom of the white arc
constexpr double kMaxFlapExtended = 110; // top of the white arc
constexpr double kStallClean = 67;       // bottom of the green arc
constexpr double kMaxStructural = 170;   // top of the green arc, bottom of the yellow
constexpr double kNeverExceed = 210;     // the red line

void draw_face(art::Canvas& canvas) {
    const art::Point c = point(lay::kPivot);
    const double bezel_radius = mainpanel::layout::kBezelRadius;
    instrument_case(canvas);
    dial(canvas, c, bezel_radius);

    const art::CalibratedScale scale = instrument_art::scale(lay::kPivot, lay::kScale);
    const double outer = lay::kMarks.outer;

    // The ranges: green and yellow along the marks' outer ends, white inside
    // the marks, clear of where the needle's tip reaches into them.
    art::calibrated_band(canvas, scale, kStallClean, kMaxStructural, outer, 6, art::kArcGreen);
    art::calibrated_band(canvas, scale, kMaxStructural, kNeverExceed, outer, 6, art::kArcYellow);
    art::calibrated_band(canvas, scale, kStallFlapsDown, kMaxFlapExtended, lay::kMarks.minor_inner, 4, art::kArcWhite);

    // A mark every 5 mph from 40, longer every 10, major every 20; one at 0.
    art::calibrated_marks(canvas, scale, 40, kNeverExceed - 5, 5,
                          {kMarkWhite, outer, 10, 1.3});
    art::calibrated_marks(canvas, scale, 50, 190, 20, minor_marks(lay::kMarks, 1.8));
    art::calibrated_marks(canvas, scale, 40, 200, 20, major_marks(lay::kMarks));
    art::calibrated_mark(canvas, scale, lay::kLow, major_marks(lay::kMarks));
    art::calibrated_mark(canvas, scale, kNeverExceed,
                         {art::kArcRed, outer + 1, outer + 1.0 - lay::kMarks.major_inner, 3.6});

    constexpr art::ScaleLabel kFigures[] = {{40, "40"},   {60, "60"},   {80, "80"},   {100, "100"}, {120, "120"},
                                            {140, "140"}, {160, "160"}, {180, "180"}, {200, "200"}};
    art::calibrated_numerals(canvas, scale, kFigures, {kPrint, outer + 16, 13, true});

    art::engraved_label(canvas, "MPH", c.x, c.y - 30, 12, art::Align::kCentre, kLegend);
    art::engraved_label(canvas, "AIRSPEED", c.x, c.y + 42, 10, art::Align::kCentre, kLegend);

    bezel(canvas, c, bezel_radius);
}

void draw_needle(art::Canvas& canvas) { needle_bitmap(canvas, lay::kNeedle, art::kWhiteNeedle, 8); }

constexpr art::Drawing kDrawings[] = {
    {mainpanel::kBmpAsiFace, draw_face},
    {mainpanel::kBmpAsiNeedle, draw_needle},
};

}  // namespace

std::vector<art::Drawing> mainpanel::asi_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
