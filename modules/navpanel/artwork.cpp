// The navigation instruments' artwork: every instrument's drawings together.
#include "art/module_artwork.h"
#include "modules/navpanel/artwork_parts.h"
#include "modules/navpanel/bitmaps.h"

art::ModuleArtwork art::module_artwork() {
    // The list is built once, on the first call, and every later call returns the same vector.
    static const std::vector<art::Drawing> drawings = [] {
        std::vector<art::Drawing> all;
        // All VOR drawings come first, then the clock's, in that order.
        for (const auto& part : {navpanel::vor_drawings(), navpanel::clock_drawings()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return {"Navpanel", "Flight Simulator 2002 Gauge", navpanel::kBitmaps, drawings};
}
