// Where everything sits on the knob-and-switch autopilot's 613x357 face, in
// face pixels: read by its records (moving parts, mouse areas) and by its
// artwork (pitch block, knob, levers and legends), so the picture and what
// the host does with it cannot drift apart.
#pragma once

#include "framework/gauge.h"

namespace radios::autopilot2_layout {

constexpr PIXSIZE kFace = {613, 357};

// The pitch wheel: its upper half steps the vertical-speed setting down, its
// lower half up.
constexpr MOUSE_BOX kWheelDown = {120, 80, 40, 96};
constexpr MOUSE_BOX kWheelUp = {120, 182, 40, 96};
static_assert(kWheelDown.y + kWheelDown.height <= kWheelUp.y);

// The marker beside the wheel: where it sits at a vertical speed of 0, and
// how far it slides down per foot per minute.
constexpr PIXPOINT kWheelMarker = {84, 175};
constexpr PIXSIZE kWheelMarkerSize = {33, 9};
constexpr double kMarkerScale = 0.08;

// The trim lamp pair, upper lamp over lower.
constexpr PIXPOINT kTrimLamps = {163, 230};
constexpr PIXSIZE kTrimLampsSize = {20, 40};

// The turn knob's picture, and inside its area the halves that turn it left
// and right: the knob is centred in its picture, between the two halves.
constexpr PIXPOINT kTurnKnob = {187, 94};
constexpr PIXSIZE kTurnKnobSize = {176, 96};
constexpr MOUSE_BOX kTurnArea = {190, 90, 180, 100};
constexpr MOUSE_BOX kTurnLeft = {0, 0, 70, 95};
constexpr MOUSE_BOX kTurnRight = {105, 0, 70, 95};
constexpr double kTurnKnobX = kTurnKnob.x + kTurnKnobSize.width / 2.0;
static_assert(kTurnArea.x + kTurnLeft.x + kTurnLeft.width <= kTurnKnobX && kTurnKnobX <= kTurnArea.x + kTurnRight.x);

// The AP and ALT toggle levers: each picture and the mouse place over it
// share the lever's place and size; inside the place, the area that throws it.
constexpr PIXSIZE kLeverSize = {51, 76};
constexpr PIXPOINT kEngageLever = {430, 140};
constexpr PIXPOINT kAltitudeLever = {350, 245};
constexpr MOUSE_BOX kEngagePlace = {kEngageLever.x, kEngageLever.y, kLeverSize.width, kLeverSize.height};
constexpr MOUSE_BOX kAltitudePlace = {kAltitudeLever.x, kAltitudeLever.y, kLeverSize.width, kLeverSize.height};
constexpr MOUSE_BOX kLeverPress = {0, 0, 50, 70};

// The mode switch's picture, and the places of its three positions from the
// top, OMNI INTERCEPT, TRK and HDG, each with the area that selects it.
constexpr PIXPOINT kModeSwitch = {513, 246};
constexpr PIXSIZE kModeSwitchSize = {44, 84};
constexpr MOUSE_BOX kModeTop = {510, 220, 50, 40};
constexpr MOUSE_BOX kModeMiddle = {510, 265, 50, 40};
constexpr MOUSE_BOX kModeBottom = {510, 300, 50, 30};
constexpr MOUSE_BOX kModeTopPress = {0, 0, 49, 39};
constexpr MOUSE_BOX kModeMiddlePress = {0, 0, 49, 39};
constexpr MOUSE_BOX kModeBottomPress = {0, 0, 49, 29};

}  // namespace radios::autopilot2_layout
