// Where everything sits on the controls module's gauges: boxes, rest
// positions, travels, pivots and detents, in pixels of each gauge's first
// bitmap. The records and the artwork both read these, so a picture and its
// click areas cannot disagree.
#pragma once

#include <cstdint>

#include "framework/gauge.h"
#include "framework/numbers/engine.h"
#include "modules/shared/lever_areas/lever_areas.h"
#include "modules/shared/whiskey_compass/whiskey_compass.h"

namespace controls::layout {

// ---------------------------------------------------------------------------
// "TrimVmove": the elevator wheel's areas step the trim ("TrimHmove" has the
// rudder wheel's own, trim_wheel.h).

inline constexpr MOUSE_BOX kElevatorWheelUpper = {0, 0, 33, 231};
inline constexpr MOUSE_BOX kElevatorWheelLower = {0, 231, 33, 231};

// ---------------------------------------------------------------------------
// "ElevadorTrim": a pointer sliding down a dark slot with the elevator trim.

inline constexpr PIXSIZE kElevatorScaleSize = {15, 94};
inline constexpr PIXSIZE kElevatorPointerSize = {13, 5};
// At rest in the middle of the slot; 100 px down per unit of trim.
inline constexpr PIXPOINT kElevatorPointerRest = {0, 44};
inline constexpr double kElevatorPointerScale = 100.0;
// Trim at either end of the slot: the pointer's travel is ±44 px.
inline constexpr double kElevatorTrimEnd = 0.44;

// ---------------------------------------------------------------------------
// "RudderTrim": a pointer sliding along the painted rudder trim scale.

inline constexpr PIXSIZE kRudderScaleSize = {77, 8};
inline constexpr PIXSIZE kRudderPointerSize = {5, 6};
inline constexpr PIXPOINT kRudderPointerRest = {36, 1};
inline constexpr double kRudderPointerScale = 80.0;
inline constexpr MOUSE_BOX kRudderTrimLeft = {0, 0, 38, 10};
inline constexpr MOUSE_BOX kRudderTrimRight = {39, 0, 38, 10};

// ---------------------------------------------------------------------------
// "FuelSelector": the handle turns on its hub to point at the spot that
// selects its position.

inline constexpr PIXSIZE kFuelSelectorSize = {200, 154};
inline constexpr MOUSE_BOX kFuelSpotLeft = {0, 0, 70, 70};
inline constexpr MOUSE_BOX kFuelSpotRight = {130, 0, 70, 70};
inline constexpr MOUSE_BOX kFuelSpotDown = {70, 80, 60, 70};
inline constexpr double kFuelHubX = 100;
inline constexpr double kFuelHubY = 78;
inline constexpr double kFuelHubRadius = 22;
// The handle's reach from the hub's centre to its point, and behind it.
inline constexpr double kFuelHandleReach = 68;
inline constexpr double kFuelHandleTail = 34;

// ---------------------------------------------------------------------------
// The window toggle spots: the three 20x20 spots take clicks beyond their face.

inline constexpr PIXSIZE kToggleSpotSize = {20, 20};
inline constexpr PIXSIZE kSmallToggleSize = {19, 19};
inline constexpr MOUSE_BOX kToggleSpotArea = {0, 0, 49, 49};
inline constexpr MOUSE_BOX kSmallToggleArea = {0, 0, 19, 19};

// ---------------------------------------------------------------------------
// "Wiskey": the card seen through its window (compass.h), over an all-black
// body: the panel picture shows the housing.

inline constexpr PIXSIZE kCompassBodySize = {118, 124};

// ---------------------------------------------------------------------------
// "start": the magneto/start key turning in its lock.

inline constexpr PIXSIZE kKeyLockSize = {81, 95};
inline constexpr PIXPOINT kKeyPosition = {17, 37};
inline constexpr PIXSIZE kKeySize = {47, 58};
// The key turns about the lock's centre, at this point of its picture.
inline constexpr double kKeyPivotX = 23.5;
inline constexpr double kKeyPivotY = 27;
// The key's positions, OFF, R, L, BOTH and START, clockwise from the left;
// angles clockwise from 12 o'clock.
inline constexpr double kKeyAngles[sim::kMagnetoPositions] = {-64, -32, 0, 32, 64};
inline constexpr MOUSE_BOX kKeyLeftHalf = {0, 15, 35, 44};
inline constexpr MOUSE_BOX kKeyRightHalf = {40, 15, 35, 44};

// ---------------------------------------------------------------------------
// "Flaps": the handle in four detents, the marker sliding down the painted
// scale as the flaps extend, and a click spot per detent beside the scale.

using lever_areas::kFlapSize;
inline constexpr PIXPOINT kFlapMarkerRest = {24, 29};
inline constexpr PIXSIZE kFlapMarkerSize = {10, 10};
// Pixels down per unit of flap extension: fully out (16383) is 147 px down.
inline constexpr double kFlapMarkerScale = 0.009;
// The handle: x 39 to 95, its top edge at each detent.
inline constexpr double kFlapHandleLeft = 39;
inline constexpr double kFlapHandleRight = 96;
inline constexpr double kFlapHandleTop[4] = {21, 59, 97, 173};
inline constexpr double kFlapHandleHeight = 30;
using lever_areas::kFlapDetentSpots;
// The host's flap lever positions of the four detents.
inline constexpr int32_t kFlapDetents[4] = {0, 5461, 10922, 16384};

// ---------------------------------------------------------------------------
// "GearPos": the lever up or down; the upper half raises the gear.

using lever_areas::kGearLowerHalf;
using lever_areas::kGearSize;
using lever_areas::kGearUpperHalf;
// The knob's centre at each end of the slot, and where the lever arm leaves it.
inline constexpr double kGearKnobX = 42.5;
inline constexpr double kGearKnobUpY = 50;
inline constexpr double kGearKnobDownY = 224;
inline constexpr double kGearKnobRadius = 25;
inline constexpr double kGearSlotTop = 36;
inline constexpr double kGearSlotBottom = 238;

// ---------------------------------------------------------------------------
// "GearLightUp" and "GearLightDown": press-to-test lights with a dimming cap.

inline constexpr PIXSIZE kGearLightSize = {136, 136};
inline constexpr double kGearLightCentre = 68;

}  // namespace controls::layout
