// The main panel (window 0): the panel as the pilot sees it from the left
// seat. Under the windscreen (see-through) the glareshield, with the
// whiskey compass on its bracket; below it the painted panel, with
// sub-panels for the flight instruments, the radio rack, the engine
// instruments and the switches; the slots and scales that the controls'
// see-through wells lie over (gear lever, flap lever and its scale, cowl
// flap lever); the legends of every switch and control; placards, screws,
// and the control column's bushing.
#include <string>

#include "aircraft/demo/art/controls_parts.h"
#include "aircraft/demo/art/main_panel.h"
#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
#include "framework/numbers/windows.h"
#include "modules/switchpanel/layout.h"

namespace demo {
namespace {

using art::Align;
using art::Rect;
constexpr uint32_t kMain = sim::kWindowMainPanel;
namespace sp = switchpanel::layout;

// The switch row's legends, under each switch.
struct SwitchLegend {
    const char* gauge;
    const char* text;
};
constexpr SwitchLegend kSwitchLegends[] = {
    {"Switchpanel!SWmaster", "ALT  BAT"},   {"Switchpanel!SWfuelp", "FUEL\nPUMP"},
    {"Switchpanel!SWbeacon", "BEACON"},     {"Switchpanel!SWland", "LAND"},
    {"Switchpanel!SWtaxi", "TAXI"},         {"Switchpanel!SWnav", "NAV"},
    {"Switchpanel!SWstrobe", "STROBE"},     {"Switchpanel!SWpitotheat", "PITOT\nHEAT"},
    {"Switchpanel!SWavionics", "AVIONICS"}, {"Switchpanel!SWgps", "GPS\nNAV"},
};

void switch_legends(const Panel& panel, Painting& p) {
    for (const SwitchLegend& s : kSwitchLegends) {
        const Placed g = panel.gauge(kMain, s.gauge);
        legend_lines(p, s.text, g.x + g.w / 2, g.y + g.h + 13, 10.5);
    }
    // The master switch's name over it, the lights' over their group.
    const Placed master = panel.gauge(kMain, "Switchpanel!SWmaster");
    p.legend("MASTER", master.x + master.w / 2, master.y - 8, 10.5, Align::kCentre, kPanelLegend);
    const Placed beacon = panel.gauge(kMain, "Switchpanel!SWbeacon");
    const Placed strobe = panel.gauge(kMain, "Switchpanel!SWstrobe");
    bracket_legend(p, "LIGHTS", beacon.x + 6, strobe.x + strobe.w - 6, beacon.y - 10);
    const Placed avionics = panel.gauge(kMain, "Switchpanel!SWavionics");
    p.legend("OFF FOR START", avionics.x + avionics.w / 2, avionics.y - 10, 8, Align::kCentre, kPanelLegend);
    // The panel light buttons: their names under the buttons.
    const char* const buttons[][2] = {{"Switchpanel!SWpanellight", "PANEL"},
                                      {"Switchpanel!SWpanel0", "SPARE"},
                                      {"Switchpanel!SWpanel1", "SPARE"}};
    for (const auto& b : buttons) {
        const Placed g = panel.gauge(kMain, b[0]);
        const Rect area = g.rect(sp::kSpareButtonArea);
        p.legend(b[1], area.x + area.w / 2, area.y + area.h + 12, 10.5, Align::kCentre, kPanelLegend);
    }
    const Placed light = panel.gauge(kMain, "Switchpanel!SWpanellight");
    const Placed spare = panel.gauge(kMain, "Switchpanel!SWpanel1");
    const Rect left = light.rect(sp::kSpareButtonArea), right = spare.rect(sp::kSpareButtonArea);
    bracket_legend(p, "LIGHTING", left.x + 2, right.x + right.w - 2, light.y - 4);
}

// Engine controls: their names and which way is more.
void engine_control_legends(const Panel& panel, Painting& p) {
    struct Lever {
        const char* gauge;
        const sp::Lever& lever;
        const char* name;
        const char* more;
    };
    const Lever levers[] = {{"Switchpanel!Acelerador", sp::kThrottle, "THROTTLE", "PUSH OPEN"},
                            {"Switchpanel!Paso", sp::kPropeller, "PROP", "PUSH INCR RPM"},
                            {"Switchpanel!Mescla", sp::kMixture, "MIXTURE", "PUSH RICH"}};
    for (const Lever& l : levers) {
        const Placed g = panel.gauge(kMain, l.gauge);
        // Over the bushing: where the knob's middle comes to rest pushed fully in.
        const double x = l.lever.knob_rest.x + sp::travel_x(l.lever) + switchpanel::bitmap_size(l.lever.knob).width / 2.0;
        const double cx = g.at(x, 0).x;
        p.legend(l.name, cx, g.y - 4, 10.5, Align::kCentre, kPanelLegend);
        p.legend(l.more, cx, g.y + 10, 8.5, Align::kCentre, kPanelLegend);
    }
}

// Placards in the free space under the vertical speed indicator.
void placards(const Panel& panel, Painting& p) {
    const Placed vsi = panel.gauge(kMain, "Mainpanel!Vsi");
    const Placed adf = panel.gauge(kMain, "Compasspanel!Adf");
    const double x = vsi.x + 6, right = adf.x - 14, w = right - x;
    double y = vsi.y + vsi.h + 26;
    p.placard({x, y, w, 40}, "MANEUVERING SPEED\n129 MPH IAS", 11.5);
    y += 52;
    p.placard({x, y, w, 66},
              "THIS AIRPLANE MUST BE OPERATED\nIN THE NORMAL CATEGORY IN\nCOMPLIANCE WITH THE OPERATING\n"
              "LIMITATIONS IN THE FLIGHT MANUAL",
              8.2);
    y += 78;
    p.placard({x, y, w, 30}, "NO ACROBATIC MANEUVERS\nINCLUDING SPINS APPROVED", 8.2);
    y += 42;
    p.placard({x, y, w, 30}, "DEMAND VACUUM 4.5 - 5.5 IN HG\nAT CRUISE POWER", 8.2);
    // The type's name plate at the panel's right end.
    const Placed oil = panel.gauge(kMain, "Switchpanel!oil");
    p.placard({oil.x + oil.w - 150, 196, 150, 44}, "SKYLARK 260RG\nSERIAL 28-7918040", 9.5, art::kWhitePlacard);
}

// Hints where the panel's invisible spots lie, engraved as on the real panel's
// access flaps.
void spot_legends(const Panel& panel, Painting& p) {
    const Placed down = panel.gauge(kMain, "Controls!ToggleDown");
    lit_arrow(p, down.x + down.w / 2, down.y + down.h / 2, 12, art::Direction::kDown);
    p.legend("TRIM", down.x + down.w + 6, down.y + down.h / 2 + 4, 10.5, Align::kLeft, kPanelLegend);
    const Placed fuel = panel.gauge(kMain, "Controls!ToggleF");
    p.placard(art::inset(fuel.box(), 2), "FUEL\nSEL", 9);
}

}  // namespace

void paint_main_panel(const Panel& panel, Painting& p) {
    const double w = p.width(), h = p.height();
    art::Canvas& c = p.day();
    // The panel's sheet metal under the glareshield, its lower edge rolled.
    art::panel_face(c, {0, kGlareshieldLip - 10, w, h - kGlareshieldLip + 10}, kPanelPaint);
    panel_bottom_edge(p, h);

    // Sub-panels: flight instruments, engine instruments, switches; the rack.
    sub_panel(p,
              around(panel, kMain,
                     {"Switchpanel!Clock", "Switchpanel!Amps", "Mainpanel!Asi", "Navpanel!Vor1", "Compasspanel!Adf",
                      "Mainpanel!Anuncios", "Navpanel!Clock"},
                     16),
              130);
    sub_panel(p, around(panel, kMain, {"Attitudepanel!ManPress", "Mainpanel!Rpm", "Switchpanel!oil"}, 14), 130);
    sub_panel(p,
              around(panel, kMain, {"Controls!start", "Switchpanel!SWmaster", "Switchpanel!SWpanel1",
                                    "Switchpanel!Primer"},
                     22),
              150);
    radio_rack(p, around(panel, kMain, {"Radios!AudioPanel", "Radios!RadioComNav1", "Radios!RadioAP"}, 6));

    // Every gauge casts its face's shadow on the panel behind it.
    for (const Placed& g : panel.gauges(kMain)) face_shadow(c, g, panel.face(g.gauge));

    // What the controls' see-through wells lie over.
    gear_lever_slot(p, panel.gauge(kMain, "Controls!GearPos"));
    flap_lever_slot(p, panel.gauge(kMain, "Controls!Flaps"));
    cowl_flap_slot(p, panel.gauge(kMain, "Compasspanel!CowlFlap"));
    column_bushing(p, panel.gauge(kMain, "Controls!ToggleYoke"));

    switch_legends(panel, p);
    engine_control_legends(panel, p);
    placards(panel, p);
    spot_legends(panel, p);
    const Placed up = panel.gauge(kMain, "Controls!GearLightUp");
    p.legend("GEAR", up.x + up.w / 2, up.y - 6, 10.5, Align::kCentre, kPanelLegend);

    glareshield(p, kGlareshieldTop, kGlareshieldLip);
    compass_on_bracket(p, panel.gauge(kMain, "Controls!Wiskey"), kGlareshieldTop);
    // The view spot on the glareshield.
    const Rect view = panel.gauge(kMain, "Mainpanel!ToggleOpen").box();
    p.legend("VIEW", view.x + view.w / 2, view.y + view.h / 2 + 4, 10, Align::kCentre, kPanelLegend);

    // At night a light over the switch row, and one over the engine controls.
    const Placed master = panel.gauge(kMain, "Switchpanel!SWmaster");
    p.flood({master.x + 300, master.y + 20, 520, 220, 0.6});
    const Placed throttle = panel.gauge(kMain, "Switchpanel!Acelerador");
    p.flood({throttle.x + 200, throttle.y + 60, 420, 240, 0.5});
}

}  // namespace demo
