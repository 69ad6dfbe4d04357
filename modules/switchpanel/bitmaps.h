// The bitmaps the switch panel carries: id, size, depth and what each shows.
//
// Several gauges share pictures: the six rocker switches take 261 to 263,
// the panel-light switch and the two spare switches 304 to 306, the fuel
// and oil gauges the needle bar 273 and the hub strip 274. The GPS switch
// carries the avionics toggle's two pictures again under its own ids, in
// the other order (353 is the lever up, 354 down).
#pragma once

#include "framework/resources.h"

namespace switchpanel {

enum Bitmap : uint32_t {
    // Primer
    kBmpPrimerBackground = 256,
    kBmpPrimerIn = 258,
    kBmpPrimerOut = 259,
    // Rocker switches: landing, navigation, strobe, beacon and taxi lights, pitot heat
    kBmpRockerBackground = 261,
    kBmpRockerOff = 262,
    kBmpRockerOn = 263,
    // Fuel quantity and oil gauges
    kBmpFuelFace = 272,
    kBmpTwinNeedle = 273,
    kBmpTwinHubStrip = 274,
    kBmpOilFace = 277,
    // Engine levers
    kBmpThrottleShaft = 288,
    kBmpThrottleKnob = 289,
    kBmpPropellerShaft = 293,
    kBmpPropellerKnob = 294,
    kBmpMixtureShaft = 296,
    kBmpMixtureKnob = 297,
    // Push buttons: panel lights and the two spare switches
    kBmpButtonBackground = 304,
    kBmpButtonOut = 305,
    kBmpButtonIn = 306,
    // Split master switch
    kBmpMaster = 308,
    kBmpMasterAltOff = 310,
    kBmpMasterAltOn = 311,
    kBmpMasterBatOff = 312,
    kBmpMasterBatOn = 313,
    // Clock
    kBmpClockFace = 320,
    kBmpClockHourHand = 321,
    kBmpClockMinuteHand = 322,
    kBmpClockSecondHand = 323,
    // Ammeter and suction gauge
    kBmpAmmeterFace = 336,
    kBmpAmmeterNeedle = 337,
    kBmpSuctionFace = 339,
    kBmpSuctionNeedle = 340,
    // Avionics master toggle
    kBmpToggleBackground = 342,
    kBmpToggleDown = 343,
    kBmpToggleUp = 344,
    // GPS toggle
    kBmpGpsBackground = 352,
    kBmpGpsToggleUp = 353,
    kBmpGpsToggleDown = 354,
    // Fuel pump rocker
    kBmpFuelPumpBackground = 368,
    kBmpFuelPumpOff = 369,
    kBmpFuelPumpOn = 370,
};

inline constexpr BitmapResource kBitmaps[] = {
    {kBmpPrimerBackground, 90, 80, 8, "primer: plain black"},
    {kBmpPrimerIn, 90, 80, 8, "primer pushed in and locked"},
    {kBmpPrimerOut, 90, 80, 8, "primer pulled out"},

    {kBmpRockerBackground, 57, 101, 8, "rocker switch: plain black"},
    {kBmpRockerOff, 57, 101, 8, "rocker switch off"},
    {kBmpRockerOn, 57, 101, 8, "rocker switch on"},

    {kBmpFuelFace, 400, 140, 8, "fuel quantity dials, left and right tank"},
    {kBmpTwinNeedle, 100, 10, 8, "fuel and oil needle"},
    {kBmpTwinHubStrip, 400, 140, 8, "strip over the fuel and oil needle hubs"},
    {kBmpOilFace, 400, 140, 8, "oil temperature and oil pressure dials"},

    {kBmpThrottleShaft, 85, 194, 8, "throttle bushing and shaft"},
    {kBmpThrottleKnob, 85, 112, 8, "throttle knob"},
    {kBmpPropellerShaft, 115, 194, 8, "propeller bushing and shaft"},
    {kBmpPropellerKnob, 115, 139, 8, "propeller knob"},
    {kBmpMixtureShaft, 146, 194, 8, "mixture bushing and shaft"},
    {kBmpMixtureKnob, 93, 117, 8, "mixture knob"},

    {kBmpButtonBackground, 100, 100, 8, "push button: plain black"},
    {kBmpButtonOut, 100, 100, 8, "push button out (off)"},
    {kBmpButtonIn, 100, 100, 8, "push button in (on)"},

    {kBmpMaster, 29, 50, 8, "split master switch, both halves off"},
    {kBmpMasterAltOff, 14, 50, 8, "master switch ALT half off"},
    {kBmpMasterAltOn, 14, 50, 8, "master switch ALT half on"},
    {kBmpMasterBatOff, 15, 50, 8, "master switch BAT half off"},
    {kBmpMasterBatOn, 15, 50, 8, "master switch BAT half on"},

    {kBmpClockFace, 302, 302, 8, "clock dial and its knob"},
    {kBmpClockHourHand, 88, 23, 8, "clock hour hand"},
    {kBmpClockMinuteHand, 116, 23, 8, "clock minute hand"},
    {kBmpClockSecondHand, 155, 15, 8, "clock second hand"},

    {kBmpAmmeterFace, 302, 302, 8, "ammeter dial, -50 to +50"},
    {kBmpAmmeterNeedle, 137, 23, 8, "ammeter needle, from beyond its pivot cover"},
    {kBmpSuctionFace, 302, 290, 8, "suction dial, 2 to 8 in. Hg"},
    {kBmpSuctionNeedle, 110, 29, 8, "suction needle"},

    {kBmpToggleBackground, 22, 38, 8, "toggle switch: plain black"},
    {kBmpToggleDown, 22, 38, 8, "toggle lever down (off)"},
    {kBmpToggleUp, 22, 38, 8, "toggle lever up (on)"},

    {kBmpGpsBackground, 30, 50, 8, "GPS switch: plain black"},
    {kBmpGpsToggleUp, 22, 38, 8, "GPS toggle lever up (off)"},
    {kBmpGpsToggleDown, 22, 38, 8, "GPS toggle lever down (on)"},

    {kBmpFuelPumpBackground, 31, 51, 8, "fuel pump rocker off, under its icon"},
    {kBmpFuelPumpOff, 31, 51, 8, "fuel pump rocker off"},
    {kBmpFuelPumpOn, 31, 51, 8, "fuel pump rocker on"},
};

}  // namespace switchpanel
