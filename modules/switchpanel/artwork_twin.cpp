// The fuel quantity and oil gauges' artwork: two dials side by side in one
// black case, the needles pivoting along the bottom edge under a strip.
//
// Both gauges share the needle bar and the strip, so the faces differ only
// in their printing. Each dial's scale is printed where its calibration
// points put the needle (layout.h): the fuel dials 0, 10, 20, 30 and full
// (45 gallons), the oil temperature dial 50 to 250 degrees Fahrenheit with
// its green band, the oil pressure dial 0 to 120 psi with its green band
// between two yellow ones and red limits.
//
// The strip is a picture of its own, drawn over the needles: pure black
// above it, so only the strip shows; its shadow on the dials is printed on
// the faces.
#include <array>
#include <cmath>
#include <utility>
#include <iterator>
#include <string_view>
#include <vector>

#include "art/draw.h"
#include "modules/switchpanel/artwork_parts.h"

namespace switchpanel {
namespace {

using art::Align;
using art::Canvas;
using art::Rect;

constexpr Rect kCase{0, 0, 400, 140};
// The dials' openings in the case, one over each half.
constexpr Rect kLeftWindow{18, 6, 168, 116};
constexpr Rect kRightWindow{214, 6, 168, 116};
constexpr double kWindowCorner = 12;
// The strip over the needles' hubs, along the whole bottom edge.
constexpr Rect kStrip{0, 106, 400, 34};

static_assert(kStrip.y < layout::kTwinLeftNeedle.position.y && kStrip.y < layout::kTwinRightNeedle.position.y,
              "the strip covers the needles' hubs");

// The graduations' outer edge, from the pivot: just beyond the needles' tips.
constexpr double kScaleRadius = 100;
static_assert(needle_reach(layout::kTwinLeftNeedle) < kScaleRadius);
constexpr double kMajor = 14;
constexpr double kMinor = 8;
constexpr double kMajorWidth = 3.0;
constexpr double kMinorWidth = 1.6;
constexpr double kFigureInset = 28;
constexpr double kFigureSize = 11;
constexpr double kBand = 5;

constexpr art::DialStyle kDial{{34, 34, 36}, {26, 26, 28}, 0.02};
constexpr art::LabelStyle kPrint = art::kDialPrint;

// A dial opening: its dark face sunk into the case, the strip's shadow
// along its bottom.
void draw_window(Canvas& canvas, const Rect& window) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::rounded_rect_path(cr, window, kWindowCorner);
    cairo_clip(cr);
    const double cx = window.x + window.w / 2, cy = window.y + window.h / 2;
    art::dial_face(canvas, cx, cy, std::hypot(window.w, window.h) / 2, kDial);
    // The case's edge shades the dial under its upper and left sides.
    art::Pattern top = art::linear_pattern(0, window.y, 0, window.y + 10);
    art::stop(top.get(), 0, art::kShadowInk, 0.55);
    art::stop(top.get(), 1, art::kShadowInk, 0);
    cairo_set_source(cr, top.get());
    cairo_paint(cr);
    art::Pattern strip = art::linear_pattern(0, kStrip.y, 0, kStrip.y - 12);
    art::stop(strip.get(), 0, art::kShadowInk, 0.6);
    art::stop(strip.get(), 1, art::kShadowInk, 0);
    cairo_set_source(cr, strip.get());
    cairo_paint(cr);
}

void draw_case(Canvas& canvas) {
    art::square_case(canvas, kCase);
    draw_window(canvas, kLeftWindow);
    draw_window(canvas, kRightWindow);
}

// The name of a dial in its upper outer corner, and its unit above the hub.
void dial_titles(Canvas& canvas, const Dial& dial, const Rect& window, bool outer_left, std::string_view name,
                 std::string_view unit) {
    const double x = outer_left ? window.x + 10 : window.x + window.w - 10;
    art::engraved_label(canvas, name, x, window.y + 22, 13, outer_left ? Align::kLeft : Align::kRight, kPrint);
    art::engraved_label(canvas, unit, px(dial.pivot.x), px(dial.pivot.y) - 34, 8.5, Align::kCentre, kPrint);
}

// ---------------------------------------------------------------------------
// Fuel

void fuel_dial(Canvas& canvas, const Dial& dial) {
    dial_band(canvas, dial, 0, 3, kBand, art::kArcRed);
    dial_marks(canvas, dial, 0, 45, 5, kMinor, kMinorWidth);
    dial_marks(canvas, dial, 0, 30, 10, kMajor, kMajorWidth);
    dial_marks(canvas, dial, 45, 45, 1, kMajor, kMajorWidth);
    constexpr std::array<std::string_view, 4> kFigures{"0", "10", "20", "30"};
    for (size_t i = 0; i < kFigures.size(); ++i) {
        dial_figure(canvas, dial, 10.0 * static_cast<double>(i), kFigures[i], kFigureInset, kFigureSize);
    }
    dial_figure(canvas, dial, 45, "F", kFigureInset, kFigureSize);
}

void draw_fuel_face(Canvas& canvas) {
    draw_case(canvas);
    const Dial left{layout::kFuelLeftScale, layout::kTwinLeftNeedle.position, kScaleRadius};
    const Dial right{layout::kFuelRightScale, layout::kTwinRightNeedle.position, kScaleRadius};
    fuel_dial(canvas, left);
    fuel_dial(canvas, right);
    dial_titles(canvas, left, kLeftWindow, true, "L", "FUEL  GAL");
    dial_titles(canvas, right, kRightWindow, false, "R", "FUEL  GAL");
}

// ---------------------------------------------------------------------------
// Oil: temperature at the left, pressure at the right

void draw_oil_face(Canvas& canvas) {
    draw_case(canvas);
    const Dial temperature{layout::kOilTemperatureScale, layout::kTwinLeftNeedle.position, kScaleRadius};
    dial_band(canvas, temperature, 100, 245, kBand, art::kArcGreen);
    dial_marks(canvas, temperature, 50, 250, 10, kMinor, kMinorWidth);
    dial_marks(canvas, temperature, 50, 250, 50, kMajor, kMajorWidth);
    dial_marks(canvas, temperature, 245, 245, 1, kMajor + 2, kMajorWidth, art::kArcRed);
    for (const auto& [value, text] : {std::pair{100.0, "100"}, std::pair{150.0, "150"}, std::pair{200.0, "200"},
                                      std::pair{250.0, "250"}}) {
        // The temperature scale is short: smaller figures, further in.
        dial_figure(canvas, temperature, value, text, kFigureInset + 3, kFigureSize * 0.8);
    }
    dial_titles(canvas, temperature, kLeftWindow, true, "OIL", "TEMP  \xC2\xB0" "F");

    const Dial pressure{layout::kOilPressureScale, layout::kTwinRightNeedle.position, kScaleRadius};
    dial_band(canvas, pressure, 25, 60, kBand, art::kArcYellow);
    dial_band(canvas, pressure, 60, 90, kBand, art::kArcGreen);
    dial_band(canvas, pressure, 90, 100, kBand, art::kArcYellow);
    dial_marks(canvas, pressure, 0, 120, 10, kMinor, kMinorWidth);
    dial_marks(canvas, pressure, 0, 120, 30, kMajor, kMajorWidth);
    dial_marks(canvas, pressure, 25, 25, 1, kMajor + 2, kMajorWidth, art::kArcRed);
    dial_marks(canvas, pressure, 100, 100, 1, kMajor + 2, kMajorWidth, art::kArcRed);
    for (const auto& [value, text] : {std::pair{0.0, "0"}, std::pair{30.0, "30"}, std::pair{60.0, "60"},
                                      std::pair{90.0, "90"}, std::pair{120.0, "120"}}) {
        dial_figure(canvas, pressure, value, text, kFigureInset, kFigureSize);
    }
    dial_titles(canvas, pressure, kRightWindow, false, "OIL", "PRESS  PSI");
}

// ---------------------------------------------------------------------------
// The needle bar and the strip

void draw_needle(Canvas& canvas) {
    const NeedleGeometry& n = layout::kTwinLeftNeedle;
    const double reach = needle_reach(n) - 2;
    const art::NeedleStyle style{art::NeedleShape::kTapered, {242, 242, 236}, {242, 242, 236}, 4.6,
                                 (px(n.pivot.x) - 1) / reach, 0, 0};
    art::needle(canvas, px(n.pivot.x), px(n.pivot.y), reach, style);
}

void draw_strip(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    // Only the strip: the case's rounded lower corners bound it.
    art::rounded_rect_path(cr, kCase, art::kBlackCase.face.corner_radius);
    cairo_clip(cr);
    art::panel_face(canvas, kStrip, {{44, 44, 46}, {28, 28, 30}, 0.0, 1.6, 0.28, 0.6, 0.03, 1.0});
    const double cy = kStrip.y + kStrip.h / 2;
    for (const double x : {14.0, kCase.w / 2, kCase.w - 14}) art::screw(canvas, x, cy, 5, 20 + x / 9, art::kBlackScrew);
}

constexpr art::Drawing kDrawings[] = {
    {kBmpFuelFace, draw_fuel_face},
    {kBmpOilFace, draw_oil_face},
    {kBmpTwinNeedle, draw_needle},
    {kBmpTwinHubStrip, draw_strip},
};

}  // namespace

std::vector<art::Drawing> twin_gauge_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace switchpanel
