// The radio stack's artwork: every instrument's drawings together.
#include "art/module_artwork.h"
#include "modules/radios/artwork_parts.h"
#include "modules/radios/bitmaps.h"

art::ModuleArtwork art::module_artwork() {
    // Built once on the first call and reused afterwards.
    static const std::vector<art::Drawing> drawings = [] {
        std::vector<art::Drawing> all;
        // The braced list holds every instrument's vector while the loop runs. The parts are
        // appended in the listed order, COM/NAV first and the second autopilot last.
        for (const auto& part : {radios::comnav_drawings(), radios::transponder_drawings(), radios::adf_drawings(),
                                 radios::dme_drawings(), radios::audio_drawings(), radios::autopilot_drawings(),
                                 radios::autopilot2_drawings()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return {"Radios", "Flight Simulator 2002 Gauge", radios::kBitmaps, drawings};
}
