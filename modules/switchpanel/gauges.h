// The switch panel's gauges, in the order of the module's gauge table.
#pragma once

#include "framework/linkage.h"

namespace switchpanel {

extern GAUGEHDR primer_gauge;              // "Primer"
extern GAUGEHDR landing_lights_gauge;      // "SWland"
extern GAUGEHDR navigation_lights_gauge;   // "SWnav"
extern GAUGEHDR strobe_lights_gauge;       // "SWstrobe"
extern GAUGEHDR pitot_heat_gauge;          // "SWpitotheat"
extern GAUGEHDR beacon_lights_gauge;       // "SWbeacon"
extern GAUGEHDR avionics_master_gauge;     // "SWavionics"
extern GAUGEHDR gps_switch_gauge;          // "SWgps"
extern GAUGEHDR taxi_lights_gauge;         // "SWtaxi"
extern GAUGEHDR fuel_gauge;                // "fuel"
extern GAUGEHDR oil_gauge;                 // "oil"
extern GAUGEHDR throttle_gauge;            // "Acelerador"
extern GAUGEHDR mixture_gauge;             // "Mescla"
extern GAUGEHDR propeller_gauge;           // "Paso"
extern GAUGEHDR panel_lights_gauge;        // "SWpanellight"
extern GAUGEHDR master_switch_gauge;       // "SWmaster"
extern GAUGEHDR clock_gauge;               // "Clock"
extern GAUGEHDR ammeter_gauge;             // "Amps"
extern GAUGEHDR suction_gauge;             // "Succion"
extern GAUGEHDR fuel_pump_gauge;           // "SWfuelp"
extern GAUGEHDR spare_switch0_gauge;       // "SWpanel0"
extern GAUGEHDR spare_switch1_gauge;       // "SWpanel1"

}  // namespace switchpanel
