// The annunciator panel "Anuncios" and the low-voltage light "LowVolt".
//
// Each lamp is a one-icon element over a background that shows every lamp
// unlit: index 0 draws the lit picture, -1 draws nothing. Every lit picture
// covers the whole gauge and is see-through outside its own lamp, so all
// icons sit at (0,0).
#include "modules/mainpanel/instruments.h"

namespace mainpanel {
namespace {

// The waypoint lamp lights while the whole part of its value is this.
constexpr int32_t kWaypointArriving = 16;

// ---------------------------------------------------------------------------
// Callbacks

// A 0/1 warning: 1 lights the lamp (index 0), 0 leaves it dark (index -1).
double GAUGE_CALL minus_one_rule(ELEMENT_ICON* element) { return element->source.value.number - 1; }

// Lit exactly while 16 <= value < 17.
double GAUGE_CALL waypoint_rule(ELEMENT_ICON* element) {
    return truncate_to_int32(element->source.value.number) == kWaypointArriving ? 0 : -1;
}

// The vacuum lamp works the other way round: lit while its value is 0 (the
// product is -0, index 0), dark at 1.
double GAUGE_CALL vacuum_rule(ELEMENT_ICON* element) { return element->source.value.number * -1; }

// ---------------------------------------------------------------------------
// Records

// Every lamp goes dark without electrical power or with the avionics bus.
constexpr FAILURE_RECORD lamp_failures[] = {{kFailElectrical, 3, 0}, {kFailAvionics, 3, 0}, {0, 0, 0}};

constexpr ELEMENT_ICON lamp(GAUGEHDR* gauge, int32_t lit_bitmap, uint32_t token, IconCallback rule) {
    return icon(gauge, lit_bitmap, 1, {0, 0}, 0x7, lamp_failures, token, rule);
}

// ===========================================================================
// "Anuncios": the background and its six lamps, drawn in this order.

constinit ELEMENT_ICON cowl_flap = lamp(&annunciators_gauge, kBmpCowlFlapLit, kVarCowlFlaps, minus_one_rule);
constinit ELEMENT_ICON waypoint = lamp(&annunciators_gauge, kBmpWaypointLit, kVarGpsWaypointAlert, waypoint_rule);
constinit ELEMENT_ICON ap_gps = lamp(&annunciators_gauge, kBmpApGpsLit, kVarApMaster, minus_one_rule);
constinit ELEMENT_ICON low_fuel = lamp(&annunciators_gauge, kBmpLowFuelLit, kVarLowFuelWarning, minus_one_rule);
constinit ELEMENT_ICON vacuum = lamp(&annunciators_gauge, kBmpVacuumLit, kVarVacuumAvailable, vacuum_rule);
constinit ELEMENT_ICON door_seal = lamp(&annunciators_gauge, kBmpDoorSealLit, kVarDoorSealWarning, minus_one_rule);
ELEMENT_HEADER* panel_children[] = {&cowl_flap.header, &waypoint.header,  &ap_gps.header,    &low_fuel.header,
                                    &vacuum.header,    &door_seal.header, nullptr};
constinit ELEMENT_STATIC_IMAGE panel =
    static_image(&annunciators_gauge, kBmpAnnunciatorsUnlit, {0, 0}, 0x3, panel_children);
ELEMENT_HEADER* annunciator_elements[] = {&panel.header, nullptr};

MOUSERECT annunciator_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "LowVolt"

constinit ELEMENT_ICON low_voltage =
    lamp(&low_voltage_gauge, kBmpLowVoltageLit, kVarLowVoltageWarning, minus_one_rule);
ELEMENT_HEADER* low_voltage_children[] = {&low_voltage.header, nullptr};
constinit ELEMENT_STATIC_IMAGE low_voltage_lamp =
    static_image(&low_voltage_gauge, kBmpLowVoltageUnlit, {0, 0}, 0x3, low_voltage_children);
ELEMENT_HEADER* low_voltage_elements[] = {&low_voltage_lamp.header, nullptr};

MOUSERECT low_voltage_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR annunciators_gauge = gauge_header("Anuncios", annunciator_elements, 100, annunciator_mouse);
GAUGEHDR low_voltage_gauge = gauge_header("LowVolt", low_voltage_elements, 30, low_voltage_mouse);

}  // namespace mainpanel
