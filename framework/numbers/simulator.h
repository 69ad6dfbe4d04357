// Numbers the simulator itself owns, beyond any one aircraft system.
#pragma once

#include <cstdint>

namespace sim {

// The tick counter: one more each update cycle (a float variable). Gauges
// time blinks and spring-backs on it.
constexpr uint32_t kVarTicks = 1;

}  // namespace sim
