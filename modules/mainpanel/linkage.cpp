// The main panel module: its gauge table, in the order the panel
// configuration and the standard routines rely on.
#include "framework/linkage.h"
#include "modules/mainpanel/gauges.h"

GAUGESLINKAGE Linkage = {
    .module_id = kModuleIdentifier,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .flags = 0,
    .host_reserved = 0,
    .module_version = kModuleVersion,
    .gauge_table = {&mainpanel::vsi_gauge, &mainpanel::asi_gauge, &mainpanel::rpm_gauge, &mainpanel::manpress2_gauge,
                    &mainpanel::altimeter_gauge, &mainpanel::toggle_open_gauge, &mainpanel::toggle_close_gauge,
                    &mainpanel::annunciators_gauge, &mainpanel::low_voltage_gauge, nullptr},
};
