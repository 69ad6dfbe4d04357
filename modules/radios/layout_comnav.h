// Where everything sits on a COM/NAV radio's 600x240 face, in face pixels:
// read by the radios' records (text boxes, knob icon, mouse areas) and by
// their artwork (display glass, knobs and legends), so the picture and what
// the host does with it cannot drift apart.
#pragma once

#include "framework/gauge.h"

namespace radios::comnav_layout {

constexpr PIXSIZE kFace = {600, 240};

// The frequency windows: the host writes each frequency into its box.
constexpr MOUSE_BOX kComText = {88, 40, 232, 60};
constexpr MOUSE_BOX kNavText = {330, 40, 232, 60};

// The VOL/OFF knob: its picture, and the halves that turn it off and on.
constexpr PIXPOINT kPowerKnob = {45, 165};
constexpr PIXSIZE kPowerKnobSize = {65, 60};
constexpr MOUSE_BOX kPowerOff = {45, 165, 30, 60};
constexpr MOUSE_BOX kPowerOn = {80, 165, 30, 60};

// Each half's tuning area, and inside it the four areas of its two knobs:
// whole megahertz down/up (the large knob), fraction down/up (the small one).
constexpr MOUSE_BOX kComTuning = {80, 90, 220, 80};
constexpr MOUSE_BOX kNavTuning = {325, 90, 220, 80};
constexpr MOUSE_BOX kWholeDown = {0, 0, 60, 79};
constexpr MOUSE_BOX kWholeUp = {61, 0, 60, 79};
constexpr MOUSE_BOX kFractDown = {140, 0, 29, 79};
constexpr MOUSE_BOX kFractUp = {170, 0, 29, 79};

// A knob is drawn centred on the line between its down and up areas, so a
// click on its left side turns it down and on its right side up.
constexpr int32_t kWholeKnobX = kWholeDown.x + kWholeDown.width;
constexpr int32_t kFractionKnobX = kFractDown.x + kFractDown.width;
static_assert(kWholeKnobX < kWholeUp.x + kWholeUp.width && kFractionKnobX < kFractUp.x + kFractUp.width);

}  // namespace radios::comnav_layout
