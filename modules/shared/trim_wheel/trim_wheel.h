// The trim wheel seen edge on, as every module that carries the trim wheels
// shows it: one geometry for the elevator wheel (a vertical strip) and the
// rudder wheel (the same strip lying on its side).
//
// A wheel has five pictures. Each shows the rim turned a fifth of a rib
// further than the one before, so stepping 0, 1, 2, 3, 4, 0 rolls the ribs
// on smoothly and stepping back rolls them the other way. Picture by
// picture the rim moves towards the wheel's first end (the top of the
// elevator wheel, the left of the rudder wheel): the way it rolls while its
// trim falls, which is when the wheel's frame counts up.
#pragma once

#include <cstdint>

#include "framework/gauge.h"

namespace trim_wheel {

// The picture: kLength along the rim, kDepth across it.
inline constexpr int32_t kLength = 931;
inline constexpr int32_t kDepth = 70;
inline constexpr PIXSIZE kVerticalSize = {kDepth, kLength};
inline constexpr PIXSIZE kHorizontalSize = {kLength, kDepth};

// Pictures per wheel, and so the states of its icon.
inline constexpr int kPictures = 5;

// The rim across the picture: from kRimFrom to kRimTo; outside it the
// picture is pure black and the panel's slot shows through.
inline constexpr double kRimFrom = 8;
inline constexpr double kRimTo = 62;
// How much of the wheel shows: the rim is seen this many degrees either
// side of its middle before it turns away into the slot.
inline constexpr double kReach = 68;
// Degrees of rim from one rib to the next; each picture turns it a fifth.
inline constexpr double kRibPitch = 1.4;
inline constexpr double kTurnPerPicture = kRibPitch / kPictures;

// The rudder wheel's halves, which trim left and right.
inline constexpr MOUSE_BOX kRudderWheelLeft = {0, 0, 450, 55};
inline constexpr MOUSE_BOX kRudderWheelRight = {460, 0, 450, 55};

}  // namespace trim_wheel
