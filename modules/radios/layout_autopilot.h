// Where everything sits on the push-button autopilot's 500x130 face, in face
// pixels: read by its records (text boxes, button lamps, mouse areas) and by
// its artwork (display glass and buttons), so the picture and what the host
// does with it cannot drift apart.
#pragma once

#include "framework/gauge.h"

namespace radios::autopilot_layout {

constexpr PIXSIZE kFace = {500, 130};

// The display: the lateral mode over the heading mode on the left, the
// altitude setting over the vertical-speed setting on the right.
constexpr MOUSE_BOX kLateralText = {118, 10, 48, 40};
constexpr MOUSE_BOX kHeadingText = {118, 50, 48, 40};
constexpr MOUSE_BOX kAltitudeText = {234, 10, 144, 40};
constexpr MOUSE_BOX kVerticalSpeedText = {234, 50, 144, 40};

// The six mode buttons along the bottom: each lit button's picture and the
// mouse place it lies on share the button's place and size; inside the place,
// the area that presses it.
constexpr PIXSIZE kButtonSize = {35, 21};
constexpr PIXPOINT kButtonAp = {20, 92};
constexpr PIXPOINT kButtonHdg = {88, 92};
constexpr PIXPOINT kButtonNav = {164, 92};
constexpr PIXPOINT kButtonApr = {234, 92};
constexpr PIXPOINT kButtonRev = {310, 92};
constexpr PIXPOINT kButtonAlt = {388, 92};
constexpr MOUSE_BOX kButtonPress = {0, 0, 34, 20};

// The altitude setting's down and up areas, over its window.
constexpr MOUSE_BOX kAltitudeSetting = {240, 20, 100, 40};
constexpr MOUSE_BOX kAltitudeDown = {0, 0, 30, 25};
constexpr MOUSE_BOX kAltitudeUp = {31, 0, 30, 25};

// The vertical-speed UP and DN buttons.
constexpr MOUSE_BOX kVerticalSpeedUp = {446, 35, 35, 23};
constexpr MOUSE_BOX kVerticalSpeedDown = {446, 73, 35, 23};

}  // namespace radios::autopilot_layout
