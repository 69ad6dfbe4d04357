// The gyro instruments' gauges, in the order of the module's gauge table.
#pragma once

#include "framework/linkage.h"

namespace gyropanel {

extern GAUGEHDR adfrpm_gauge;   // "Adfrpm"
extern GAUGEHDR turn_gauge;     // "Turn"
extern GAUGEHDR gyro_gauge;     // "Gyro"
extern GAUGEHDR egt_gauge;      // "Egt"
extern GAUGEHDR tempair_gauge;  // "TempAir"

}  // namespace gyropanel
