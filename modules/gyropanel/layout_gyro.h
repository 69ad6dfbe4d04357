// Where everything sits on the heading indicator's 340x362 face, in face
// pixels: read by the records of "Gyro" (card, bug, readout, knob areas) and
// by its artwork (window, knobs centred between their halves, the bug drawn
// about its pivot).
#pragma once

#include "framework/gauge.h"
#include "modules/gyropanel/layout_dial.h"

namespace gyropanel::gyro_layout {

inline constexpr PIXSIZE kFace{340, 362};
// The card turns about the middle of the dial window, drawn at 0.93 of its
// 256-pixel size.
inline constexpr PIXPOINT kCardCentre{167, 167};
inline constexpr float kCardScale = 0.93f;
inline constexpr double kCardRadius = 128 * 0.93;
// The window the card shows in, and the bezel round it.
inline constexpr Dial kWindow{167, 167, 132};
inline constexpr double kBezelRadius = 144;

// The heading bug is drawn upright; its pivot lies 93 pixels below the
// bitmap, on the card's centre, so the bug rides round the card's rim.
inline constexpr PIXPOINT kBugPivot{8, 130};
inline constexpr PIXSIZE kBugSize{15, 37};

// The green readout of the bug heading, over the bezel's upper left.
inline constexpr PIXPOINT kReadoutPosition{30, 20};
inline constexpr PIXSIZE kReadoutSize{90, 50};

// Knobs: a box per knob, halves inside it with two dead columns between.
inline constexpr MOUSE_BOX kGyroKnob{10, 294, 61, 65};  // left, PUSH: adjusts the gyro
inline constexpr MOUSE_BOX kBugKnob{270, 294, 61, 65};  // right, orange: moves the bug
inline constexpr MOUSE_BOX kKnobLeftHalf{0, 0, 29, 64};
inline constexpr MOUSE_BOX kKnobRightHalf{31, 0, 29, 64};
// Each knob is drawn centred between its halves.
inline constexpr double kKnobCentreX = 30;
inline constexpr double kKnobCentreY = 32;
inline constexpr double kKnobRadius = 25;
// The middle of the dial: a click shows or hides the readout.
inline constexpr MOUSE_BOX kMiddle{100, 100, 100, 100};

}  // namespace gyropanel::gyro_layout
