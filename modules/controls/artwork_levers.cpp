// The levers' artwork: the flap handle at its four detents and the flap
// marker, the gear lever up and down (stored at 24 bits), and the two gear
// lights, unlit and lit.
//
// Laid out by layout.h:
//   flap handle      x 39..95, its top edge at y 21, 59, 97 and 173
//   flap marker      10x10, resting at (24,29) and sliding down the painted scale
//   gear lever       knob on x 42.5 at y 50 (up) and y 224 (down), in a slot
//                    painted on the panel from y 36 to 238
//   gear lights      136x136, the lamp in the middle of its dimming cap
// The wells are all black: the panel's lever slots and flap scale show
// through them, and round every part its picture is pure black.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/controls/artwork_parts.h"
#include "modules/controls/artwork_shapes.h"
#include "modules/controls/layout.h"

namespace {

using art::Canvas;
using art::Shade;
using namespace controls::layout;

// ---------------------------------------------------------------------------
// Flaps

// The handle: a wing section in ivory plastic, flat-sided with rounded
// edges, its leading edge to the left.
constexpr art::Material kIvory{{226, 222, 208}, 0.62, 0.42, 0.35, 18, 0.0};
// Thickness of the section as a fraction of its chord, and its camber.
constexpr double kFlapSectionThickness = 0.42;
constexpr double kFlapSectionCamber = 0.05;
constexpr double kFlapHandleBevel = 3.2;

// Half thickness of the section at fraction c of the chord (0 leading edge).
double section_half(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return 5 * kFlapSectionThickness *
           (0.2969 * std::sqrt(c) - 0.1260 * c - 0.3516 * c * c + 0.2843 * c * c * c - 0.1036 * c * c * c * c);
}

double section_camber(double c) { return kFlapSectionCamber * 4 * c * (1 - c); }

void draw_flap_handle(Canvas& canvas, int detent) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double left = kFlapHandleLeft, chord = kFlapHandleRight - kFlapHandleLeft;
    const double top = kFlapHandleTop[detent];
    // The chord line sits so that the section's upper side touches `top`.
    double highest = 0;
    for (int i = 0; i <= 100; ++i) {
        const double c = i / 100.0;
        highest = std::max(highest, section_half(c) + section_camber(c));
    }
    const double chord_y = top + highest * chord;
    // Distance inside the outline, measured across the section and from its ends.
    const auto inside = [&](double x, double y) {
        const double c = (x - left) / chord;
        if (c < 0 || c > 1) return -1.0;
        const double mid = chord_y - section_camber(c) * chord, half = section_half(c) * chord;
        return std::min({half - std::abs(y - mid), (x - left) * 0.9, (kFlapHandleRight - x) * 0.35});
    };
    const art::Rect box{left - 1, top - 1, chord + 2, kFlapHandleHeight + 2};
    // Its shadow on the panel below.
    art::box_shadow(cr, {left + 4, top + 6, chord - 10, highest * chord * 1.6}, 8, 2.5, 5, 0.45);
    controls::moulded_part(canvas, box, inside, kFlapHandleBevel, kIvory);
    // A fine parting line along the section, as on a moulded part.
    art::set_source(cr, {150, 146, 136}, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, left + chord * 0.12, chord_y - section_camber(0.12) * chord);
    for (int i = 13; i <= 90; ++i) {
        const double c = i / 100.0;
        cairo_line_to(cr, left + c * chord, chord_y - section_camber(c) * chord);
    }
    cairo_stroke(cr);
}

template <int Detent>
void draw_flap_handle_at(Canvas& canvas) {
    draw_flap_handle(canvas, Detent);
}

// The marker: a small white ball.
void draw_flap_marker(Canvas& canvas) {
    const double r = kFlapMarkerSize.width / 2.0;
    art::needle_hub(canvas, r, r, r - 0.6, {{{238, 238, 232}, 0.62, 0.40, 0.45, 22, 0.0}, 0.0, 0.0});
}

// ---------------------------------------------------------------------------
// Gear lever

constexpr art::Material kRubber{{40, 40, 42}, 0.55, 0.55, 0.30, 12, 0.0};
// The arm: a chrome bar from the slot to the knob.
constexpr double kGearArmWidth = 11;

