// The attitude module's artwork: the attitude indicator and the manifold
// pressure and fuel flow gauge.
#include "art/module_artwork.h"
#include "modules/attitudepanel/artwork_parts.h"
#include "modules/attitudepanel/bitmaps.h"

art::ModuleArtwork art::module_artwork() {
    static const std::vector<art::Drawing> drawings = [] {
        std::vector<art::Drawing> all;
        for (const auto& part : {attitudepanel::attitude_drawings(), attitudepanel::manpress_drawings()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return {"Attitudepanel", "Flight Simulator 2002 Gauge", attitudepanel::kBitmaps, drawings};
}
