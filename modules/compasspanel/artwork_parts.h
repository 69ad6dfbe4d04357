// The compass module's artwork is drawn in one file per gauge; each
// provides its drawings here and artwork.cpp puts them together.
#pragma once

#include <vector>

#include "art/module_artwork.h"
#include "framework/gauge.h"
#include "modules/compasspanel/bitmaps.h"

namespace compasspanel {

std::vector<art::Drawing> cowl_flap_drawings();  // artwork_cowlflap.cpp
std::vector<art::Drawing> compass_drawings();    // artwork_compass.cpp
std::vector<art::Drawing> adf_drawings();        // artwork_adf.cpp

// Whether bitmap `id` is declared at `size`, to hold the layout to the list.
constexpr bool declared_as(uint32_t id, PIXSIZE size) {
    for (const BitmapResource& b : kBitmaps) {
        if (b.id == id) return b.width == size.width && b.height == size.height;
    }
    return false;
}

}  // namespace compasspanel
