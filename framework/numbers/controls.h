// Host numbers of the flight controls: elevator and rudder trim, flaps and
// the retractable landing gear.
// "Read as": how a gauge takes the value out of its variable record.
#pragma once

#include <cstdint>

namespace sim {

// -- variables -----------------------------------------------------------------

// Elevator trim, -0.44 (full nose down) to +0.44 (full nose up); the trim
// indicator's pointer moves 100 pixels per unit, down for nose up.
// Read as a 64-bit float (trim wheels with lookup_var, indicator slider).
constexpr uint32_t kVarElevatorTrim = 783;
// Rudder trim, -0.45 (full left) to +0.45 (full right); the indicator's pointer
// moves 80 pixels per unit. Read as a 64-bit float.
constexpr uint32_t kVarRudderTrim = 787;

// Flap lever at its detents: 0 (up), 5461, 10922, 16384 (full down).
// Read as a 64-bit float, truncated to a 32-bit integer by the lever icon.
constexpr uint32_t kVarFlapsLever = 328;
// Flap extension, 0 (up) to 16383 (fully down); follows the lever only when
// the aircraft model runs. Read as a 64-bit float (marker slider).
constexpr uint32_t kVarFlapsExtension = 329;
// Gear lever: greater than 0 down (1), 0 up. Read as a 64-bit float.
constexpr uint32_t kVarGearLever = 331;
// Gear extension, 0 up and locked to 16383 down and locked; in between the
// gear is in transit (red light). Read as a 64-bit float.
constexpr uint32_t kVarGearExtension = 333;

// -- key events ------------------------------------------------------------------

// Elevator trim wheel one click toward nose up (Inc) / nose down (Dec).
constexpr uint32_t kEventElevatorTrimInc = 65607;
constexpr uint32_t kEventElevatorTrimDec = 65615;
// Rudder trim one click left (Dec) / right (Inc).
constexpr uint32_t kEventRudderTrimDec = 66278;
constexpr uint32_t kEventRudderTrimInc = 66279;
// Flap lever to a detent, from flaps up to fully down.
constexpr uint32_t kEventFlapsUp = 65595;
constexpr uint32_t kEventFlapsDetent1 = 65597;
constexpr uint32_t kEventFlapsDetent2 = 65599;
constexpr uint32_t kEventFlapsDown = 65603;
// Gear lever up / down.
constexpr uint32_t kEventGearUp = 66079;
constexpr uint32_t kEventGearDown = 66080;

// -- help ids ----------------------------------------------------------------------

// Both trim wheels.
constexpr uint32_t kHelpTrimWheel = 41006;
constexpr uint32_t kHelpElevatorTrimIndicator = 43859;
constexpr uint32_t kHelpRudderTrimIndicator = 43896;
constexpr uint32_t kHelpFlapsLever = 40981;
constexpr uint32_t kHelpGearLever = 40980;

}  // namespace sim
