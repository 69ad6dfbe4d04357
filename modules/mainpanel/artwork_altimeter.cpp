// The three-pointer altimeter "Altimetro": its face with the barometric
// window and knob, and its three hands.
//
// The dial reads 0 to 9 round a whole turn (hundreds of feet for the long
// hand, thousands for the short hand, ten thousands for the thin pointer),
// with fifty marks of 20 feet, printed where the hands' shared calibration
// table points. The barometric (Kollsman) window at 3 o'clock is a dark
// recess the host writes the setting into; the knob at the lower left, in
// place of that corner's screw, steps it.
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
namespace lay = mainpanel::layout::altimeter;

void draw_face(art::Canvas& canvas) {
    const art::Point c = point(lay::kPivot);
    const double bezel_radius = mainpanel::layout::kBezelRadius;
    instrument_case(canvas, {true, true, false, true});
    dial(canvas, c, bezel_radius);

    const art::CalibratedScale scale = instrument_art::scale(lay::kPivot, lay::kScale);
    art::calibrated_marks(canvas, scale, 0, 980, 20, minor_marks(lay::kMarks, 1.8));
    art::calibrated_marks(canvas, scale, 0, 900, 100, major_marks(lay::kMarks, 3.4));
    constexpr art::ScaleLabel kFigures[] = {{0, "0"},   {100, "1"}, {200, "2"}, {300, "3"}, {400, "4"},
                                            {500, "5"}, {600, "6"}, {700, "7"}, {800, "8"}, {900, "9"}};
    art::calibrated_numerals(canvas, scale, kFigures, {kPrint, 91, 21, true});

    // The barometric window: a dark recess round the text box.
    const art::Rect window = rect(lay::kBaroWindow, lay::kBaroWindowSize);
    art::recessed_window(canvas, art::inset(window, -lay::kBaroWindowFrame), {{32, 32, 32}, {86, 86, 90}, 2.5, 1.2, 5.0, 0.55, 0.03});

    art::engraved_label(canvas, "ALT", c.x, c.y - 34, 13, art::Align::kCentre, kLegend);
    art::engraved_label(canvas, "100 FEET", c.x, c.y + 44, 9.5, art::Align::kCentre, kLegend);

    bezel(canvas, c, bezel_radius);

    // The barometric knob, centred in its click box: its left half turns the
    // setting down, its right half up.
    const art::Rect knob = rect(lay::kKnob);
    const double kx = knob.x + knob.w / 2, ky = knob.y + knob.h / 2;
    art::knob_ribbed(canvas, kx, ky, 25, 40);
    art::engraved_label(canvas, "BARO", kx, knob.y + 4, 7, art::Align::kCentre, art::kEngravedSmall);
}

// The 100,000-foot pointer: a thin shaft and a broad triangle whose base
// lies on the rim.
void draw_pointer(art::Canvas& canvas) {
    const dials::Needle& n = lay::kPointer;
    const art::Point hub = point(n.hub);
    constexpr double kTriangle = 19;  // from the rim inwards
    constexpr double kHalfBase = 8;
    art::needle(canvas, hub.x, hub.y, n.length - kTriangle + 2, art::kThinPointer);
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, hub.x + n.length - kTriangle, hub.y);
    cairo_line_to(cr, hub.x + n.length, hub.y - kHalfBase);
    cairo_line_to(cr, hub.x + n.length, hub.y + kHalfBase);
    cairo_close_path(cr);
    art::set_source(cr, {242, 242, 236});
    cairo_fill_preserve(cr);
    art::set_source(cr, {120, 120, 118}, 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void draw_short_hand(art::Canvas& canvas) {
    needle_bitmap(canvas, lay::kShortHand, {art::NeedleShape::kSword, {236, 236, 228}, {236, 236, 228}, 15.0, 0.1,
                                            2.0, 0.5},
                  9.5);
}

void draw_long_hand(art::Canvas& canvas) {
    needle_bitmap(canvas, lay::kLongHand, {art::NeedleShape::kTapered, {242, 242, 236}, {242, 242, 236}, 5.0, 0.3,
                                           2.0, 0.5},
                  5.5);
}

constexpr art::Drawing kDrawings[] = {
    {mainpanel::kBmpAltimeterFace, draw_face},
    {mainpanel::kBmpAltimeterPointer, draw_pointer},
    {mainpanel::kBmpAltimeterShortHand, draw_short_hand},
    {mainpanel::kBmpAltimeterLongHand, draw_long_hand},
};

}  // namespace

std::vector<art::Drawing> mainpanel::altimeter_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
