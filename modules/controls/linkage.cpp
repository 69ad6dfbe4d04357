// The controls module: its gauge table, in the order the panel
// configuration and the standard routines rely on.
#include "framework/linkage.h"
#include "modules/controls/gauges.h"

// Fills the record the host reads for this module: its identifier, version, and the init and
// deinit routines, plus the table of its seventeen gauges, ended by a null entry. The table lists
// the gauges in the same order as their declarations in gauges.h, with "TrimHmove" last, apart
// from the other trim gauges.
GAUGESLINKAGE Linkage = {
    .module_id = kModuleIdentifier,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .flags = 0,
    .host_reserved = 0,
    .module_version = kModuleVersion,
    .gauge_table = {&controls::elevator_wheel_gauge, &controls::elevator_trim_gauge, &controls::rudder_trim_gauge,
                    &controls::fuel_selector_gauge, &controls::toggle_yoke_gauge, &controls::toggle_yoke2_gauge,
                    &controls::toggle_f_gauge, &controls::toggle_gps_gauge, &controls::toggle_down_gauge,
                    &controls::toggle_down_close_gauge, &controls::compass_gauge, &controls::start_key_gauge,
                    &controls::flaps_gauge, &controls::gear_lever_gauge, &controls::gear_light_up_gauge,
                    &controls::gear_light_down_gauge, &controls::rudder_wheel_gauge, nullptr},
};
