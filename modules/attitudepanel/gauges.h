// The attitude module's gauges, in the order of the module's gauge table.
#pragma once

#include "framework/linkage.h"

namespace attitudepanel {

extern GAUGEHDR attitude_gauge;  // "Attitude"
extern GAUGEHDR manpress_gauge;  // "ManPress"

}  // namespace attitudepanel
