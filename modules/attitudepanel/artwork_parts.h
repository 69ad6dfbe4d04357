// The attitude module's artwork, one file per instrument; artwork.cpp puts
// the drawings together.
#pragma once

#include <vector>

#include "art/module_artwork.h"

namespace attitudepanel {

std::vector<art::Drawing> attitude_drawings();  // artwork_attitude.cpp
std::vector<art::Drawing> manpress_drawings();  // artwork_manpress.cpp

}  // namespace attitudepanel
