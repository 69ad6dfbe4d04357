// The whiskey compass of "Wiskeybmp": the card strip and its window
// (whiskey_compass_art.h) over the compass housing.
//
// The housing is a black moulded case, rounded at the top, with the
// window's opening at x 22..96, y 41..70 (pure black: the card covers it),
// the correction card above the opening and the compensator plate between
// two screws below it.
#include <cmath>
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/compasspanel/artwork_parts.h"
#include "modules/compasspanel/layout.h"
#include "modules/shared/whiskey_compass/whiskey_compass_art.h"

namespace {

using art::Align;
using art::Canvas;
using art::Rect;
using namespace compasspanel::layout;
namespace wc = whiskey_compass;

constexpr Rect kOpening{wc::kCardPosition.x, wc::kCardPosition.y, wc::kWindowSize.width, wc::kWindowSize.height};
constexpr Rect kCorrectionCard{27, 9, 64, 26};
constexpr Rect kCompensator{34, 79, 50, 15};
constexpr double kScrewY = kCompensator.y + kCompensator.h / 2;
constexpr art::FaceStyle kCase{{44, 44, 46}, {28, 28, 30}, 12.0, 2.0, 0.22, 0.60, 0.02, 1.0};
constexpr art::LabelStyle kCardPrint{{30, 30, 32}, "DejaVu Sans Condensed", false, 0.0, 0.0};

void draw_correction_card(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::set_source(cr, {232, 230, 220});
    cairo_rectangle(cr, kCorrectionCard.x, kCorrectionCard.y, kCorrectionCard.w, kCorrectionCard.h);
    cairo_fill(cr);
    // Two rows of headings, FOR and STEER, ruled off.
    const char* const rows[4] = {"FOR  N  30  60  E 120 150", "STR  0  30  60 89 121 151",
                                 "FOR  S 210 240  W 300 330", "STR 181 211 242 271 301 329"};
    for (int i = 0; i < 4; ++i) {
        art::engraved_label(canvas, rows[i], kCorrectionCard.x + kCorrectionCard.w / 2,
                            kCorrectionCard.y + 6.2 + i * 5.9, 4.2, Align::kCentre, kCardPrint);
    }
    art::set_source(cr, {120, 118, 110});
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, kCorrectionCard.x + 1, kCorrectionCard.y + kCorrectionCard.h / 2);
    cairo_line_to(cr, kCorrectionCard.x + kCorrectionCard.w - 1, kCorrectionCard.y + kCorrectionCard.h / 2);
    cairo_stroke(cr);
}

void draw_compensator(Canvas& canvas) {
    art::panel_face(canvas, kCompensator, {{150, 150, 146}, {112, 112, 108}, 1.5, 1.0, 0.35, 0.5, 0.0, 1.0});
    const art::LabelStyle ink{{26, 26, 28}, "DejaVu Sans Condensed", true, 0.0, 0.0};
    art::engraved_label(canvas, "N-S", kCompensator.x + 12, kScrewY + 2, 5.5, Align::kCentre, ink);
    art::engraved_label(canvas, "E-W", kCompensator.x + kCompensator.w - 12, kScrewY + 2, 5.5, Align::kCentre, ink);
    art::screw(canvas, kCompensator.x - 6, kScrewY, 4, 20, art::kBlackScrew);
    art::screw(canvas, kCompensator.x + kCompensator.w + 6, kScrewY, 4, -35, art::kBlackScrew);
}

void draw_housing(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    art::panel_face(canvas, {1, 1, w - 2, h - 2}, kCase);
    draw_correction_card(canvas);
    // The opening: a bevelled frame sunk round the window.
    art::recessed_window(canvas, art::inset(kOpening, -3), {{10, 10, 11}, {84, 84, 88}, 3.0, 2.5, 4.0, 0.6, 0.0});
    cairo_t* cr = canvas.cr();
    {
        art::Saved saved(cr);
        art::set_source(cr, art::kTransparentBlack);
        cairo_rectangle(cr, kOpening.x, kOpening.y, kOpening.w, kOpening.h);
        cairo_fill(cr);
    }
    draw_compensator(canvas);
}

using namespace compasspanel;
static_assert(declared_as(kBmpCompassHousing, kCompassHousingSize));
static_assert(kOpening.x + kOpening.w <= kCompassHousingSize.width &&
              kOpening.y + kOpening.h <= kCompassHousingSize.height);

}  // namespace

std::vector<art::Drawing> compasspanel::compass_drawings() {
    std::vector<art::Drawing> all = whiskey_compass::drawings(kBmpCompassCard);
    all.push_back({kBmpCompassHousing, draw_housing});
    return all;
}
