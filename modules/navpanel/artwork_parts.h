// The navigation instruments' artwork, one file per instrument; each
// provides its drawings here and artwork.cpp puts them together.
#pragma once

#include <vector>

#include "art/module_artwork.h"

namespace navpanel {

std::vector<art::Drawing> vor_drawings();    // artwork_vor.cpp
std::vector<art::Drawing> clock_drawings();  // artwork_clock.cpp

}  // namespace navpanel
