// The simulator's failure keys (2 to 21): each names a system that can be
// failed; elements list the keys that act on them.
#pragma once

#include <cstdint>

namespace sim {

constexpr uint32_t kFailAdf = 5;
constexpr uint32_t kFailCom1 = 9;
constexpr uint32_t kFailDme = 13;
constexpr uint32_t kFailNav1 = 14;
constexpr uint32_t kFailNav2 = 15;
constexpr uint32_t kFailTransponder = 17;
// The electrical system, and the avionics bus behind it.
constexpr uint32_t kFailElectrical = 20;
constexpr uint32_t kFailAvionics = 21;

}  // namespace sim
