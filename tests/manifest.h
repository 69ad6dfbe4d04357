// The panel's modules as the tests know them: one row per module the build
// makes. The module-file tests (exports, linkage, bitmaps, `check`, layout)
// loop over these rows, so a new module is one row here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/resources.h"
#include "modules/radios/bitmaps.h"

namespace manifest {

struct ModuleRow {
    const char* name;
    // 800 for the radio stack, 700 for the others; Linkage's module version follows.
    uint32_t header_version;
    // The version record's file description.
    const char* description;
    // The module's declared bitmap list.
    std::span<const BitmapResource> bitmaps;
    // Gauge names in gauge-table order.
    std::vector<std::string> gauges;
    // What `panelhost check` prints for the module file.
    std::string check;
    // Needles whose pivot the module's records put off their bitmap on
    // purpose ("Gauge:element"), which the hub check leaves alone.
    std::vector<std::string> pivots_off_bitmap = {};
};

inline const std::vector<ModuleRow>& modules() {
    static const std::vector<ModuleRow> rows = {
        {
            .name = "Radios",
            .header_version = 800,
            .description = "Flight Simulator 2002 Gauge",
            .bitmaps = radios::kBitmaps,
            .gauges = {"RadioComNav1", "RadioComNav2", "RadioTrans", "RadioAdf", "RadioAP", "RadioDME", "AudioPanel",
                       "RadioAP2"},
            .check = "Radios!RadioComNav1 v800 200mm 600x240 elements=4 rects=13\n"
                     "Radios!RadioComNav2 v800 200mm 600x240 elements=4 rects=13\n"
                     "Radios!RadioTrans v800 200mm 352x90 elements=7 rects=7\n"
                     "Radios!RadioAdf v800 200mm 500x111 elements=3 rects=8\n"
                     "Radios!RadioAP v800 200mm 500x130 elements=11 rects=18\n"
                     "Radios!RadioDME v800 200mm 495x110 elements=5 rects=5\n"
                     "Radios!AudioPanel v800 190mm 450x96 elements=9 rects=11\n"
                     "Radios!RadioAP2 v800 200mm 613x357 elements=7 rects=16\n",
        },
    };
    return rows;
}

}  // namespace manifest
