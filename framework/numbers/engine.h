// Host numbers of the engine: tachometer, manifold pressure and fuel flow,
// exhaust gas, oil, the throttle, propeller and mixture levers, the primer,
// the magneto/start key and the cowl flaps.
//
// "Read as" says how a gauge takes the value out of its variable record:
// a 64-bit float, or a 32-bit integer from the low half of the value field.
#pragma once

#include <cstdint>

namespace sim {

// -- variables -----------------------------------------------------------------

// Engine speed, revolutions per minute. Read as a 64-bit float (the main
// tachometer and the tachometer of the ADF/tachometer slot).
constexpr uint32_t kVarEngineRpm = 390;
// Manifold pressure, pounds per square foot (70.726 to one inch of mercury).
// Read as a 64-bit float.
constexpr uint32_t kVarManifoldPressure = 391;
// Fuel flow, pounds per hour. Read as a 64-bit float.
constexpr uint32_t kVarFuelFlow = 421;
// Exhaust gas temperature, degrees Rankine (Fahrenheit + 459.67). Read as a
// 64-bit float.
constexpr uint32_t kVarExhaustGasTemperature = 413;
// Oil temperature, degrees Rankine. Read as a 64-bit float.
constexpr uint32_t kVarOilTemperature = 416;
// Oil pressure, pounds per square foot (144 to one psi). Read as a 64-bit float.
constexpr uint32_t kVarOilPressure = 418;

// Engine levers, 0 (throttle closed, propeller low rpm, mixture idle cut-off)
// to 16383 (full forward). Read as 64-bit floats by the knob sliders.
constexpr uint32_t kVarThrottleLever = 128;
constexpr uint32_t kVarPropellerLever = 129;
constexpr uint32_t kVarMixtureLever = 130;

// Magneto/start key: one of the positions below. Read as a 32-bit integer.
constexpr uint32_t kVarMagnetoSwitch = 132;
// The key's positions, left to right: OFF, the right magneto alone (R), the
// left alone (L), BOTH, and START, where the key springs back to BOTH.
constexpr int32_t kMagnetoOff = 0;
constexpr int32_t kMagnetoRight = 1;
constexpr int32_t kMagnetoLeft = 2;
constexpr int32_t kMagnetoBoth = 3;
constexpr int32_t kMagnetoStart = 4;
constexpr uint32_t kMagnetoPositions = 5;
// Primer plunger: greater than 0 while pulled out, 0 pushed in and locked.
// Read as a 64-bit float (with lookup_var).
constexpr uint32_t kVarPrimer = 361;
// Cowl flaps, 0.0 closed (knob at the bottom) to 1.0 open (knob at the top;
// the amber COWL FLAP lamp lights at exactly 1.0). Read as a 64-bit float.
constexpr uint32_t kVarCowlFlaps = 395;

// -- key events ------------------------------------------------------------------

// Set a lever; the parameter is the position, 0 to 16383.
constexpr uint32_t kEventThrottleSet = 65820;
constexpr uint32_t kEventPropellerSet = 65767;
constexpr uint32_t kEventMixtureSet = 65919;
// Step a lever forward (Inc) or back (Dec) by one notch; parameter unused.
constexpr uint32_t kEventThrottleInc = 65598;
constexpr uint32_t kEventThrottleDec = 65602;
constexpr uint32_t kEventPropellerInc = 65769;
constexpr uint32_t kEventPropellerDec = 65771;
constexpr uint32_t kEventMixtureInc = 65775;
constexpr uint32_t kEventMixtureDec = 65777;

// Turn the magneto/start key one position left / right.
constexpr uint32_t kEventMagnetoLeft = 65634;
constexpr uint32_t kEventMagnetoRight = 65635;
// Pull out / push in the primer plunger.
constexpr uint32_t kEventPrimer = 66238;
// Cowl flaps one notch open (knob up) / closed (knob down).
constexpr uint32_t kEventCowlFlapsOpen = 66243;
constexpr uint32_t kEventCowlFlapsClose = 66244;

// -- help ids ----------------------------------------------------------------------

constexpr uint32_t kHelpTachometer = 43864;
constexpr uint32_t kHelpManifoldPressure = 43846;
constexpr uint32_t kHelpFuelFlow = 43816;
constexpr uint32_t kHelpExhaustGasTemperature = 43805;
constexpr uint32_t kHelpOilTemperature = 43855;
constexpr uint32_t kHelpOilPressure = 43854;
// Throttle, propeller and mixture: one help id for all three levers.
constexpr uint32_t kHelpEngineLevers = 43808;
constexpr uint32_t kHelpPrimer = 41021;
constexpr uint32_t kHelpMagnetoSwitch = 43845;
constexpr uint32_t kHelpCowlFlaps = 43801;

}  // namespace sim
