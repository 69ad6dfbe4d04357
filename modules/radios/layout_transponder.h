// Where everything sits on the transponder's 352x90 face, in face pixels:
// read by its records (drums, lamp, mode knob, mouse areas) and by its
// artwork (drum windows, knobs and legends), so the picture and what the
// host does with it cannot drift apart.
#pragma once

#include "framework/gauge.h"

namespace radios::transponder_layout {

constexpr PIXSIZE kFace = {352, 90};

// The mode knob's icon, and the halves that turn it down and up: the knob
// is drawn centred on the line between them, half way down its icon.
constexpr PIXPOINT kModeKnob = {10, 15};
constexpr PIXSIZE kModeKnobSize = {50, 50};
constexpr MOUSE_BOX kModeDown = {10, 15, 20, 50};
constexpr MOUSE_BOX kModeUp = {30, 15, 30, 50};
constexpr int32_t kModeKnobX = kModeDown.x + kModeDown.width;
static_assert(kModeKnobX == kModeUp.x && kModeKnob.x < kModeKnobX && kModeKnobX < kModeKnob.x + kModeKnobSize.width);

// The reply lamp's icon: the lit glass of its annunciator.
constexpr PIXPOINT kReplyLamp = {79, 22};
constexpr PIXSIZE kReplyLampSize = {25, 15};

// The code drums, left to right, each the strip seen through its window,
// and the knob area under each that steps its digit.
constexpr int kThousands = 0;
constexpr int kHundreds = 1;
constexpr int kTens = 2;
constexpr int kUnits = 3;
constexpr PIXPOINT kDrums[4] = {{130, 14}, {188, 14}, {246, 14}, {304, 14}};
constexpr PIXSIZE kDrumWindow = {11, 19};
constexpr PIXSIZE kDrumStrip = {11, 180};  // the digits 0 to 9 downwards
static_assert(kDrumStrip.width == kDrumWindow.width && kDrumStrip.height > kDrumWindow.height);
constexpr MOUSE_BOX kCodeKnobs[4] = {{120, 30, 24, 24}, {178, 30, 24, 24}, {236, 30, 24, 24}, {294, 30, 24, 24}};

}  // namespace radios::transponder_layout
