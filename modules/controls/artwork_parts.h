// The controls module's artwork is drawn in one file per family of
// gauges; each provides its drawings here and artwork.cpp puts them
// together.
#pragma once

#include <vector>

#include "art/module_artwork.h"
#include "framework/gauge.h"
#include "modules/controls/bitmaps.h"

namespace controls {

// Whether bitmap `id` is declared at `size`, to hold the layout to the list.
constexpr bool declared_as(uint32_t id, PIXSIZE size) {
    for (const BitmapResource& b : kBitmaps) {
        if (b.id == id) return b.width == size.width && b.height == size.height;
    }
    return false;
}

std::vector<art::Drawing> trim_drawings();       // artwork_trim.cpp
std::vector<art::Drawing> lever_drawings();      // artwork_levers.cpp
std::vector<art::Drawing> selector_drawings();   // artwork_selectors.cpp
std::vector<art::Drawing> compass_drawings();    // artwork_compass.cpp

}  // namespace controls
