// The gyro instruments' artwork: every instrument's drawings together.
#include "art/module_artwork.h"
#include "modules/gyropanel/artwork_parts.h"
#include "modules/gyropanel/bitmaps.h"

art::ModuleArtwork art::module_artwork() {
    // Built once, on the first call; later calls reuse the same vector, since a function-local
    // static is initialised only once.
    static const std::vector<art::Drawing> drawings = [] {
        std::vector<art::Drawing> all;
        // The parts are appended in this order: turn, gyro, ADF/tachometer, then temperatures.
        for (const auto& part : {gyropanel::turn_drawings(), gyropanel::gyro_drawings(), gyropanel::adfrpm_drawings(),
                                 gyropanel::temperature_drawings()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return {"Gyropanel", "Flight Simulator 2002 Gauge", gyropanel::kBitmaps, drawings};
}
