// The manifold-pressure and fuel-flow gauge's bitmaps as a module declares
// them: the dual face and the needle both needles use. The ids are each
// module's own; the sizes, depth and descriptions are the gauge's.
#pragma once

#include <cstdint>

#include "framework/resources.h"
#include "modules/shared/manpress/layout_manpress.h"

namespace manpress {

constexpr BitmapResource face_bitmap(uint32_t id) {
    return {id, manpress_layout::kFace.width, manpress_layout::kFace.height, 8, "manifold pressure / fuel flow face"};
}
constexpr BitmapResource needle_bitmap(uint32_t id) {
    return {id, manpress_layout::kNeedle.bitmap.width, manpress_layout::kNeedle.bitmap.height, 8,
            "manifold / fuel flow needle"};
}

}  // namespace manpress
