// The main panel's gauges, in the order of the module's gauge table.
#pragma once

#include "framework/linkage.h"

namespace mainpanel {

extern GAUGEHDR vsi_gauge;           // "Vsi"
extern GAUGEHDR asi_gauge;           // "Asi"
extern GAUGEHDR rpm_gauge;           // "Rpm"
extern GAUGEHDR manpress2_gauge;     // "ManPress2"
extern GAUGEHDR altimeter_gauge;     // "Altimetro"
extern GAUGEHDR toggle_open_gauge;   // "ToggleOpen"
extern GAUGEHDR toggle_close_gauge;  // "ToggleClose"
extern GAUGEHDR annunciators_gauge;  // "Anuncios"
extern GAUGEHDR low_voltage_gauge;   // "LowVolt"

}  // namespace mainpanel
