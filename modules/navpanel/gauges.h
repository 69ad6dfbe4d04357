// The navigation indicators' gauges, in the order of the module's gauge table.
#pragma once

#include "framework/linkage.h"

namespace navpanel {

extern GAUGEHDR vor1_gauge;   // "Vor1"
extern GAUGEHDR vor2_gauge;   // "Vor2"
extern GAUGEHDR clock_gauge;  // "Clock"

}  // namespace navpanel
