// The compass module's artwork: every gauge's drawings together.
#include "art/module_artwork.h"
#include "modules/compasspanel/artwork_parts.h"
#include "modules/compasspanel/bitmaps.h"

art::ModuleArtwork art::module_artwork() {
    // Built once, on the first call, by appending the cowl flap, compass and ADF lists in that
    // order; later calls reuse this static vector instead of rebuilding it.
    static const std::vector<art::Drawing> drawings = [] {
        std::vector<art::Drawing> all;
        for (const auto& part :
             {compasspanel::cowl_flap_drawings(), compasspanel::compass_drawings(), compasspanel::adf_drawings()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    // The module's name and kind, its bitmap list and the gathered drawings.
    return {"Compasspanel", "Flight Simulator 2002 Gauge", compasspanel::kBitmaps, drawings};
}
