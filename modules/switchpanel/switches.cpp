// The electrical switches: landing, navigation, strobe, beacon and taxi
// lights, pitot heat, the avionics master, the GPS switch, the fuel pump and
// the panel lights, the split master switch, and two spare switches.
//
// A system's switch keeps nothing of its own: its picture shows the host
// variable of the system it works, and a click sends the host's event for
// that system; the picture follows when the host has changed the variable.
// The spare switches work no system: each keeps its position here.
#include "modules/switchpanel/switchpanel.h"

namespace switchpanel {
namespace {

// ---------------------------------------------------------------------------
// Module-level state: the spare switches' positions, 0 or 1, shared by every
// copy of the same switch on the panel.

int8_t panel0_switch = 0;
int8_t panel1_switch = 0;

// ---------------------------------------------------------------------------
// Callbacks

// The switch's position is its picture: 0 off, 1 on.
double GAUGE_CALL panel0_position(ELEMENT_ICON*) { return panel0_switch; }
double GAUGE_CALL panel1_position(ELEMENT_ICON*) { return panel1_switch; }

// A click throws the switch the other way, wherever it lands; the host hears nothing.
int32_t GAUGE_CALL panel0_click(int32_t, int32_t, uint32_t) {
    panel0_switch = static_cast<int8_t>(1 - panel0_switch);
    return 0;
}
int32_t GAUGE_CALL panel1_click(int32_t, int32_t, uint32_t) {
    panel1_switch = static_cast<int8_t>(1 - panel1_switch);
    return 0;
}

// ---------------------------------------------------------------------------
// The switch pattern: a background, the switch's two pictures (off, on) over
// it, a help area over the whole gauge and one click area.

struct Switch {
    int32_t background;
    int32_t pictures;      // the off picture; the on picture follows it
    PIXPOINT picture_at;
    uint32_t token;        // the system's variable, or 0 for a spare switch
    MOUSE_BOX area;
    uint32_t help;
    uint32_t event;        // what a click sends, or 0 where a handler acts
    IconCallback position = nullptr;
    MouseHandler click = nullptr;
};

struct SwitchRecords {
    ELEMENT_ICON picture;
    ELEMENT_HEADER* background_children[2];
    ELEMENT_STATIC_IMAGE background;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[4];
};

// One switch's records, built in place: `r` is the object being initialised.
constexpr SwitchRecords switch_records(SwitchRecords& r, GAUGEHDR* gauge, const Switch& s) {
    return SwitchRecords{
        .picture = icon(gauge, s.pictures, 2, s.picture_at, 0x3, nullptr, s.token, s.position),
        .background_children = {&r.picture.header, nullptr},
        .background = static_image(gauge, s.background, {0, 0}, 0x1, r.background_children),
        .elements = {&r.background.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, s.help),
                s.click != nullptr ? mouse_handler(s.area, kCursorHand, kClick, s.click)
                                   : mouse_event(s.area, kCursorHand, kClick, s.event),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

// The black rocker of the lights and the pitot heat.
constexpr Switch rocker(uint32_t token, uint32_t help, uint32_t event) {
    return {kBmpRockerBackground, kBmpRockerOff, {0, 0}, token, layout::kRockerArea, help, event};
}

constexpr Switch kLandingLights = rocker(kVarLandingLights, kHelpLandingLights, kEventLandingLights);
constexpr Switch kNavigationLights = rocker(kVarNavigationLights, kHelpNavigationLights, kEventNavigationLights);
constexpr Switch kStrobeLights = rocker(kVarStrobeLights, kHelpStrobeLights, kEventStrobeLights);
constexpr Switch kPitotHeat = rocker(kVarPitotHeat, kHelpPitotHeat, kEventPitotHeat);
constexpr Switch kBeaconLights = rocker(kVarBeaconLights, kHelpBeaconLights, kEventBeaconLights);
constexpr Switch kTaxiLights = rocker(kVarTaxiLights, kHelpTaxiLights, kEventTaxiLights);

constexpr Switch kAvionicsMaster{kBmpToggleBackground, kBmpToggleDown,  {0, 0},           kVarAvionicsMaster,
                                 layout::kToggleArea,  kHelpAvionicsMaster, kEventAvionicsMaster};
// The GPS switch shows the avionics toggle's pictures the other way round:
// its lever is up while the switch is off (the course indicator on the NAV
// receiver) and down while the GPS drives it.
constexpr Switch kGpsSwitch{kBmpGpsBackground,   kBmpGpsToggleUp, layout::kGpsTogglePosition, kVarGpsSwitch,
                            layout::kToggleArea, kHelpGpsSwitch,  kEventGpsSwitch};
constexpr Switch kFuelPump{kBmpFuelPumpBackground, kBmpFuelPumpOff, {0, 0}, kVarFuelPump, layout::kFuelPumpArea,
                           kHelpFuelPump,          kEventFuelPump};
constexpr Switch kPanelLights{kBmpButtonBackground,    kBmpButtonOut,    {0, 0}, kVarPanelLights,
                              layout::kPanelLightArea, kHelpPanelLights, kEventPanelLights};

constexpr Switch spare(IconCallback position, MouseHandler click) {
    return {kBmpButtonBackground, kBmpButtonOut, {0, 0}, 0, layout::kSpareButtonArea, 0, 0, position, click};
}

constinit SwitchRecords landing_lights = switch_records(landing_lights, &landing_lights_gauge, kLandingLights);
constinit SwitchRecords navigation_lights =
    switch_records(navigation_lights, &navigation_lights_gauge, kNavigationLights);
constinit SwitchRecords strobe_lights = switch_records(strobe_lights, &strobe_lights_gauge, kStrobeLights);
constinit SwitchRecords pitot_heat = switch_records(pitot_heat, &pitot_heat_gauge, kPitotHeat);
constinit SwitchRecords beacon_lights = switch_records(beacon_lights, &beacon_lights_gauge, kBeaconLights);
constinit SwitchRecords taxi_lights = switch_records(taxi_lights, &taxi_lights_gauge, kTaxiLights);
constinit SwitchRecords avionics_master = switch_records(avionics_master, &avionics_master_gauge, kAvionicsMaster);
constinit SwitchRecords gps_switch = switch_records(gps_switch, &gps_switch_gauge, kGpsSwitch);
constinit SwitchRecords fuel_pump = switch_records(fuel_pump, &fuel_pump_gauge, kFuelPump);
constinit SwitchRecords panel_lights = switch_records(panel_lights, &panel_lights_gauge, kPanelLights);
constinit SwitchRecords spare_switch0 =
    switch_records(spare_switch0, &spare_switch0_gauge, spare(panel0_position, panel0_click));
constinit SwitchRecords spare_switch1 =
    switch_records(spare_switch1, &spare_switch1_gauge, spare(panel1_position, panel1_click));

// ---------------------------------------------------------------------------
// "SWmaster": two rocker halves, each a switch of its own: ALT (the
// alternator field) at the left, BAT (the battery) at the right.

ELEMENT_ICON master_alternator =
    icon(&master_switch_gauge, kBmpMasterAltOff, 2, {0, 0}, 0x3, nullptr, kVarAlternatorMaster, nullptr);
ELEMENT_ICON master_battery = icon(&master_switch_gauge, kBmpMasterBatOff, 2, layout::kMasterBatPosition, 0x3,
                                   nullptr, kVarBatteryMaster, nullptr);
ELEMENT_HEADER* master_children[] = {&master_alternator.header, &master_battery.header, nullptr};
ELEMENT_STATIC_IMAGE master_face = static_image(&master_switch_gauge, kBmpMaster, {0, 0}, 0x1, master_children);
ELEMENT_HEADER* master_elements[] = {&master_face.header, nullptr};

MOUSERECT master_mouse[] = {
    mouse_parent({0, 0, 0, 0}, 0),
    mouse_parent(layout::kMasterAltHelp, kHelpAlternatorMaster),
    mouse_event(layout::kMasterPress, kCursorHand, kClick, kEventAlternatorMaster),
    mouse_end_parent(),
    mouse_parent(layout::kMasterBatHelp, kHelpBatteryMaster),
    mouse_event(layout::kMasterPress, kCursorHand, kClick, kEventBatteryMaster),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR landing_lights_gauge = gauge_header("SWland", landing_lights.elements, 30, landing_lights.mouse);
GAUGEHDR navigation_lights_gauge = gauge_header("SWnav", navigation_lights.elements, 30, navigation_lights.mouse);
GAUGEHDR strobe_lights_gauge = gauge_header("SWstrobe", strobe_lights.elements, 30, strobe_lights.mouse);
GAUGEHDR pitot_heat_gauge = gauge_header("SWpitotheat", pitot_heat.elements, 30, pitot_heat.mouse);
GAUGEHDR beacon_lights_gauge = gauge_header("SWbeacon", beacon_lights.elements, 30, beacon_lights.mouse);
GAUGEHDR avionics_master_gauge = gauge_header("SWavionics", avionics_master.elements, 20, avionics_master.mouse);
GAUGEHDR gps_switch_gauge = gauge_header("SWgps", gps_switch.elements, 20, gps_switch.mouse);
GAUGEHDR taxi_lights_gauge = gauge_header("SWtaxi", taxi_lights.elements, 30, taxi_lights.mouse);
GAUGEHDR panel_lights_gauge = gauge_header("SWpanellight", panel_lights.elements, 70, panel_lights.mouse);
GAUGEHDR master_switch_gauge = gauge_header("SWmaster", master_elements, 30, master_mouse);
GAUGEHDR fuel_pump_gauge = gauge_header("SWfuelp", fuel_pump.elements, 30, fuel_pump.mouse);
GAUGEHDR spare_switch0_gauge = gauge_header("SWpanel0", spare_switch0.elements, 70, spare_switch0.mouse);
GAUGEHDR spare_switch1_gauge = gauge_header("SWpanel1", spare_switch1.elements, 70, spare_switch1.mouse);

}  // namespace switchpanel
