// The analog clock's artwork: the dial with its twelve hour figures and
// minute marks in a square case, the setting knob in the case's lower left
// corner (over its click area; its left half turns the hours back, its
// right half on), and the three hands.
//
// The hands turn through the calibration points of layout.h, whose 0 point
// lies 3 degrees clockwise of 12 o'clock for every hand. Each hand is drawn
// turned back by that much in its picture, so that on the dial it points
// exactly at the hour, minute or second it shows.
#include <array>
#include <span>
#include <iterator>
#include <string_view>
#include <vector>

#include "art/draw.h"
#include "modules/switchpanel/artwork_parts.h"

namespace switchpanel {
namespace {

using art::Canvas;

constexpr art::Rect kCase{0, 0, 302, 302};
constexpr double kBezel = 134;        // outer radius, on the dial's centre
constexpr double kMarksRadius = 118;  // the minute marks' outer edge
constexpr double kKnobRadius = 22;
constexpr PIXPOINT kKnobCentre{layout::kClockKnob.x + layout::kClockKnob.width / 2,
                               layout::kClockKnob.y + layout::kClockKnob.height / 2};

// The case's mounting screws: three corners; the knob takes the fourth.
constexpr double kScrewInset = 22;
constexpr double kScrewRadius = 10.5;

// How far every hand's 0 point lies clockwise of 12 o'clock.
double hand_bias(std::span<const ScalePoint> scale) { return scale_angle(scale, layout::kClockCentre, 0); }

void draw_face(Canvas& canvas) {
    const double cx = px(layout::kClockCentre.x), cy = px(layout::kClockCentre.y);
    art::panel_face(canvas, kCase, art::kBlackCase.face);
    art::screw(canvas, kScrewInset, kScrewInset, kScrewRadius, 23, art::kBlackScrew);
    art::screw(canvas, kCase.w - kScrewInset, kScrewInset, kScrewRadius, 67, art::kBlackScrew);
    art::screw(canvas, kCase.w - kScrewInset, kCase.h - kScrewInset, kScrewRadius, 41, art::kBlackScrew);

    art::dial_face(canvas, cx, cy, kBezel * 0.95);
    const art::TickStyle ticks{{238, 238, 232}, 0.12, 0.030, 0, 0, 0.055, 0.011};
    art::scale_ticks(canvas, {cx, cy, kMarksRadius, 0, 360}, 13, 4, ticks);
    constexpr std::array<std::string_view, 12> kHours{"12", "1", "2", "3", "4", "5",
                                                       "6",  "7", "8", "9", "10", "11"};
    art::scale_numerals(canvas, {cx, cy, kMarksRadius, 0, 330}, kHours, {art::kDialPrint, 0.15, 0.72, true});
    art::round_bezel(canvas, cx, cy, kBezel);
    art::glass_reflection(canvas, cx, cy, kBezel * 0.9);

    art::knob_ribbed(canvas, px(kKnobCentre.x), px(kKnobCentre.y), kKnobRadius, 30);
}

// A hand drawn turned back by its scale's bias about its pivot.
void draw_hand(Canvas& canvas, const NeedleGeometry& hand, std::span<const ScalePoint> scale, double reach,
               const art::NeedleStyle& style, double hub) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    cairo_translate(cr, px(hand.pivot.x), px(hand.pivot.y));
    cairo_rotate(cr, -art::radians(hand_bias(scale)));
    art::needle(canvas, 0, 0, reach, style);
    if (hub > 0) art::needle_hub(canvas, 0, 0, hub, art::kBlackHubWithPin);
}

// The hour hand stops short of the figures.
constexpr double kHourHandReach = 64;
static_assert(kHourHandReach < needle_reach(layout::kClockHourHand));

void draw_hour_hand(Canvas& canvas) {
    const NeedleGeometry& hand = layout::kClockHourHand;
    const art::NeedleStyle style{art::NeedleShape::kSword, {236, 236, 228}, {236, 236, 228}, 10.0,
                                 (px(hand.pivot.x) - 3) / kHourHandReach, 0, 0};
    draw_hand(canvas, hand, layout::kClockHourScale, kHourHandReach, style, 0);
}

void draw_minute_hand(Canvas& canvas) {
    const NeedleGeometry& hand = layout::kClockMinuteHand;
    const double reach = needle_reach(hand) - 3;
    const art::NeedleStyle style{art::NeedleShape::kSword, {236, 236, 228}, {236, 236, 228}, 7.5,
                                 (px(hand.pivot.x) - 3) / reach, 0, 0};
    draw_hand(canvas, hand, layout::kClockMinuteScale, reach, style, 0);
}

// The second hand, thin and orange with a counterweight, carries the hub
// over all three.
void draw_second_hand(Canvas& canvas) {
    const NeedleGeometry& hand = layout::kClockSecondHand;
    const double reach = needle_reach(hand) - 3;
    const art::NeedleStyle style{art::NeedleShape::kLollipop, {240, 120, 30}, {240, 120, 30}, 1.8,
                                 (px(hand.pivot.x) - 6) / reach, 0, 0};
    draw_hand(canvas, hand, layout::kClockMinuteScale, reach, style, 6);
}

constexpr art::Drawing kDrawings[] = {
    {kBmpClockFace, draw_face},
    {kBmpClockHourHand, draw_hour_hand},
    {kBmpClockMinuteHand, draw_minute_hand},
    {kBmpClockSecondHand, draw_second_hand},
};

}  // namespace

std::vector<art::Drawing> clock_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace switchpanel
