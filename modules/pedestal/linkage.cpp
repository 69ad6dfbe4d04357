// The pedestal module: its gauge table, in the order the panel
// configuration and the standard routines rely on.
#include "framework/linkage.h"
#include "modules/pedestal/gauges.h"

GAUGESLINKAGE Linkage = {
    .module_id = kModuleIdentifier,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .flags = 0,
    .host_reserved = 0,
    .module_version = kModuleVersion,
    .gauge_table = {&pedestal::elevator_wheel_gauge, &pedestal::flaps_gauge, &pedestal::gear_lever_gauge,
                    &pedestal::rudder_wheel_gauge, &pedestal::cowl_flap_gauge, &pedestal::throttle_gauge,
                    &pedestal::mixture_gauge, &pedestal::propeller_gauge, nullptr},
};
