// The ADF bearing indicator: its face (case, dial, bezel and card knob),
// the compass card that turns behind the bezel, the card's companion that
// shows where it may be seen, the bearing needle and the glass with the
// needle's hub.
//
// Laid out by layout.h:
//   instrument centre (150,150), the needle's pivot; bezel radius 135, the
//   dial inside it to radius 123 with an index mark every 45 degrees, the
//   card's window radius 109, dark RGB(4,4,4) on the face
//   card            256x256, centred on (146,150) of the face at 0.98 scale
//   needle          148x15, pointing right, pivot (74,7)
//   card knob       in the box (3,232) 64x64 at the lower left
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/compasspanel/artwork_parts.h"
#include "modules/compasspanel/layout.h"

namespace {

using art::Align;
using art::Canvas;
using namespace compasspanel::layout;

constexpr double kCx = kAdfCentre.x;
constexpr double kCy = kAdfCentre.y;
constexpr art::Rgb kWindowDark{4, 4, 4};
constexpr double kKnobX = kAdfKnob.x + kAdfKnob.width / 2.0;
constexpr double kKnobY = kAdfKnob.y + kAdfKnob.height / 2.0;
constexpr double kKnobRadius = 27;
// The card's marks end this far from its centre, in card pixels: on the
// face, at 0.98 scale and 4 px left of the centre, they stay in the window.
constexpr double kCardMarks = 106;

void draw_index_marks(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45.0, size = i == 0 ? 9 : 6.5;
        const art::Point tip = art::at_angle(kCx, kCy, kAdfWindowRadius + 2, a);
        const art::Point l = art::at_angle(kCx, kCy, kAdfWindowRadius + 2 + size * 1.2, a - size * 0.36);
        const art::Point r = art::at_angle(kCx, kCy, kAdfWindowRadius + 2 + size * 1.2, a + size * 0.36);
        cairo_move_to(cr, tip.x, tip.y);
        cairo_line_to(cr, l.x, l.y);
        cairo_line_to(cr, r.x, r.y);
        cairo_close_path(cr);
        art::set_source(cr, i == 0 ? art::Rgb{244, 150, 40} : art::Rgb{236, 236, 228});
        cairo_fill(cr);
    }
}

void draw_card_knob(Canvas& canvas) {
    art::knob_ribbed(canvas, kKnobX, kKnobY, kKnobRadius, 30);
    art::engraved_label(canvas, "PUSH", kKnobX, kKnobY + 3, 8, Align::kCentre, art::kEngravedSmall);
}

// Dial, index marks, bezel and knob: the parts the face and the card's
// companion share. `window` is the colour of the card's window.
void draw_instrument(Canvas& canvas, art::Rgb window) {
    art::dial_face(canvas, kCx, kCy, kAdfDialRadius + 2);
    cairo_t* cr = canvas.cr();
    {
        art::Saved saved(cr);
        art::circle_path(cr, kCx, kCy, kAdfWindowRadius);
        art::set_source(cr, window);
        cairo_fill(cr);
    }
    draw_index_marks(canvas);
    art::round_bezel(canvas, kCx, kCy, kAdfBezelRadius);
    draw_card_knob(canvas);
}

void draw_face(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    art::panel_face(canvas, {1, 1, w - 2, h - 2}, art::kBlackCase.face);
    // Mounting screws in three corners; the card knob has the fourth.
    const double inset = w * art::kBlackCase.screw_inset, r = w * art::kBlackCase.screw_radius;
    art::screw(canvas, inset, inset, r, 25, art::kBlackScrew);
    art::screw(canvas, w - inset, inset, r, -10, art::kBlackScrew);
    art::screw(canvas, w - inset, h - inset, r, 40, art::kBlackScrew);
    draw_instrument(canvas, kWindowDark);
    art::engraved_label(canvas, "ADF", kCx, kCy + 58, 11, Align::kCentre, art::kEngravedSmall);
}

void draw_card_window(Canvas& canvas) { draw_instrument(canvas, art::kNearBlack); }

void draw_card(Canvas& canvas) {
    const double c = kAdfCardSize.width / 2.0;
    const art::Arc arc{c, c, kCardMarks, 0, 360};
    art::scale_ticks(canvas, arc, 37, 1, {{238, 238, 230}, 0.11, 0.020, 0.0, 0.0, 0.06, 0.014});
    constexpr art::Numeral kFigures[] = {{30, "3"},   {60, "6"},   {120, "12"}, {150, "15"},
                                         {210, "21"}, {240, "24"}, {300, "30"}, {330, "33"}};
    constexpr art::Numeral kCardinals[] = {{0, "N"}, {90, "E"}, {180, "S"}, {270, "W"}};
    art::scale_numerals(canvas, arc, kFigures, {art::kDialPrint, 0.13, 0.74, false});
    art::scale_numerals(canvas, arc, kCardinals, {art::kDialPrint, 0.16, 0.73, false});
}

void draw_needle(Canvas& canvas) {
    const double length = kAdfNeedleSize.width - kAdfNeedlePivot.x - 1;
    const art::NeedleStyle style{art::NeedleShape::kMarker, {244, 244, 238}, {244, 244, 238}, 12.0,
                                 (kAdfNeedlePivot.x - 4) / length, 1.2, 0.4};
    art::needle(canvas, kAdfNeedlePivot.x, kAdfNeedlePivot.y + 0.5, length, style);
}

void draw_glass(Canvas& canvas) { art::needle_hub(canvas, kCx, kCy, 8, art::kBlackHubWithPin); }

using namespace compasspanel;
static_assert(declared_as(kBmpAdfFace, kAdfSize) && declared_as(kBmpAdfGlass, kAdfSize) &&
              declared_as(kBmpAdfCardWindow, kAdfSize));
static_assert(declared_as(kBmpAdfCard, kAdfCardSize) && declared_as(kBmpAdfNeedle, kAdfNeedleSize));
static_assert(kBmpAdfCardWindow == kBmpAdfCard + 1);
// The card's marks, placed and scaled, stay inside the window on every side.
static_assert(kCardMarks * kAdfCardScale + (kAdfCentre.x - kAdfCardCentre.x) <= kAdfWindowRadius);

constexpr art::Drawing kDrawings[] = {
    {kBmpAdfFace, draw_face},   {kBmpAdfGlass, draw_glass},           {kBmpAdfNeedle, draw_needle},
    {kBmpAdfCard, draw_card},   {kBmpAdfCardWindow, draw_card_window},
};

}  // namespace

std::vector<art::Drawing> compasspanel::adf_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
