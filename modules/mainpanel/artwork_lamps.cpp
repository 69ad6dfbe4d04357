// The annunciator panel "Anuncios" and the low-voltage light "LowVolt".
//
// The annunciator panel: six lamps in two rows of three on one plate, all
// unlit on the background; each lit picture is the whole plate's size, pure
// black (see-through) everywhere but its own lamp, so every lamp's icon sits
// at (0,0) over the background. The low-voltage light is one red lamp in its
// bezel, and its lit lens with black round it.
#include <iterator>
#include <string_view>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/mainpanel/artwork_parts.h"
#include "modules/mainpanel/bitmaps.h"
#include "modules/mainpanel/layout.h"
#include "modules/shared/flight_instruments/instrument_art.h"

namespace {

namespace lay = mainpanel::layout::annunciators;
using art::LampColour;

struct Lamp {
    uint32_t lit_bitmap;
    MOUSE_BOX box;
    std::string_view legend;
    LampColour colour;
};

constexpr Lamp kLamps[] = {
    {mainpanel::kBmpApGpsLit, lay::kApGps, "AP/GPS", LampColour::kGreen},
    {mainpanel::kBmpLowFuelLit, lay::kLowFuel, "LOW\nFUEL", LampColour::kRed},
    {mainpanel::kBmpVacuumLit, lay::kVacuum, "VAC", LampColour::kRed},
    {mainpanel::kBmpDoorSealLit, lay::kDoorSeal, "DOOR\nSEAL", LampColour::kAmber},
    {mainpanel::kBmpWaypointLit, lay::kWaypoint, "WPT", LampColour::kAmber},
    {mainpanel::kBmpCowlFlapLit, lay::kCowlFlap, "COWL\nFLAP", LampColour::kAmber},
};
constexpr double kLegendSize = 7.5;
constexpr art::AnnunciatorStyle kTile{art::kSatinBlack, 2.0, "DejaVu Sans Condensed", true};

void draw_tile(art::Canvas& canvas, const Lamp& lamp, bool lit) {
    art::annunciator(canvas, instrument_art::rect(lamp.box), lamp.legend, kLegendSize, lamp.colour, lit, kTile);
}

void draw_panel(art::Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    art::panel_face(canvas, {0, 0, w, h}, {{40, 40, 42}, {28, 28, 30}, 3.0, 1.2, 0.2, 0.55, 0.02, 1.0});
    for (const Lamp& lamp : kLamps) draw_tile(canvas, lamp, false);
}

template <size_t I>
void draw_lit(art::Canvas& canvas) {
    draw_tile(canvas, kLamps[I], true);
}

// The low-voltage lamp: a red tile in a small black bezel.
constexpr double kLowVoltageBezel = 2.0;
constexpr std::string_view kLowVoltageLegend = "LOW\nVOLTS";

art::Rect low_voltage_lens(const art::Canvas& canvas) {
    return art::inset({0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())},
                      kLowVoltageBezel);
}

void draw_low_voltage(art::Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    art::panel_face(canvas, {0, 0, w, h}, {{44, 44, 46}, {28, 28, 30}, 3.0, 1.0, 0.25, 0.55, 0.0, 1.0});
    art::annunciator(canvas, low_voltage_lens(canvas), kLowVoltageLegend, 6, LampColour::kRed, false, kTile);
}

void draw_low_voltage_lit(art::Canvas& canvas) {
    art::annunciator(canvas, low_voltage_lens(canvas), kLowVoltageLegend, 6, LampColour::kRed, true, kTile);
}

static_assert(lay::kPanel.width == 122 && lay::kPanel.height == 64);

constexpr art::Drawing kDrawings[] = {
    {mainpanel::kBmpAnnunciatorsUnlit, draw_panel},
    {kLamps[0].lit_bitmap, draw_lit<0>},
    {kLamps[1].lit_bitmap, draw_lit<1>},
    {kLamps[2].lit_bitmap, draw_lit<2>},
    {kLamps[3].lit_bitmap, draw_lit<3>},
    {kLamps[4].lit_bitmap, draw_lit<4>},
    {kLamps[5].lit_bitmap, draw_lit<5>},
    {mainpanel::kBmpLowVoltageUnlit, draw_low_voltage},
    {mainpanel::kBmpLowVoltageLit, draw_low_voltage_lit},
};

}  // namespace

std::vector<art::Drawing> mainpanel::lamp_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
