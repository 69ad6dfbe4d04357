// The controls module's artwork: every gauge family's drawings together.
#include "art/module_artwork.h"
#include "modules/controls/artwork_parts.h"
#include "modules/controls/bitmaps.h"

art::ModuleArtwork art::module_artwork() {
    // Built once, on the first call, by appending the trim, lever, selector and compass lists in
    // that order; later calls reuse this static vector instead of rebuilding it.
    static const std::vector<art::Drawing> drawings = [] {
        std::vector<art::Drawing> all;
        for (const auto& part : {controls::trim_drawings(), controls::lever_drawings(), controls::selector_drawings(),
                                 controls::compass_drawings()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    // The module's name and kind, its bitmap list and the gathered drawings.
    return {"Controls", "Flight Simulator 2000 Gauge", controls::kBitmaps, drawings};
}
