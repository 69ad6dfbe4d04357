// What every gauge file of the main panel shares: the framework's record
// builders, the host's numbers, the layout and the bitmap list.
#pragma once

#include "framework/convert.h"
#include "framework/numbers/annunciators.h"
#include "framework/numbers/autopilot.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "framework/numbers/navigation.h"
#include "framework/numbers/windows.h"
#include "framework/records.h"
#include "framework/text_format.h"
#include "modules/mainpanel/bitmaps.h"
#include "modules/mainpanel/gauges.h"
#include "modules/mainpanel/layout.h"

namespace mainpanel {

using namespace sim;

// The green digital readouts the pilot switches on by clicking a dial's
// middle: "Quartz" on grey.
constexpr TextStyle kReadoutStyle = {.font = "Quartz",
                                     .foreground = rgb(0, 255, 0),
                                     .background = rgb(100, 100, 100),
                                     .highlight = rgb(92, 92, 92)};

// A show/hide switch: 0 becomes 1 and 1 becomes 0.
constexpr int8_t flipped(int8_t flag) { return static_cast<int8_t>(1 - flag); }

}  // namespace mainpanel
