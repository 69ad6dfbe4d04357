// The attitude module: its gauge table. "Attitude" comes first, so the
// standard routines work on its element list.
#include "framework/linkage.h"
#include "modules/attitudepanel/gauges.h"

GAUGESLINKAGE Linkage = {
    .module_id = kModuleIdentifier,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .flags = 0,
    .host_reserved = 0,
    .module_version = kModuleVersion,
    .gauge_table = {&attitudepanel::attitude_gauge, &attitudepanel::manpress_gauge, nullptr},
};
