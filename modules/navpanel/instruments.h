// What every gauge file of the navigation indicators shares: the framework's
// record builders and conversions, and the host's numbers.
#pragma once

#include "framework/convert.h"
#include "framework/numbers/clock.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/navigation.h"
#include "framework/records.h"

namespace navpanel {

using namespace sim;

// Failure actions, the host's numbering.
constexpr uint32_t kNotDrawn = 2;
constexpr uint32_t kDarkened = 3;

}  // namespace navpanel
