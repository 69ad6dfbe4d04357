// Host numbers of the fuel system: tank quantities, the low-fuel warning, the
// fuel selector and the electric fuel pump.
// "Read as": how a gauge takes the value out of its variable record.
#pragma once

#include <cstdint>

namespace sim {

// -- variables -----------------------------------------------------------------

// Fuel in each wing tank, US gallons (the gauges read 0 to 45, full).
// Read as 64-bit floats.
constexpr uint32_t kVarFuelRightTank = 303;
constexpr uint32_t kVarFuelLeftTank = 304;
// Low-fuel warning: 1 lights the red LOW FUEL lamp, 0 leaves it dark.
// Read as a 64-bit float.
constexpr uint32_t kVarLowFuelWarning = 375;
// Fuel selector: 0 OFF (handle down), 1 BOTH, 2 LEFT (handle left),
// 3 RIGHT (handle right). The panel's selector has no BOTH position and shows
// 1 with the handle left. Read as a 32-bit integer.
constexpr uint32_t kVarFuelSelector = 307;
// Electric fuel pump switch, 0 off, 1 on. Read as a 64-bit float (the rocker
// icon's state).
constexpr uint32_t kVarFuelPump = 367;

// -- key events ------------------------------------------------------------------

// Turn the fuel selector to a position.
constexpr uint32_t kEventFuelSelectorOff = 65955;
constexpr uint32_t kEventFuelSelectorLeft = 65957;
constexpr uint32_t kEventFuelSelectorRight = 65958;
// Fuel pump switch on/off.
constexpr uint32_t kEventFuelPump = 66237;

// -- help ids ----------------------------------------------------------------------

constexpr uint32_t kHelpFuelQuantityLeft = 43817;
constexpr uint32_t kHelpFuelQuantityRight = 43818;
constexpr uint32_t kHelpFuelSelector = 43821;
constexpr uint32_t kHelpFuelPump = 43879;

}  // namespace sim
