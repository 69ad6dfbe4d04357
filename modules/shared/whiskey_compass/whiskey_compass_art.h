// The whiskey compass card and its window, drawn the same way by every
// module that carries the compass (each compiles artwork_compass_card.cpp
// itself).
#pragma once

#include <cstdint>
#include <vector>

#include "art/module_artwork.h"

namespace whiskey_compass {

// The drawings of the card strip at `card`, headings white on the dark card
// with N at both ends, and of the window over it under the next id: pure
// black, so the card shows, with the lubber line.
std::vector<art::Drawing> drawings(uint32_t card);

}  // namespace whiskey_compass
