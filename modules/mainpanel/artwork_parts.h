// The main panel's artwork is drawn in one file per instrument; each
// provides its drawings here and artwork.cpp puts them together.
#pragma once

#include <vector>

#include "art/module_artwork.h"

namespace mainpanel {

std::vector<art::Drawing> vsi_drawings();        // artwork_vsi.cpp
std::vector<art::Drawing> asi_drawings();        // artwork_asi.cpp
std::vector<art::Drawing> rpm_drawings();        // artwork_rpm.cpp
std::vector<art::Drawing> altimeter_drawings();  // artwork_altimeter.cpp
std::vector<art::Drawing> manpress_drawings();   // artwork_manpress.cpp
std::vector<art::Drawing> spot_drawings();       // artwork_spots.cpp
std::vector<art::Drawing> lamp_drawings();       // artwork_lamps.cpp

}  // namespace mainpanel
