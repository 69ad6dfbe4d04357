// Where the pedestal's painted engine levers stand in their drag areas
// ("Pedestal!Acelerador", "Mescla", "Paso": 256x256, the area's own
// pixels): the slot each lever moves in, and the knob's centre as painted.
// The painting and the tests that probe it read these.
#pragma once

#include "modules/pedestal/layout.h"

namespace demo::pedestal_levers {

// The slot: down the middle of the drag area's travel.
inline constexpr double kSlotX = pedestal::layout::kLeverTravel.x + pedestal::layout::kLeverTravel.width / 2.0;
inline constexpr double kSlotTop = 34;
inline constexpr double kSlotBottom = 238;
// The knobs are painted where a pilot sets them in cruise: this far up the
// slot, from its bottom (0) to its top (1).
inline constexpr double kThrottleSet = 0.72;
inline constexpr double kPropellerSet = 0.78;
inline constexpr double kMixtureSet = 0.66;
inline constexpr double kKnobRadius = 30;

constexpr double knob_y(double set) { return kSlotBottom - (kSlotBottom - kSlotTop) * set; }

}  // namespace demo::pedestal_levers
