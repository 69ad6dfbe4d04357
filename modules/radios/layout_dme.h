// Where everything sits on the DME's 495x110 face, in face pixels: read by
// its records (text boxes, switch icons, mouse areas) and by its artwork
// (display glass, switch plates and legends), so the picture and what the
// host does with it cannot drift apart.
#pragma once

#include "framework/gauge.h"

namespace radios::dme_layout {

constexpr PIXSIZE kFace = {495, 110};

// The readouts: the host writes ground speed and distance into their boxes.
constexpr MOUSE_BOX kSpeedText = {10, 25, 126, 35};
constexpr MOUSE_BOX kDistanceText = {160, 25, 144, 35};

// The power switch: its picture, and the areas left and right of its lever
// that switch it off and on.
constexpr PIXPOINT kPowerSwitch = {285, 78};
constexpr PIXSIZE kPowerSwitchSize = {50, 30};
constexpr MOUSE_BOX kPowerOff = {290, 78, 20, 60};
constexpr MOUSE_BOX kPowerOn = {315, 78, 20, 60};

// The R1/R2 receiver selector: its picture, inside the area whose click
// throws it the other way.
constexpr PIXPOINT kSelector = {389, 42};
constexpr PIXSIZE kSelectorSize = {27, 40};
constexpr MOUSE_BOX kSelectorArea = {366, 30, 50, 60};
constexpr MOUSE_BOX kSelectorPress = {0, 0, 50, 60};
static_assert(kSelector.x >= kSelectorArea.x &&
              kSelector.x + kSelectorSize.width <= kSelectorArea.x + kSelectorArea.width &&
              kSelector.y >= kSelectorArea.y &&
              kSelector.y + kSelectorSize.height <= kSelectorArea.y + kSelectorArea.height);

}  // namespace radios::dme_layout
