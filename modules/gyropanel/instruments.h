// What every gauge file of the gyro instruments shares: the framework's
// record builders and conversions, and the host's numbers.
#pragma once

#include "framework/convert.h"
#include "framework/numbers/autopilot.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/navigation.h"
#include "framework/records.h"

namespace gyropanel {

using namespace sim;

// Failure actions, the host's numbering.
constexpr uint32_t kFreeze = 0;
constexpr uint32_t kZero = 1;
constexpr uint32_t kNotDrawn = 2;

}  // namespace gyropanel
