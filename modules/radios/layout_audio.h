// Where everything sits on the audio panel's 450x96 face, in face pixels:
// read by its records (lamp and switch icons, mouse areas) and by its
// artwork (lamp column, switch slots and legends), so the picture and what
// the host does with it cannot drift apart.
#pragma once

#include "framework/gauge.h"

namespace radios::audio_layout {

constexpr PIXSIZE kFace = {450, 96};

// The marker lamp column, and the help area over each of its three lamps,
// from the top: A, O, M.
constexpr PIXPOINT kMarkerLamps = {19, 18};
constexpr PIXSIZE kMarkerLampsSize = {14, 58};
constexpr MOUSE_BOX kInnerLamp = {19, 18, 14, 18};
constexpr MOUSE_BOX kOuterLamp = {19, 37, 14, 18};
constexpr MOUSE_BOX kMiddleLamp = {19, 58, 14, 18};

constexpr bool in_column(MOUSE_BOX lamp) {
    return lamp.x >= kMarkerLamps.x && lamp.x + lamp.width <= kMarkerLamps.x + kMarkerLampsSize.width &&
           lamp.y >= kMarkerLamps.y && lamp.y + lamp.height <= kMarkerLamps.y + kMarkerLampsSize.height;
}
static_assert(in_column(kInnerLamp) && in_column(kOuterLamp) && in_column(kMiddleLamp));

// The audio switches: one row of slots, each covered whole by its icon, and
// the area at each switch's place that throws it.
constexpr int32_t kSwitchY = 20;
constexpr PIXSIZE kSwitchSize = {10, 17};
constexpr int32_t kCom1X = 122;
constexpr int32_t kCom2X = 154;
constexpr int32_t kNav1X = 186;
constexpr int32_t kNav2X = 218;
constexpr int32_t kDmeX = 249;
constexpr int32_t kMarkerX = 281;
constexpr int32_t kAdfX = 313;

constexpr MOUSE_BOX switch_area(int32_t x) { return {x, kSwitchY, 9, 20}; }
// The MKR switch's area is 16 pixels high where the others are 20.
constexpr MOUSE_BOX kMarkerSwitchArea = {kMarkerX, kSwitchY, 9, 16};

}  // namespace radios::audio_layout
