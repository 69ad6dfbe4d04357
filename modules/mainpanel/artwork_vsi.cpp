// The vertical-speed indicator "Vsi": its face and needle.
//
// Hundreds of feet per minute: 0 at 9 o'clock, climb (UP) over the top and
// descent (DN) under the bottom, both halves meeting at 20 at 3 o'clock. A
// mark every 100 ft/min, major every 500, printed where the needle's
// calibration table points.
#include <cmath>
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
namespace lay = mainpanel::layout::vsi;

void draw_face(art::Canvas& canvas) {
    const art::Point c = point(lay::kPivot);
    const double bezel_radius = mainpanel::layout::kBezelRadius;
    instrument_case(canvas);
    dial(canvas, c, bezel_radius);

    const art::CalibratedScale scale = instrument_art::scale(lay::kPivot, lay::kScale);
    art::calibrated_marks(canvas, scale, lay::kLow, lay::kHigh, 100, minor_marks(lay::kMarks));
    art::calibrated_marks(canvas, scale, lay::kLow, lay::kHigh, 500, major_marks(lay::kMarks));

    // Figures on both halves; the one 20 stands between the two ends.
    const art::ScaleNumeralStyle figures{kPrint, 74, 17, true};
    constexpr art::ScaleLabel kFigures[] = {{0, "0"},     {500, "5"},   {1000, "10"}, {1500, "15"},
                                            {-500, "5"},  {-1000, "10"}, {-1500, "15"}};
    art::calibrated_numerals(canvas, scale, kFigures, figures);
    const double twenty = (std::fmod(scale.angle(lay::kHigh), 360) + std::fmod(scale.angle(lay::kLow), 360)) / 2;
    const art::Numeral kTwenty[] = {{twenty, "20"}};
    art::scale_numerals(canvas, {c.x, c.y, figures.radius, 0, 0}, kTwenty, {kPrint, 17 / figures.radius, 1, true});

    // UP over DN beside the zero, each with its arrow.
    art::engraved_label(canvas, "UP", c.x - 42, c.y - 10, 12, art::Align::kCentre, kLegend);
    art::engraved_arrow(canvas, c.x - 42, c.y - 28, 9, art::Direction::kUp, kLegend);
    art::engraved_label(canvas, "DN", c.x - 42, c.y + 22, 12, art::Align::kCentre, kLegend);
    art::engraved_arrow(canvas, c.x - 42, c.y + 33, 9, art::Direction::kDown, kLegend);
    constexpr const char* kTitle[] = {"VERTICAL", "SPEED"};
    legend(canvas, kTitle, c.x + 22, c.y - 34, 10, 12);
    constexpr const char* kUnit[] = {"100 FEET", "PER MINUTE"};
    legend(canvas, kUnit, c.x + 22, c.y + 34, 8.5, 11);

    bezel(canvas, c, bezel_radius);
}

void draw_needle(art::Canvas& canvas) { needle_bitmap(canvas, lay::kNeedle, art::kWhiteNeedle, 7.5); }

constexpr art::Drawing kDrawings[] = {
    {mainpanel::kBmpVsiFace, draw_face},
    {mainpanel::kBmpVsiNeedle, draw_needle},
};

}  // namespace

std::vector<art::Drawing> mainpanel::vsi_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
