// The switch panel's artwork: every family's drawings together.
#include <vector>

#include "art/module_artwork.h"
#include "modules/switchpanel/artwork_parts.h"
#include "modules/switchpanel/bitmaps.h"

art::ModuleArtwork art::module_artwork() {
    // Built once by the lambda on the first call and kept in a function-local static, so later
    // calls reuse the same list and each family's list is gathered only once.
    static const std::vector<art::Drawing> drawings = [] {
        std::vector<art::Drawing> all;
        for (const auto& part : {switchpanel::switch_drawings(), switchpanel::lever_drawings(),
                                 switchpanel::twin_gauge_drawings(), switchpanel::dial_drawings(),
                                 switchpanel::clock_drawings()}) {
            // Appends each family in the order listed: switches, levers, twin gauges, dials, then
            // the clock.
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return {"Switchpanel", "Flight Simulator 2002 Gauge", switchpanel::kBitmaps, drawings};
}
