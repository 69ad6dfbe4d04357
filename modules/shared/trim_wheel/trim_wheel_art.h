// The trim wheels' pictures, drawn the same way by every module that carries
// the wheels (each compiles artwork_trim_wheel.cpp itself).
#pragma once

#include <cstdint>
#include <vector>

#include "art/module_artwork.h"

namespace trim_wheel {

enum class Lie { kVertical, kHorizontal };

// The drawings of one wheel lying `lie`: its well, all black so the panel's
// slot shows through, at `well`, and its five pictures under the ids after it
// (trim_wheel_bitmaps.h), each the ribbed rim across the middle with pure
// black either side.
std::vector<art::Drawing> drawings(Lie lie, uint32_t well);

}  // namespace trim_wheel
