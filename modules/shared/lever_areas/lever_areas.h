// The flap, gear and cowl flap levers' pictures and click areas, the same on
// every module that carries those levers, whether it draws them or lies
// over levers painted on its panel. In pixels of each gauge's bitmap.
#pragma once

#include "framework/gauge.h"

namespace lever_areas {

// "Flaps": a click spot per detent beside the scale, UP to FULL.
inline constexpr PIXSIZE kFlapSize = {100, 236};
inline constexpr MOUSE_BOX kFlapDetentSpots[4] = {
    {5, 25, 30, 30}, {5, 90, 30, 30}, {5, 130, 30, 30}, {5, 180, 30, 30}};

// "GearPos": the upper half raises the gear, the lower half lowers it.
inline constexpr PIXSIZE kGearSize = {80, 280};
inline constexpr MOUSE_BOX kGearUpperHalf = {10, 0, 65, 120};
inline constexpr MOUSE_BOX kGearLowerHalf = {10, 140, 65, 120};

// "CowlFlap": the lever in its slot.
inline constexpr PIXSIZE kCowlFlapSize = {82, 319};

}  // namespace lever_areas
