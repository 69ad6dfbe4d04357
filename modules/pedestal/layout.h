// Where the pedestal's click and drag areas sit over the painted pedestal,
// in pixels of each gauge's bitmap; read by the records and the artwork.
// The trim wheels are trim_wheel.h's, the elevator wheel with larger areas;
// the flap, gear and cowl flap levers' boxes are lever_areas.h's.
#pragma once

#include <cstdint>

#include "framework/gauge.h"
#include "modules/shared/lever_areas/lever_areas.h"
#include "modules/shared/trim_wheel/trim_wheel.h"

namespace pedestal::layout {

// "TrimVmove": the whole upper and lower halves of the wheel step the trim.
inline constexpr MOUSE_BOX kElevatorWheelUpper = {0, 0, 55, 450};
inline constexpr MOUSE_BOX kElevatorWheelLower = {0, 460, 55, 450};

// "Flaps" and "GearPos": the levers' own spots over the painted levers.
using lever_areas::kFlapDetentSpots;
using lever_areas::kFlapSize;
using lever_areas::kGearLowerHalf;
using lever_areas::kGearSize;
using lever_areas::kGearUpperHalf;

// "CowlFlap": the upper and lower halves of the painted lever.
using lever_areas::kCowlFlapSize;
inline constexpr MOUSE_BOX kCowlFlapUpper = {0, 0, 90, 150};
inline constexpr MOUSE_BOX kCowlFlapLower = {0, 160, 90, 150};

// "Acelerador", "Mescla" and "Paso": dragging over the lever's travel.
inline constexpr PIXSIZE kLeverAreaSize = {256, 256};
inline constexpr MOUSE_BOX kLeverTravel = {10, 10, 255, 255};

}  // namespace pedestal::layout
