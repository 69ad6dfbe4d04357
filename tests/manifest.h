// The panel's modules as the tests know them: one row per module the build
// makes. The module-file tests (exports, linkage, bitmaps, `check`, layout)
// loop over these rows, so a new module is one row here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/resources.h"
#include "modules/attitudepanel/bitmaps.h"
#include "modules/compasspanel/bitmaps.h"
#include "modules/controls/bitmaps.h"
#include "modules/gyropanel/bitmaps.h"
#include "modules/mainpanel/bitmaps.h"
#include "modules/navpanel/bitmaps.h"
#include "modules/pedestal/bitmaps.h"
#include "modules/radios/bitmaps.h"
#include "modules/switchpanel/bitmaps.h"

namespace manifest {

// One row of expected facts about a built module file, written with designated initializers in the
// order the fields are declared. Only pivots_off_bitmap has a default, so a row without off-bitmap
// pivots can leave it out. A note line in check counts as a row line but not as a gauge: Gyropanel
// lists five gauges and six check lines, the extra being the note that follows Turn. Entries in
// pivots_off_bitmap number elements from 1: "Amps:2" is the second of the two elements its check
// line reports (elements=2).
struct ModuleRow {
    // The name joins each gauge name as "Name!Gauge" in the check lines, so a gauge name only has
    // to be unique within its row. Controls and Pedestal both list TrimVmove, Flaps and GearPos,
    // and these come out as "Controls!TrimVmove" and "Pedestal!TrimVmove". The header version
    // shows in the same lines as "v800" or "v700".
    const char* name;
    // 800 for the radio stack, 700 for the others; Linkage's module version follows.
    uint32_t header_version;
    // The version record's file description.
    const char* description;
    // The module's declared bitmap list.
    std::span<const BitmapResource> bitmaps;
    // Gauge names in gauge-table order.
    std::vector<std::string> gauges;
    // What `panelhost check` prints for the module file: a line per gauge on
    // standard output, and after a gauge's line a "note:" line on the error
    // stream for each thing it declares that is accepted on purpose.
    std::string check;
    // Needles whose pivot the module's records put off their bitmap on
    // purpose ("Gauge:element"), which the hub check leaves alone.
    std::vector<std::string> pivots_off_bitmap = {};
};

// The rows are built once, on the first call, as a function-local static. The language makes that
// first initialization thread-safe, and because the function is inline in a header, every test
// file that includes it shares the same one vector. Each call after that returns the same object,
// so a loop over modules() never rebuilds or copies the rows.
inline const std::vector<ModuleRow>& modules() {
    // Inside each row, the check lines follow the order of the gauges list, because that order is
    // the gauge-table order and check prints a line per gauge in it. For example, the Radios row
    // lists eight gauges, from RadioComNav1 to RadioAP2, and has eight check lines in that same
    // order. A new gauge in a module therefore needs its name and its check line put at the same
    // place in both lists.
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
        {
            .name = "Controls",
            .header_version = 700,
            .description = "Flight Simulator 2000 Gauge",
            .bitmaps = controls::kBitmaps,
            .gauges = {"TrimVmove", "ElevadorTrim", "RudderTrim", "FuelSelector", "ToggleYoke", "ToggleYoke2",
                       "ToggleF", "ToggleGPS", "ToggleDown", "ToggleDownClose", "Wiskey", "start", "Flaps", "GearPos",
                       "GearLightUp", "GearLightDown", "TrimHmove"},
            .check = "Controls!TrimVmove v700 20mm 70x931 elements=2 rects=3\n"
                     "Controls!ElevadorTrim v700 10mm 15x94 elements=2 rects=1\n"
                     "Controls!RudderTrim v700 100mm 77x8 elements=2 rects=3\n"
                     "Controls!FuelSelector v700 40mm 200x154 elements=2 rects=4\n"
                     "Controls!ToggleYoke v700 100mm 20x20 elements=1 rects=2\n"
                     "Controls!ToggleYoke2 v700 100mm 20x20 elements=1 rects=2\n"
                     "Controls!ToggleF v700 100mm 20x20 elements=1 rects=2\n"
                     "Controls!ToggleGPS v700 30mm 19x19 elements=1 rects=2\n"
                     "Controls!ToggleDown v700 30mm 19x19 elements=1 rects=2\n"
                     "Controls!ToggleDownClose v700 30mm 20x20 elements=1 rects=2\n"
                     "Controls!Wiskey v700 70mm 118x124 elements=2 rects=1\n"
                     "Controls!start v700 50mm 81x95 elements=2 rects=3\n"
                     "Controls!Flaps v700 100mm 100x236 elements=3 rects=5\n"
                     "Controls!GearPos v700 80mm 80x280 elements=2 rects=3\n"
                     "Controls!GearLightUp v700 20mm 136x136 elements=2 rects=0\n"
                     "Controls!GearLightDown v700 20mm 136x136 elements=2 rects=0\n"
                     "Controls!TrimHmove v700 200mm 931x70 elements=2 rects=3\n",
        },
        {
            .name = "Compasspanel",
            .header_version = 700,
            .description = "Flight Simulator 2002 Gauge",
            .bitmaps = compasspanel::kBitmaps,
            .gauges = {"CowlFlap", "Wiskeybmp", "Adf"},
            .check = "Compasspanel!CowlFlap v700 82mm 82x319 elements=2 rects=3\n"
                     "Compasspanel!Wiskeybmp v700 70mm 118x119 elements=2 rects=1\n"
                     "Compasspanel!Adf v700 110mm 302x302 elements=4 rects=4\n",
        },
        {
            .name = "Pedestal",
            .header_version = 700,
            .description = "Flight Simulator 2000 Gauge",
            .bitmaps = pedestal::kBitmaps,
            .gauges = {"TrimVmove", "Flaps", "GearPos", "TrimHmove", "CowlFlap", "Acelerador", "Mescla", "Paso"},
            .check = "Pedestal!TrimVmove v700 20mm 70x931 elements=2 rects=3\n"
                     "Pedestal!Flaps v700 100mm 100x236 elements=1 rects=5\n"
                     "Pedestal!GearPos v700 80mm 80x280 elements=1 rects=3\n"
                     "Pedestal!TrimHmove v700 200mm 931x70 elements=2 rects=3\n"
                     "Pedestal!CowlFlap v700 82mm 82x319 elements=1 rects=3\n"
                     "Pedestal!Acelerador v700 70mm 256x256 elements=1 rects=2\n"
                     "Pedestal!Mescla v700 70mm 256x256 elements=1 rects=2\n"
                     "Pedestal!Paso v700 70mm 256x256 elements=1 rects=2\n",
        },
        {
            .name = "Mainpanel",
            .header_version = 700,
            .description = "Flight Simulator 2002 Gauge",
            .bitmaps = mainpanel::kBitmaps,
            .gauges = {"Vsi", "Asi", "Rpm", "ManPress2", "Altimetro", "ToggleOpen", "ToggleClose", "Anuncios",
                       "LowVolt"},
            .check = "Mainpanel!Vsi v700 115mm 302x310 elements=2 rects=1\n"
                     "Mainpanel!Asi v700 115mm 302x302 elements=3 rects=2\n"
                     "Mainpanel!Rpm v700 115mm 302x302 elements=2 rects=1\n"
                     "Mainpanel!ManPress2 v700 125mm 302x302 elements=4 rects=4\n"
                     "Mainpanel!Altimetro v700 115mm 302x310 elements=6 rects=5\n"
                     "Mainpanel!ToggleOpen v700 30mm 30x30 elements=1 rects=2\n"
                     "Mainpanel!ToggleClose v700 30mm 30x30 elements=1 rects=2\n"
                     "Mainpanel!Anuncios v700 100mm 122x64 elements=7 rects=1\n"
                     "Mainpanel!LowVolt v700 30mm 31x26 elements=2 rects=1\n",
        },
        {
            .name = "Attitudepanel",
            .header_version = 700,
            .description = "Flight Simulator 2002 Gauge",
            .bitmaps = attitudepanel::kBitmaps,
            .gauges = {"Attitude", "ManPress"},
            .check = "Attitudepanel!Attitude v700 115mm 302x302 elements=3 rects=1\n"
                     "Attitudepanel!ManPress v700 125mm 302x302 elements=3 rects=3\n",
        },
        {
            .name = "Gyropanel",
            .header_version = 700,
            .description = "Flight Simulator 2002 Gauge",
            .bitmaps = gyropanel::kBitmaps,
            .gauges = {"Adfrpm", "Turn", "Gyro", "Egt", "TempAir"},
            .check = "Gyropanel!Adfrpm v700 100mm 302x302 elements=7 rects=5\n"
                     "Gyropanel!Turn v700 115mm 302x302 elements=4 rects=1\n"
                     "note: Gyropanel!Turn element 2 (icon) state 1 without bitmap 260, draws nothing\n"
                     "Gyropanel!Gyro v700 115mm 340x362 elements=4 rects=8\n"
                     "Gyropanel!Egt v700 60mm 302x302 elements=4 rects=4\n"
                     "Gyropanel!TempAir v700 100mm 302x302 elements=2 rects=1\n",
            // The heading bug turns about the card's centre, 93 pixels below
            // its bitmap; the EGT's needles about pivots left of theirs.
            .pivots_off_bitmap = {"Gyro:3", "Egt:2", "Egt:3"},
        },
        {
            .name = "Navpanel",
            .header_version = 700,
            .description = "Flight Simulator 2002 Gauge",
            .bitmaps = navpanel::kBitmaps,
            .gauges = {"Vor1", "Vor2", "Clock"},
            .check = "Navpanel!Vor1 v700 110mm 302x302 elements=7 rects=5\n"
                     "Navpanel!Vor2 v700 110mm 302x302 elements=5 rects=5\n"
                     "Navpanel!Clock v700 90mm 302x302 elements=3 rects=10\n"
                     "note: Navpanel!Clock element 2 (string) highlight 1 covers characters 0 to 6 of a 5-character "
                     "text, lights those there are\n",
            // The deviation bars hang from pivots 5 pixels left of their bitmap.
            .pivots_off_bitmap = {"Vor1:5", "Vor1:6", "Vor2:4"},
        },
    };
    // The rows are returned by const reference to the static. Callers can keep the reference or
    // hold pointers into the rows for the rest of the run, and they cannot change the expectations
    // that other tests read.
    return rows;
}

}  // namespace manifest
