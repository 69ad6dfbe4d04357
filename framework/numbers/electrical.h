// Host numbers of the electrical system: the split master switch, bus voltage,
// ammeter and low-voltage warning, the avionics master, and the switches of
// everything electric the pilot turns on: lights, pitot heat.
// (The fuel pump switch is in fuel.h, the GPS switch in navigation.h.)
// "Read as": how a gauge takes the value out of its variable record.
#pragma once

#include <cstdint>

namespace sim {

// -- variables -----------------------------------------------------------------

// Split master switch, 0 off, 1 on: the alternator field (left, ALT half) and
// the battery (right, BAT half). The halves are interlocked as on the real
// rocker: ALT cannot be on with BAT off. Read as 64-bit floats (icon states).
constexpr uint32_t kVarAlternatorMaster = 363;
constexpr uint32_t kVarBatteryMaster = 364;
// Main bus voltage, volts; shown in the upper window of the digital clock.
// Read as a 64-bit float.
constexpr uint32_t kVarBusVoltage = 336;
// Ammeter, battery charge current in units of 1/655.35 ampere: the full
// count below is 100 A, so the dial's +50 A end is 32767.5. Positive is
// charging. Read as a 64-bit float.
constexpr uint32_t kVarAmmeter = 352;
// The ammeter variable's count for 100 amperes, and so its units per ampere.
constexpr double kAmmeterFullCount = 65535;
constexpr double kAmmeterUnitsPerAmpere = kAmmeterFullCount / 100;
// Low-voltage warning: 1 lights the red LOW VOLTAGE lamp, 0 leaves it dark.
// Read as a 64-bit float.
constexpr uint32_t kVarLowVoltageWarning = 382;
// Avionics master switch, 0 off, 1 on. Read as a 64-bit float (icon state).
constexpr uint32_t kVarAvionicsMaster = 740;

// Light and pitot heat switches, 0 off, 1 on. Read as 64-bit floats (each
// switch's icon shows the value as its state).
constexpr uint32_t kVarPanelLights = 10;
constexpr uint32_t kVarStrobeLights = 11;
constexpr uint32_t kVarPitotHeat = 13;
constexpr uint32_t kVarLandingLights = 14;
constexpr uint32_t kVarBeaconLights = 368;
constexpr uint32_t kVarTaxiLights = 369;
constexpr uint32_t kVarNavigationLights = 619;

// -- key events ------------------------------------------------------------------

// Master switch halves on/off.
constexpr uint32_t kEventAlternatorMaster = 66242;
constexpr uint32_t kEventBatteryMaster = 66241;
constexpr uint32_t kEventAvionicsMaster = 66293;
// The voltmeter window's buttons: the alternator's voltage regulator set
// 0.1 V up / down.
constexpr uint32_t kEventBusVoltageInc = 65789;
constexpr uint32_t kEventBusVoltageDec = 65790;
// Light and pitot heat switches on/off.
constexpr uint32_t kEventPanelLights = 65750;
constexpr uint32_t kEventStrobeLights = 65560;
constexpr uint32_t kEventPitotHeat = 65858;
constexpr uint32_t kEventLandingLights = 65751;
constexpr uint32_t kEventBeaconLights = 66239;
constexpr uint32_t kEventTaxiLights = 66240;
constexpr uint32_t kEventNavigationLights = 66379;

// -- help ids ----------------------------------------------------------------------

constexpr uint32_t kHelpAlternatorMaster = 43780;
constexpr uint32_t kHelpBatteryMaster = 43795;
constexpr uint32_t kHelpVoltmeter = 43872;
constexpr uint32_t kHelpAvionicsMaster = 43791;
constexpr uint32_t kHelpPanelLights = 43840;
constexpr uint32_t kHelpStrobeLights = 43842;
constexpr uint32_t kHelpPitotHeat = 43863;
constexpr uint32_t kHelpLandingLights = 43838;
constexpr uint32_t kHelpBeaconLights = 43837;
constexpr uint32_t kHelpTaxiLights = 43843;
constexpr uint32_t kHelpNavigationLights = 43839;

}  // namespace sim
