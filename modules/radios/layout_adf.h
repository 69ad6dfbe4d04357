// Where everything sits on the ADF receiver's 500x111 face, in face pixels:
// read by its records (text box, knob icon, mouse areas) and by its artwork
// (display glass, knob and legends), so the picture and what the host does
// with it cannot drift apart.
#pragma once

#include "framework/gauge.h"

namespace radios::adf_layout {

constexpr PIXSIZE kFace = {500, 111};

// The frequency window: the host writes the frequency into its box.
constexpr MOUSE_BOX kFrequencyText = {160, 13, 96, 40};

// The areas over the window's digits, inside a parent that starts at the
// text box's own position: they cover the second, third, fourth and sixth
// 16-pixel column of the box and reach below it.
constexpr MOUSE_BOX kDigits = {kFrequencyText.x, kFrequencyText.y, 200, 100};
constexpr MOUSE_BOX kHundredsUp = {16, 0, 15, 44};
constexpr MOUSE_BOX kTensUp = {32, 0, 15, 44};
constexpr MOUSE_BOX kUnitsUp = {48, 0, 15, 44};
constexpr MOUSE_BOX kTenthsUp = {80, 0, 15, 44};
constexpr int32_t kDigitsBottom = kDigits.y + kHundredsUp.y + kHundredsUp.height;  // in face pixels

// The OFF/VOL knob: its picture, and the areas that turn it off and on. The
// knob is drawn centred on the gap between them, half way down its icon.
constexpr PIXPOINT kPowerKnob = {350, 59};
constexpr PIXSIZE kPowerKnobSize = {80, 50};
constexpr MOUSE_BOX kPowerOff = {350, 59, 20, 50};
constexpr MOUSE_BOX kPowerOn = {380, 59, 50, 50};
constexpr double kPowerKnobX = (kPowerOff.x + kPowerOff.width + kPowerOn.x) / 2.0;
static_assert(kPowerKnob.x < kPowerKnobX && kPowerKnobX < kPowerKnob.x + kPowerKnobSize.width);

}  // namespace radios::adf_layout
