// Numbers the simulator itself owns, beyond any one aircraft system.
#pragma once

#include <cstdint>

namespace sim {

// The tick counter: one more each update cycle (a float variable). Gauges
// time blinks and spring-backs on it.
constexpr uint32_t kVarTicks = 1;

// The full travel of the simulator's levers and of what they move: the
// engine levers, the flap extension and the gear extension all run from 0
// to this.
constexpr int32_t kLeverFull = 16383;

}  // namespace sim
