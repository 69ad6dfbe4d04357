// The digital clock's face: a square case with one grey liquid-crystal field
// behind both windows (the host writes the texts into them), the VOLTS
// legend over the upper window, and the SELECT and CONTROL buttons below.
#include <iterator>

#include "art/draw.h"
#include "modules/navpanel/artwork_parts.h"
#include "modules/navpanel/bitmaps.h"
#include "modules/navpanel/layout_clock.h"

namespace navpanel {
namespace {

using art::Canvas;
using namespace clock_layout;

// A plain grey field, dark segments: the host's text colour is near black.
constexpr art::LcdStyle kGreyLcd{{176, 180, 168}, {146, 150, 138}, {22, 24, 20}, 0.0, "DSEG7 Classic", 3.0};

void draw_face(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    art::square_case(canvas, {0, 0, w, h});
    art::centred_label(canvas, "VOLTS", kUpperText.x + kUpperTextSize.width / 2.0, kDisplay.y - 10, 8,
                       art::kEngravedWhite);
    art::centred_label(canvas, "CLOCK", w / 2, 30, 9, art::kEngravedWhite);
    const art::Rect field{kDisplay.x, kDisplay.y, kDisplay.w, kDisplay.h};
    art::panel_face(canvas, art::inset(field, -4), {{30, 30, 32}, {22, 22, 24}, 6, 1.2, 0.2, 0.6, 0, 1});
    art::lcd_window(canvas, field, {}, kGreyLcd);
    // The buttons: round, black, legends below.
    for (const auto& [x, legend] : {std::pair{kSelectX, "SELECT"}, std::pair{kControlX, "CONTROL"}}) {
        art::knob_plain(canvas, x, kButtonY, kButtonRadius, art::kBlackKnob);
        art::centred_label(canvas, legend, x, kButtonY + kButtonRadius + 12, 7, art::kEngravedSmall);
    }
}

constexpr art::Drawing kDrawings[] = {
    {kBmpClockFace, draw_face},
};

}  // namespace

std::vector<art::Drawing> clock_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace navpanel
