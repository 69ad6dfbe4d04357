// The ammeter's and the suction gauge's artwork.
//
// The ammeter is a square-cased instrument whose needle pivots low on the
// dial, under a domed cover; the needle's picture begins at the cover's edge
// and swings over a scale from 50 amperes discharging (-) to 50 charging (+)
// across the top of the dial. The suction gauge is a round instrument with
// its pivot at its centre, scale 2 to 8 inches of mercury with the green
// band of the vacuum system's normal range, its figures outside the marks.
// Both scales are printed where the calibration points (layout.h) put the
// needle.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "art/draw.h"
#include "modules/switchpanel/artwork_parts.h"

namespace switchpanel {
namespace {

using art::Align;
using art::Canvas;

constexpr art::LabelStyle kPrint = art::kDialPrint;

// ---------------------------------------------------------------------------
// Ammeter

constexpr art::Rect kAmmeterCase{0, 0, 302, 302};
constexpr double kAmmeterBezel = 140;  // the bezel's outer radius, on the face's centre
constexpr const NeedleGeometry& kAmmeter = layout::kAmmeterNeedle;
// The graduations reach out to just inside the dial's opening at the
// scale's ends; the needle stops a little short of their outer edge.
constexpr double kAmmeterScaleRadius = 158;
constexpr double kAmmeterNeedleReach = 154;
// The pivot's cover: the needle's picture begins at its edge.
constexpr double kAmmeterCover = -layout::kAmmeterNeedle.pivot.x + 1;

// Amperes as the dial's value.
constexpr double amps(double a) { return a / layout::kAmmeterAmpsPerUnit; }

void draw_ammeter_face(Canvas& canvas) {
    const double cx = kAmmeterCase.w / 2, cy = kAmmeterCase.h / 2;
    art::square_case(canvas, kAmmeterCase);
    art::dial_face(canvas, cx, cy, kAmmeterBezel * 0.95);
    const Dial dial{layout::kAmmeterScale, kAmmeter.position, kAmmeterScaleRadius};
    dial_marks(canvas, dial, amps(-50), amps(50), amps(5), 9, 2.0);
    dial_marks(canvas, dial, amps(-50), amps(50), amps(25), 17, 3.6);
    for (const auto& [a, text] : {std::pair{-50.0, "\xE2\x88\x92" "50"}, std::pair{-25.0, "25"},
                                  std::pair{0.0, "0"}, std::pair{25.0, "25"}, std::pair{50.0, "+50"}}) {
        dial_figure(canvas, dial, amps(a), text, 36, 17);
    }
    art::engraved_label(canvas, "AMPERES", cx, 146, 12, Align::kCentre, kPrint);
    art::needle_hub(canvas, px(kAmmeter.position.x), px(kAmmeter.position.y), kAmmeterCover, art::kBlackHub);
    art::round_bezel(canvas, cx, cy, kAmmeterBezel);
    art::glass_reflection(canvas, cx, cy, kAmmeterBezel * 0.9);
}

// The needle's picture starts 34 pixels out from its pivot, which lies to
// its left beyond its edge.
void draw_ammeter_needle(Canvas& canvas) {
    const art::NeedleStyle style{art::NeedleShape::kTapered, {242, 242, 236}, {242, 242, 236}, 9.0, 0, 0, 0};
    art::needle(canvas, px(kAmmeter.pivot.x), px(kAmmeter.pivot.y), kAmmeterNeedleReach, style);
}

// ---------------------------------------------------------------------------
// Suction

constexpr const NeedleGeometry& kSuction = layout::kSuctionNeedle;
constexpr double kSuctionBezel = 126;  // round, on the pivot
constexpr double kSuctionScaleRadius = 82;
constexpr double kSuctionHub = 9;
static_assert(needle_reach(layout::kSuctionNeedle) < kSuctionScaleRadius);
static_assert(layout::kSuctionNeedle.position.y >= kSuctionBezel, "the bezel fits above the pivot");

void draw_suction_face(Canvas& canvas) {
    const double cx = px(kSuction.position.x), cy = px(kSuction.position.y);
    art::dial_face(canvas, cx, cy, kSuctionBezel * 0.95);
    const Dial dial{layout::kSuctionScale, kSuction.position, kSuctionScaleRadius};
    dial_band(canvas, dial, 4.5, 5.5, 6, art::kArcGreen);
    dial_marks(canvas, dial, 2, 8, 0.2, 8, 1.6);
    dial_marks(canvas, dial, 2, 8, 1, 15, 3.4);
    for (int v = 2; v <= 8; ++v) dial_figure(canvas, dial, v, std::to_string(v), -17, 17);
    art::engraved_label(canvas, "SUCTION", cx, cy + 42, 12, Align::kCentre, kPrint);
    art::engraved_label(canvas, "IN. HG", cx, cy + 58, 9, Align::kCentre, kPrint);
    art::round_bezel(canvas, cx, cy, kSuctionBezel);
    art::glass_reflection(canvas, cx, cy, kSuctionBezel * 0.9);
}

// A white pointer with a round counterweight on its long tail, and the hub
// that holds it.
void draw_suction_needle(Canvas& canvas) {
    const double reach = needle_reach(kSuction) - 2;
    const double tail = px(kSuction.pivot.x) - 9;
    const art::NeedleStyle style{art::NeedleShape::kLollipop, {242, 242, 236}, {242, 242, 236}, 3.2,
                                 tail / reach, 0, 0};
    art::needle(canvas, px(kSuction.pivot.x), px(kSuction.pivot.y), reach, style);
    art::needle_hub(canvas, px(kSuction.pivot.x), px(kSuction.pivot.y), kSuctionHub, art::kBlackHubWithPin);
}

constexpr art::Drawing kDrawings[] = {
    {kBmpAmmeterFace, draw_ammeter_face},
    {kBmpAmmeterNeedle, draw_ammeter_needle},
    {kBmpSuctionFace, draw_suction_face},
    {kBmpSuctionNeedle, draw_suction_needle},
};

}  // namespace

std::vector<art::Drawing> dial_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace switchpanel
