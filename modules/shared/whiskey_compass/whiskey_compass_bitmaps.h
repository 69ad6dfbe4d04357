// The whiskey compass's bitmaps as a module declares them: the card strip,
// and its window under the next id. The ids are each module's own; the
// sizes, depth and descriptions are the compass's.
#pragma once

#include <cstdint>

#include "framework/resources.h"
#include "modules/shared/whiskey_compass/whiskey_compass.h"

namespace whiskey_compass {

constexpr BitmapResource card_bitmap(uint32_t id) {
    return {id, kStripSize.width, kStripSize.height, 8, "whiskey compass card strip"};
}
constexpr BitmapResource window_bitmap(uint32_t id) {
    return {id, kWindowSize.width, kWindowSize.height, 8, "whiskey compass window and lubber line"};
}

// Whether the window sits under the id just after the card's, as the
// records and drawings take it.
constexpr bool window_follows(uint32_t card, uint32_t window) { return window == card + 1; }

}  // namespace whiskey_compass
