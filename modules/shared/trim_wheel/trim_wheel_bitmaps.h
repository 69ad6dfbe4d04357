// The trim wheels' bitmaps as a module declares them: each wheel's well and,
// under the five ids after it, the wheel's five pictures. The ids are each
// module's own; the sizes, depth and descriptions are the wheels'.
#pragma once

#include <cstdint>

#include "framework/resources.h"
#include "modules/shared/trim_wheel/trim_wheel.h"

namespace trim_wheel {

inline constexpr const char* kElevatorPictures[kPictures] = {
    "elevator trim wheel, picture 0", "elevator trim wheel, picture 1", "elevator trim wheel, picture 2",
    "elevator trim wheel, picture 3", "elevator trim wheel, picture 4"};
inline constexpr const char* kRudderPictures[kPictures] = {
    "rudder trim wheel, picture 0", "rudder trim wheel, picture 1", "rudder trim wheel, picture 2",
    "rudder trim wheel, picture 3", "rudder trim wheel, picture 4"};

constexpr BitmapResource elevator_well(uint32_t id) {
    return {id, kVerticalSize.width, kVerticalSize.height, 8, "elevator trim wheel well (all black)"};
}
constexpr BitmapResource elevator_picture(uint32_t id, int picture) {
    return {id, kVerticalSize.width, kVerticalSize.height, 8, kElevatorPictures[picture]};
}
constexpr BitmapResource rudder_well(uint32_t id) {
    return {id, kHorizontalSize.width, kHorizontalSize.height, 8, "rudder trim wheel well (all black)"};
}
constexpr BitmapResource rudder_picture(uint32_t id, int picture) {
    return {id, kHorizontalSize.width, kHorizontalSize.height, 8, kRudderPictures[picture]};
}

// Whether a wheel's pictures 0 and 4 sit under the ids just after its well,
// as its records and drawings take them.
constexpr bool pictures_follow(uint32_t well, uint32_t first, uint32_t last) {
    return first == well + 1 && last == well + kPictures;
}

}  // namespace trim_wheel
