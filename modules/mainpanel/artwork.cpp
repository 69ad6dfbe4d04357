// The main panel's artwork: every instrument's drawings together.
#include "art/module_artwork.h"
#include "modules/mainpanel/artwork_parts.h"
#include "modules/mainpanel/bitmaps.h"

art::ModuleArtwork art::module_artwork() {
    // Built on the first call only: a function-local static is initialised once, so later calls
    // return the same combined list without calling the per-instrument functions again.
    static const std::vector<art::Drawing> drawings = [] {
        std::vector<art::Drawing> all;
        for (const auto& part : {mainpanel::vsi_drawings(), mainpanel::asi_drawings(), mainpanel::rpm_drawings(),
                                 mainpanel::altimeter_drawings(), mainpanel::manpress_drawings(),
                                 mainpanel::spot_drawings(), mainpanel::lamp_drawings()}) {
            // Appends each instrument's drawings in the listed order, so the vertical speed
            // drawings come first and the lamp drawings last.
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return {"Mainpanel", "Flight Simulator 2002 Gauge", mainpanel::kBitmaps, drawings};
}
