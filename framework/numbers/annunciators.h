// Host numbers of the annunciator lamps that belong to no other system here.
//
// The annunciator panel's other lamps read their system's own variables:
//   AP/GPS (green)      autopilot engaged       autopilot.h
//   LOW FUEL (red)      kVarLowFuelWarning      fuel.h
//   VAC (red)           kVarVacuumAvailable     flight.h (lit at 0)
//   WPT (amber)         kVarGpsWaypointAlert    navigation.h
//   COWL FLAP (amber)   kVarCowlFlaps           engine.h (lit at 1.0, open)
//   LOW VOLTAGE (red)   kVarLowVoltageWarning   electrical.h
#pragma once

#include <cstdint>

namespace sim {

// Cabin door seal: 1 lights the amber DOOR SEAL lamp (the door is not sealed),
// 0 leaves it dark. Read as a 64-bit float.
constexpr uint32_t kVarDoorSealWarning = 868;

}  // namespace sim
