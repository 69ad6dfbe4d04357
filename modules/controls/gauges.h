// The controls module's gauges, in the order of the module's gauge table.
#pragma once

#include "framework/linkage.h"

namespace controls {

extern GAUGEHDR elevator_wheel_gauge;      // "TrimVmove"
extern GAUGEHDR elevator_trim_gauge;       // "ElevadorTrim"
extern GAUGEHDR rudder_trim_gauge;         // "RudderTrim"
extern GAUGEHDR fuel_selector_gauge;       // "FuelSelector"
extern GAUGEHDR toggle_yoke_gauge;         // "ToggleYoke"
extern GAUGEHDR toggle_yoke2_gauge;        // "ToggleYoke2"
extern GAUGEHDR toggle_f_gauge;            // "ToggleF"
extern GAUGEHDR toggle_gps_gauge;          // "ToggleGPS"
extern GAUGEHDR toggle_down_gauge;         // "ToggleDown"
extern GAUGEHDR toggle_down_close_gauge;   // "ToggleDownClose"
extern GAUGEHDR compass_gauge;             // "Wiskey"
extern GAUGEHDR start_key_gauge;           // "start"
extern GAUGEHDR flaps_gauge;               // "Flaps"
extern GAUGEHDR gear_lever_gauge;          // "GearPos"
extern GAUGEHDR gear_light_up_gauge;       // "GearLightUp"
extern GAUGEHDR gear_light_down_gauge;     // "GearLightDown"
extern GAUGEHDR rudder_wheel_gauge;        // "TrimHmove"

}  // namespace controls
