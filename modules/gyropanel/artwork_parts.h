// The gyro instruments' artwork is drawn in one file per instrument; each
// provides its drawings here and artwork.cpp puts them together.
#pragma once

#include <vector>

#include "art/draw.h"
#include "art/module_artwork.h"
#include "modules/gyropanel/layout_adfrpm.h"
#include "modules/gyropanel/layout_egt.h"
#include "modules/gyropanel/layout_gyro.h"
#include "modules/gyropanel/layout_oat.h"
#include "modules/gyropanel/layout_turn.h"

namespace gyropanel {

std::vector<art::Drawing> turn_drawings();         // artwork_turn.cpp
std::vector<art::Drawing> gyro_drawings();         // artwork_gyro.cpp
std::vector<art::Drawing> adfrpm_drawings();       // artwork_adfrpm.cpp
std::vector<art::Drawing> temperature_drawings();  // artwork_temperatures.cpp

// The round instruments' case and bezel round a dial of the layout.
inline void instrument_case(art::Canvas& canvas, const Dial& d) { art::instrument_case(canvas, d.cx, d.cy, d.r); }
inline void instrument_bezel(art::Canvas& canvas, const Dial& d) {
    art::instrument_bezel(canvas, d.cx, d.cy, d.r);
}

}  // namespace gyropanel
