// The pedestal module's gauges, in the order of the module's gauge table.
#pragma once

#include "framework/linkage.h"

namespace pedestal {

extern GAUGEHDR elevator_wheel_gauge;  // "TrimVmove"
extern GAUGEHDR flaps_gauge;           // "Flaps"
extern GAUGEHDR gear_lever_gauge;      // "GearPos"
extern GAUGEHDR rudder_wheel_gauge;    // "TrimHmove"
extern GAUGEHDR cowl_flap_gauge;       // "CowlFlap"
extern GAUGEHDR throttle_gauge;        // "Acelerador"
extern GAUGEHDR mixture_gauge;         // "Mescla"
extern GAUGEHDR propeller_gauge;       // "Paso"

}  // namespace pedestal
