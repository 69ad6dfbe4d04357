// The compass module's gauges, in the order of the module's gauge table.
#pragma once

#include "framework/linkage.h"

namespace compasspanel {

extern GAUGEHDR cowl_flap_gauge;   // "CowlFlap"
extern GAUGEHDR compass_gauge;     // "Wiskeybmp"
extern GAUGEHDR adf_gauge;         // "Adf"

}  // namespace compasspanel
