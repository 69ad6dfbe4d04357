// Where everything lies on the switch panel's gauges, in the pixels of each
// gauge's face bitmap (origin top left, y down): element positions, needle
// pivots, calibration points, click areas and the levers' travel. The
// records and the artwork both read these, so a picture and the areas and
// needles over it cannot disagree. Bitmap sizes are in bitmaps.h.
#pragma once

#include <cstdint>
#include <span>

#include "framework/gauge.h"
#include "framework/numbers/simulator.h"
#include "modules/switchpanel/bitmaps.h"

namespace switchpanel {

// The declared size of bitmap `id`; {0, 0} for an id the module does not carry.
constexpr PIXSIZE bitmap_size(uint32_t id) {
    for (const BitmapResource& b : kBitmaps) {
        if (b.id == id) return {b.width, b.height};
    }
    return {0, 0};
}

// A box covering the whole of bitmap `id` placed at `at`.
constexpr MOUSE_BOX bitmap_box(uint32_t id, PIXPOINT at = {0, 0}) {
    return {at.x, at.y, bitmap_size(id).width, bitmap_size(id).height};
}

constexpr PIXPOINT box_centre(const MOUSE_BOX& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }

// One calibration entry of a dial: the face pixel the needle points at when
// showing `value`. A dial's entries run along its scale in the order the
// needle turns clockwise.
struct ScalePoint {
    double value;
    PIXPOINT at;
};

// A needle: where its pivot sits on the face, and the pivot inside its
// bitmap (which points right, as the host turns it).
struct NeedleGeometry {
    uint32_t bitmap;
    PIXPOINT position;  // the pivot on the face
    PIXPOINT pivot;     // the pivot in the bitmap
};

// How far the needle's bitmap reaches beyond the pivot: its tip.
constexpr int32_t needle_reach(const NeedleGeometry& n) { return bitmap_size(n.bitmap).width - n.pivot.x; }

namespace layout {

// ---------------------------------------------------------------------------
// Switches

// The six rocker switches: the whole picture takes the click.
constexpr MOUSE_BOX kRockerArea = bitmap_box(kBmpRockerOn);

// The avionics master toggle; the GPS toggle shows the same pictures inside
// a larger background. Both take clicks over the same box.
constexpr MOUSE_BOX kToggleArea{0, 0, 21, 28};
constexpr PIXPOINT kGpsTogglePosition{5, 10};

// The fuel pump rocker's click box reaches beyond its 31x51 picture; the
// host clips it to the face.
constexpr MOUSE_BOX kFuelPumpArea{5, 5, 50, 80};

// Push buttons: the panel-light switch takes clicks over its whole picture,
// the spare switches over the button's quarter alone, where the button is
// drawn.
constexpr MOUSE_BOX kPanelLightArea = bitmap_box(kBmpButtonIn);
constexpr MOUSE_BOX kSpareButtonArea{0, 0, 50, 60};

// The split master switch: the ALT half (left) and the BAT half (right) side
// by side; the BAT picture overlaps the ALT picture by two columns. Each
// half has a help area and, inside it, a click area one row shorter.
// Columns 13 and 14, between the halves, and the bottom row take no click.
constexpr PIXPOINT kMasterBatPosition{12, 0};
constexpr MOUSE_BOX kMasterAltHelp{0, 0, 13, 49};
constexpr MOUSE_BOX kMasterBatHelp{15, 0, 14, 49};
constexpr MOUSE_BOX kMasterPress{0, 0, 13, 48};  // inside each half's help area

// ---------------------------------------------------------------------------
// Engine levers and primer

// Lever positions run from 0 (pulled out) to 16383 (pushed in). A click or
// drag at the top row of a lever's area sets 16383, each pixel lower 252
// less, and 0 from 66 pixels down.
using sim::kLeverFull;
constexpr int32_t kLeverStepPerPixel = 252;

// A push-pull lever: the bushing and shaft drawn at (0,0), and the knob, a
// slider moved by the lever position times its scales (pixels per unit;
// negative: up and left as the lever goes in).
struct Lever {
    uint32_t shaft;
    uint32_t knob;
    PIXPOINT knob_rest;  // the knob's place at lever position 0
    double x_scale;      // 0 where the knob moves straight up
    double y_scale;
    MOUSE_BOX area;      // where a click or drag sets the lever
};

constexpr Lever kThrottle{kBmpThrottleShaft, kBmpThrottleKnob, {0, 83}, 0.0, -0.003051944, {5, 15, 55, 70}};
constexpr Lever kMixture{kBmpMixtureShaft, kBmpMixtureKnob, {53, 77}, -0.000915583, -0.002258438, {5, 15, 60, 70}};
constexpr Lever kPropeller{kBmpPropellerShaft, kBmpPropellerKnob, {0, 55}, -0.000488311, -0.00213636, {5, 15, 55, 70}};

// How far the knob moves from position 0 to 16383, in pixels.
constexpr double travel_x(const Lever& lever) { return lever.x_scale * kLeverFull; }
constexpr double travel_y(const Lever& lever) { return lever.y_scale * kLeverFull; }

// The primer's plunger, and the area a click on it takes.
constexpr MOUSE_BOX kPrimerPlunger{10, 10, 50, 50};

// ---------------------------------------------------------------------------
// Fuel quantity and oil gauges: two dials side by side, the needle hubs
// along the bottom under a strip.

constexpr NeedleGeometry kTwinLeftNeedle{kBmpTwinNeedle, {103, 125}, {8, 5}};
constexpr NeedleGeometry kTwinRightNeedle{kBmpTwinNeedle, {299, 125}, {8, 5}};
constexpr MOUSE_BOX kTwinLeftHalf{0, 0, 200, 140};
constexpr MOUSE_BOX kTwinRightHalf{200, 0, 200, 140};

// Fuel in gallons, each tank's own dial: 0, 10, 20, 30 and full (45).
constexpr ScalePoint kFuelLeftScale[] = {
    {0, {20, 40}}, {10, {67, 40}}, {20, {103, 40}}, {30, {141, 40}}, {45, {190, 40}}};
constexpr ScalePoint kFuelRightScale[] = {
    {0, {216, 40}}, {10, {263, 40}}, {20, {298, 40}}, {30, {336, 40}}, {45, {387, 40}}};

// Oil temperature (left) in degrees Fahrenheit, oil pressure (right) in psi.
constexpr ScalePoint kOilTemperatureScale[] = {{50, {10, 28}}, {250, {180, 28}}};
constexpr ScalePoint kOilPressureScale[] = {{0, {220, 28}}, {60, {300, 28}}, {120, {380, 28}}};

// ---------------------------------------------------------------------------
// Ammeter: the needle's pivot lies low on the dial, under a cover, and its
// bitmap starts 34 pixels out from the pivot.

constexpr NeedleGeometry kAmmeterNeedle{kBmpAmmeterNeedle, {151, 209}, {-34, 11}};
// Charge current as a fraction of the host's full count (sim::kAmmeterFullCount): the dial's
// ends, 50 A discharging and 50 A charging, are -0.5 and +0.5.
constexpr ScalePoint kAmmeterScale[] = {{-0.5, {56, 109}}, {0, {150, 72}}, {0.5, {244, 110}}};
constexpr double kAmmeterAmpsPerUnit = 100;  // the dial's amperes for a value of 1

// ---------------------------------------------------------------------------
// Suction gauge, inches of mercury

constexpr NeedleGeometry kSuctionNeedle{kBmpSuctionNeedle, {147, 128}, {40, 14}};
constexpr ScalePoint kSuctionScale[] = {{2, {67, 132}}, {6, {190, 60}}, {8, {226, 133}}};

// ---------------------------------------------------------------------------
// Clock: three hands on the dial's centre, and the setting knob in the
// lower left corner, its left half turning the hours back, its right half on.

constexpr PIXPOINT kClockCentre{151, 151};
constexpr NeedleGeometry kClockHourHand{kBmpClockHourHand, kClockCentre, {11, 11}};
constexpr NeedleGeometry kClockMinuteHand{kBmpClockMinuteHand, kClockCentre, {11, 11}};
constexpr NeedleGeometry kClockSecondHand{kBmpClockSecondHand, kClockCentre, {52, 7}};
// Hours 0 to 11 and minutes or seconds 0 to 59, round the dial clockwise.
// Every table's 0 point lies 3 degrees clockwise of 12 o'clock; the hands
// are drawn turned back by as much, so they read true on the dial.
constexpr ScalePoint kClockHourScale[] = {{0, {157, 35}}, {11, {101, 51}}};
constexpr ScalePoint kClockMinuteScale[] = {{0, {157, 35}}, {59, {145, 37}}};
constexpr MOUSE_BOX kClockKnob{0, 228, 72, 72};
constexpr MOUSE_BOX kClockKnobLeft{0, 0, 36, 72};   // inside the knob
constexpr MOUSE_BOX kClockKnobRight{36, 0, 36, 72};

}  // namespace layout
}  // namespace switchpanel
