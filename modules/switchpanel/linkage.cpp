// The switch panel module: its gauge table, in the order the panel
// configuration and the standard routines rely on.
#include "framework/linkage.h"
#include "modules/switchpanel/gauges.h"

using namespace switchpanel;

GAUGESLINKAGE Linkage = {
    .module_id = kModuleIdentifier,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .flags = 0,
    .host_reserved = 0,
    .module_version = kModuleVersion,
    .gauge_table = {&primer_gauge,         &landing_lights_gauge, &navigation_lights_gauge, &strobe_lights_gauge,
                    &pitot_heat_gauge,     &beacon_lights_gauge,  &avionics_master_gauge,   &gps_switch_gauge,
                    &taxi_lights_gauge,    &fuel_gauge,           &oil_gauge,               &throttle_gauge,
                    &mixture_gauge,        &propeller_gauge,      &panel_lights_gauge,      &master_switch_gauge,
                    &clock_gauge,          &ammeter_gauge,        &suction_gauge,           &fuel_pump_gauge,
                    &spare_switch0_gauge,  &spare_switch1_gauge,  nullptr},
};
