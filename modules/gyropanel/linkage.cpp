// The gyro instruments module: its gauge table, in the order the panel
// configuration and the standard routines rely on.
#include "framework/linkage.h"
#include "modules/gyropanel/gauges.h"

GAUGESLINKAGE Linkage = {
    .module_id = kModuleIdentifier,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .flags = 0,
    .host_reserved = 0,
    .module_version = kModuleVersion,
    .gauge_table = {&gyropanel::adfrpm_gauge, &gyropanel::turn_gauge, &gyropanel::gyro_gauge, &gyropanel::egt_gauge,
                    &gyropanel::tempair_gauge, nullptr},
};
