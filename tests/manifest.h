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
#include "modules/switchpanel/bitmaps.h"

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
        {
            .name = "Switchpanel",
            .header_version = 700,
            .description = "Flight Simulator 2002 Gauge",
            .bitmaps = switchpanel::kBitmaps,
            .gauges = {"Primer", "SWland", "SWnav", "SWstrobe", "SWpitotheat", "SWbeacon", "SWavionics", "SWgps",
                       "SWtaxi", "fuel", "oil", "Acelerador", "Mescla", "Paso", "SWpanellight", "SWmaster", "Clock",
                       "Amps", "Succion", "SWfuelp", "SWpanel0", "SWpanel1"},
            .check = "Switchpanel!Primer v700 80mm 90x80 elements=2 rects=2\n"
                     "Switchpanel!SWland v700 30mm 57x101 elements=2 rects=2\n"
                     "Switchpanel!SWnav v700 30mm 57x101 elements=2 rects=2\n"
                     "Switchpanel!SWstrobe v700 30mm 57x101 elements=2 rects=2\n"
                     "Switchpanel!SWpitotheat v700 30mm 57x101 elements=2 rects=2\n"
                     "Switchpanel!SWbeacon v700 30mm 57x101 elements=2 rects=2\n"
                     "Switchpanel!SWavionics v700 20mm 22x38 elements=2 rects=2\n"
                     "Switchpanel!SWgps v700 20mm 30x50 elements=2 rects=2\n"
                     "Switchpanel!SWtaxi v700 30mm 57x101 elements=2 rects=2\n"
                     "Switchpanel!fuel v700 100mm 400x140 elements=4 rects=3\n"
                     "Switchpanel!oil v700 100mm 400x140 elements=4 rects=3\n"
                     "Switchpanel!Acelerador v700 70mm 85x194 elements=2 rects=2\n"
                     "Switchpanel!Mescla v700 70mm 146x194 elements=2 rects=2\n"
                     "Switchpanel!Paso v700 70mm 115x194 elements=2 rects=2\n"
                     "Switchpanel!SWpanellight v700 70mm 100x100 elements=2 rects=2\n"
                     "Switchpanel!SWmaster v700 30mm 29x50 elements=3 rects=5\n"
                     "Switchpanel!Clock v700 70mm 302x302 elements=4 rects=4\n"
                     "Switchpanel!Amps v700 70mm 302x302 elements=2 rects=1\n"
                     "Switchpanel!Succion v700 70mm 302x290 elements=2 rects=1\n"
                     "Switchpanel!SWfuelp v700 30mm 31x51 elements=2 rects=2\n"
                     "Switchpanel!SWpanel0 v700 70mm 100x100 elements=2 rects=2\n"
                     "Switchpanel!SWpanel1 v700 70mm 100x100 elements=2 rects=2\n",
            // The ammeter's needle pivots under its cover, 34 pixels left of its picture.
            .pivots_off_bitmap = {"Amps:2"},
        },
    };
    return rows;
}

}  // namespace manifest