void draw_gear_arm(Canvas& canvas, double from_y, double to_y) {
    const double x0 = kGearKnobX - kGearArmWidth / 2, top = std::min(from_y, to_y), h = std::abs(to_y - from_y);
    art::box_shadow(canvas.cr(), {x0 + 3, top + 3, kGearArmWidth, h}, 4, 2, 4, 0.5);
    art::shade_pixels(canvas.cr(), {x0, top - kGearArmWidth / 2, kGearArmWidth, h + kGearArmWidth},
                      [&](double x, double y) {
                          const double u = (x - kGearKnobX) / (kGearArmWidth / 2);
                          if (std::abs(u) > 1) return Shade{};
                          // Round ends: the bar's end caps are half discs.
                          const double end = y < top ? top - y : (y > top + h ? y - top - h : 0);
                          const double q = std::hypot(u, end / (kGearArmWidth / 2));
                          if (q > 1) return Shade{};
                          return art::lit(art::kChrome, art::normalised({u, 0, std::sqrt(std::max(0.0, 1 - u * u))}));
                      });
}

// The knob: a small wheel seen face on, a rubber tyre round an aluminium hub.
void draw_gear_knob(Canvas& canvas, double cy) {
    const double cx = kGearKnobX, r = kGearKnobRadius, hub = r * 0.52;
    art::drop_shadow(canvas.cr(), cx, cy, r, r * 0.18, 0.6);
    art::shade_pixels(canvas.cr(), {cx - r - 1, cy - r - 1, 2 * r + 2, 2 * r + 2}, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy), angle = art::angle_of(dx, dy);
        if (d > r) return Shade{};
        if (d < hub) {
            // The hub: a shallow dome with a bright axle cap.
            if (d < hub * 0.32) return art::lit(art::kChrome, art::tilted_normal(angle, 40 * d / (hub * 0.32)));
            return art::lit(art::kAluminium, art::tilted_normal(angle, 10 + 25 * (d / hub)));
        }
        // The tyre: round in section, its inner half facing in, its outer half out.
        const double t = (d - hub) / (r - hub);
        const double tilt = (t - 0.5) * 2 * 78;
        Shade s = art::lit(kRubber, art::tilted_normal(tilt < 0 ? angle + 180 : angle, std::abs(tilt)));
        return t < 0.08 ? art::scaled(s, 0.45) : s;
    });
}

void draw_gear_up(Canvas& canvas) {
    draw_gear_arm(canvas, kGearKnobUpY + 30, kGearKnobUpY);
    draw_gear_knob(canvas, kGearKnobUpY);
}

void draw_gear_down(Canvas& canvas) {
    draw_gear_arm(canvas, kGearKnobDownY - 80, kGearKnobDownY);
    draw_gear_knob(canvas, kGearKnobDownY);
}

// ---------------------------------------------------------------------------
// Gear lights: the lamp's lens in a knurled dimming cap with painted words.

constexpr double kCapRadius = 63;
constexpr double kCapKnurl = 6;     // the knurled rim's width
constexpr double kLampRadius = 36;  // the lamp inside the cap
constexpr double kWordsRadius = 46; // where the painted words run
constexpr double kWordsSize = 9;
constexpr art::LabelStyle kPaint{{236, 236, 230}, "DejaVu Sans Condensed", true, 0.0, 0.0};
constexpr art::LampStyle kGearLamp{art::kChrome, 0.86, 8, art::kEngravedSmall};
// The cap: black anodised, a little darker than a knob.
constexpr art::Material kCap{{30, 30, 32}, 0.75, 0.45, 0.30, 14, 0.0};

// `text` along a circle of `radius` about (cx, cy), centred on `angle`:
// along the top reading clockwise with the letters' tops outwards, along
// the bottom reading anticlockwise with their tops inwards.
void words_on_circle(Canvas& canvas, const std::string& text, double cx, double cy, double radius, double angle,
                     bool top, double size, const art::LabelStyle& style) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::set_font(cr, size, style);
    art::set_source(cr, style.ink);
    cairo_text_extents_t whole;
    cairo_text_extents(cr, text.c_str(), &whole);
    const double sweep = whole.x_advance / radius * 180 / art::kPi;
    double at = top ? angle - sweep / 2 : angle + sweep / 2;
    for (const char ch : text) {
        const char one[2] = {ch, 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, one, &e);
        const double step = e.x_advance / radius * 180 / art::kPi;
        const double mid = top ? at + step / 2 : at - step / 2;
        art::Saved letter(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, art::radians(top ? mid : mid + 180));
        // Baseline just inside the radius on top, just outside it below, so both
        // lines of words sit on the same band.
        cairo_move_to(cr, -e.x_advance / 2, top ? -radius + size * 0.36 : radius + size * 0.36);
        cairo_show_text(cr, one);
        at = top ? at + step : at - step;
    }
}

