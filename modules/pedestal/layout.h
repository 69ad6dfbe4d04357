// Where the pedestal's click and drag areas sit over the painted pedestal,
// in pixels of each gauge's bitmap; read by the records and the artwork.
// The trim wheels are the controls module's (modules/controls/trim_wheel.h)
// with larger areas, and the flap and gear spots are the controls module's
// own (modules/controls/layout.h).
#pragma once

#include <cstdint>

#include "framework/gauge.h"
#include "modules/controls/layout.h"
#include "modules/controls/trim_wheel.h"

namespace pedestal::layout {

// "TrimVmove": the whole upper and lower halves of the wheel step the trim.
inline constexpr MOUSE_BOX kElevatorWheelUpper = {0, 0, 55, 450};
inline constexpr MOUSE_BOX kElevatorWheelLower = {0, 460, 55, 450};
// "TrimHmove": as on the controls module.
inline constexpr MOUSE_BOX kRudderWheelLeft = controls::layout::kRudderWheelLeft;
inline constexpr MOUSE_BOX kRudderWheelRight = controls::layout::kRudderWheelRight;

// "Flaps" and "GearPos": the controls module's spots over the painted levers.
inline constexpr PIXSIZE kFlapSize = controls::layout::kFlapSize;
inline constexpr PIXSIZE kGearSize = controls::layout::kGearSize;

// "CowlFlap": the upper and lower halves of the painted lever.
inline constexpr PIXSIZE kCowlFlapSize = {82, 319};
inline constexpr MOUSE_BOX kCowlFlapUpper = {0, 0, 90, 150};
inline constexpr MOUSE_BOX kCowlFlapLower = {0, 160, 90, 150};

// "Acelerador", "Mescla" and "Paso": dragging over the lever's travel.
inline constexpr PIXSIZE kLeverAreaSize = {256, 256};
inline constexpr MOUSE_BOX kLeverTravel = {10, 10, 255, 255};

}  // namespace pedestal::layout
