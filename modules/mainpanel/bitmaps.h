// The bitmaps the main panel's instruments carry: id, size, depth and what
// each shows. Needles are drawn pointing right, hub at their record's pivot;
// pure black is see-through wherever a record draws with image flag 0x1.
#pragma once

#include "framework/resources.h"
#include "modules/shared/manpress/manpress_bitmaps.h"

namespace mainpanel {

enum Bitmap : uint32_t {
    // Vertical speed
    kBmpVsiFace = 256,
    kBmpVsiNeedle = 257,
    // Airspeed
    kBmpAsiFace = 272,
    kBmpAsiNeedle = 273,
    // Tachometer
    kBmpRpmFace = 288,
    kBmpRpmNeedle = 289,
    // Altimeter
    kBmpAltimeterFace = 304,
    kBmpAltimeterPointer = 305,
    kBmpAltimeterShortHand = 306,
    kBmpAltimeterLongHand = 307,
    // Manifold pressure and fuel flow
    kBmpManPressFace = 320,
    kBmpManPressRoot = 321,
    kBmpManPressNeedle = 322,
    // Window swapping spots
    kBmpToggleOpen = 336,
    kBmpToggleClose = 337,
    // Annunciator panel
    kBmpAnnunciatorsUnlit = 352,
    kBmpLowFuelLit = 353,
    kBmpApGpsLit = 354,
    kBmpWaypointLit = 355,
    kBmpVacuumLit = 356,
    kBmpDoorSealLit = 357,
    kBmpCowlFlapLit = 358,
    // Low-voltage light
    kBmpLowVoltageUnlit = 368,
    kBmpLowVoltageLit = 369,
};

inline constexpr BitmapResource kBitmaps[] = {
    {kBmpVsiFace, 302, 310, 8, "vertical speed face"},
    {kBmpVsiNeedle, 115, 15, 8, "vertical speed needle"},
    {kBmpAsiFace, 302, 302, 8, "airspeed face, mph"},
    {kBmpAsiNeedle, 103, 18, 8, "airspeed needle"},
    {kBmpRpmFace, 302, 302, 8, "tachometer face, rpm x100"},
    {kBmpRpmNeedle, 108, 21, 8, "tachometer needle"},
    {kBmpAltimeterFace, 302, 310, 8, "altimeter face with baro knob"},
    {kBmpAltimeterPointer, 187, 128, 8, "altimeter 100,000 ft pointer"},
    {kBmpAltimeterShortHand, 104, 27, 8, "altimeter short hand"},
    {kBmpAltimeterLongHand, 174, 17, 8, "altimeter long hand"},
    manpress::face_bitmap(kBmpManPressFace),
    {kBmpManPressRoot, 302, 302, 8, "all black (see-through root)"},
    manpress::needle_bitmap(kBmpManPressNeedle),
    {kBmpToggleOpen, 30, 30, 8, "all black (view spot)"},
    {kBmpToggleClose, 30, 30, 8, "all black (view spot)"},
    {kBmpAnnunciatorsUnlit, 122, 64, 8, "annunciators, all unlit"},
    {kBmpLowFuelLit, 122, 64, 8, "LOW FUEL lit (red)"},
    {kBmpApGpsLit, 122, 64, 8, "AP/GPS lit (green)"},
    {kBmpWaypointLit, 122, 64, 8, "WPT lit (amber)"},
    {kBmpVacuumLit, 122, 64, 8, "VAC lit (red)"},
    {kBmpDoorSealLit, 122, 64, 8, "DOOR SEAL lit (amber)"},
    {kBmpCowlFlapLit, 122, 64, 8, "COWL FLAP lit (amber)"},
    {kBmpLowVoltageUnlit, 31, 26, 8, "LOW VOLTS lamp unlit"},
    {kBmpLowVoltageLit, 31, 26, 8, "LOW VOLTS lamp lit"},
};

}  // namespace mainpanel