void draw_gear_light(Canvas& canvas, art::LampColour colour, bool lit) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double c = kGearLightCentre;
    art::drop_shadow(cr, c, c, kCapRadius - 2, 2.5, 0.55);
    art::shade_pixels(cr, {c - kCapRadius - 1, c - kCapRadius - 1, 2 * kCapRadius + 2, 2 * kCapRadius + 2},
                      [&](double x, double y) {
                          const double dx = x - c, dy = y - c, d = std::hypot(dx, dy), angle = art::angle_of(dx, dy);
                          if (d > kCapRadius) return Shade{};
                          if (d > kCapRadius - kCapKnurl) {
                              // Knurling: fine ribs round the rim, rolling over its edge.
                              const double rib = std::sin(angle * 90 * art::kPi / 180);
                              const double t = (d - (kCapRadius - kCapKnurl)) / kCapKnurl;
                              return art::scaled(art::lit(kCap, art::tilted_normal(angle + 30 * rib, 25 + 50 * t)),
                                                 0.75 + 0.25 * rib);
                          }
                          // The cap's face: flat, dishing slightly towards the lamp.
                          return art::lit(kCap, art::tilted_normal(angle + 180, d < kLampRadius + 4 ? 12 : 3));
                      });
    words_on_circle(canvas, "PRESS TO TEST", c, c, kWordsRadius, 0, true, kWordsSize, kPaint);
    words_on_circle(canvas, "DIM", c, c, kWordsRadius, 180, false, kWordsSize, kPaint);
    // An arrow after DIM: the way the cap turns to dim the lamp.
    const art::Point arrow = art::at_angle(c, c, kWordsRadius, 180 - 22);
    art::engraved_arrow(canvas, arrow.x, arrow.y, 5, art::Direction::kRight, kPaint);
    // The lamp; its glow stays on the cap.
    art::circle_path(cr, c, c, kCapRadius);
    cairo_clip(cr);
    art::lamp(canvas, c, c, kLampRadius, colour, lit, {}, kGearLamp);
}

void draw_red_unlit(Canvas& canvas) { draw_gear_light(canvas, art::LampColour::kRed, false); }
void draw_red_lit(Canvas& canvas) { draw_gear_light(canvas, art::LampColour::kRed, true); }
void draw_green_unlit(Canvas& canvas) { draw_gear_light(canvas, art::LampColour::kGreen, false); }
void draw_green_lit(Canvas& canvas) { draw_gear_light(canvas, art::LampColour::kGreen, true); }

void draw_nothing(Canvas&) {}

using namespace controls;
static_assert(declared_as(kBmpFlapWell, kFlapSize) && declared_as(kBmpFlapHandleUp, kFlapSize) &&
              declared_as(kBmpFlapHandleFull, kFlapSize));
static_assert(declared_as(kBmpFlapMarker, kFlapMarkerSize));
static_assert(declared_as(kBmpGearWell, kGearSize) && declared_as(kBmpGearLeverUp, kGearSize) &&
              declared_as(kBmpGearLeverDown, kGearSize));
static_assert(declared_as(kBmpGearRedUnlit, kGearLightSize) && declared_as(kBmpGearGreenLit, kGearLightSize));
// Every handle stays inside the picture.
static_assert(kFlapHandleTop[3] + kFlapHandleHeight <= kFlapSize.height && kFlapHandleRight <= kFlapSize.width);
// The knob sits in the half of the gear area that moves it there.
static_assert(kGearKnobUpY - kGearKnobRadius >= kGearUpperHalf.y &&
              kGearKnobUpY + kGearKnobRadius <= kGearUpperHalf.y + kGearUpperHalf.height);
static_assert(kGearKnobDownY - kGearKnobRadius >= kGearLowerHalf.y &&
              kGearKnobDownY + kGearKnobRadius <= kGearLowerHalf.y + kGearLowerHalf.height);

constexpr art::Drawing kDrawings[] = {
    {kBmpFlapWell, draw_nothing},
    {kBmpFlapMarker, draw_flap_marker},
    {kBmpFlapHandleUp, draw_flap_handle_at<0>},
    {kBmpFlapHandle10, draw_flap_handle_at<1>},
    {kBmpFlapHandle20, draw_flap_handle_at<2>},
    {kBmpFlapHandleFull, draw_flap_handle_at<3>},
    {kBmpGearWell, draw_nothing},
    {kBmpGearLeverUp, draw_gear_up},
    {kBmpGearLeverDown, draw_gear_down},
    {kBmpGearRedUnlit, draw_red_unlit},
    {kBmpGearRedLit, draw_red_lit},
    {kBmpGearGreenUnlit, draw_green_unlit},
    {kBmpGearGreenLit, draw_green_lit},
};

}  // namespace

std::vector<art::Drawing> controls::lever_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
