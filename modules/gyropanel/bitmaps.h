// The bitmaps the gyro-instrument module carries: id, size, depth and what
// each shows.
//
// The turn coordinator's power-flag cover is an icon of two states, 259 and
// 260, and the module holds no bitmap 260 on purpose: the second state shows
// nothing, so the red flag painted on the face shows. Each sprite (the two
// compass cards) is shipped with a companion under the next id, as wide as
// the face: the heading card's covers the upper 340x305 of its 340x362 case
// (window and lubber marks), stopping above the knobs, where no card shows.
#pragma once

#include "framework/resources.h"

namespace gyropanel {

enum Bitmap : uint32_t {
    // "Turn": the turn coordinator
    kBmpTurnFace = 257,
    kBmpTurnBall = 258,
    kBmpTurnFlagCover = 259,
    kBmpTurnFlagShown = 260,  // not carried: the icon's second state draws nothing
    kBmpTurnAircraft = 261,
    // "Adfrpm": the ADF indicator with the tachometer in the same slot
    kBmpAdfrpmRoot = 288,
    kBmpTachFace = 289,
    kBmpTachNeedle = 290,
    kBmpAdfFace = 320,
    kBmpAdfChainEnd = 321,
    kBmpAdfNeedle = 322,
    kBmpAdfCard = 324,
    kBmpAdfCardCompanion = 325,
    // "Gyro": the heading indicator
    kBmpGyroFace = 304,
    kBmpGyroCard = 305,
    kBmpGyroCardCompanion = 306,
    kBmpGyroBug = 308,
    // "TempAir": the outside-air thermometer
    kBmpOatFace = 310,
    kBmpOatNeedle = 311,
    // "Egt": the exhaust-gas temperature gauge
    kBmpEgtFace = 353,
    kBmpEgtNeedle = 355,
    kBmpEgtReference = 356,
    kBmpEgtLowerBezel = 357,
};

inline constexpr BitmapResource kBitmaps[] = {
    {kBmpTurnFace, 302, 302, 8, "turn coordinator face, power flag painted"},
    {kBmpTurnBall, 21, 32, 8, "inclinometer ball"},
    {kBmpTurnFlagCover, 25, 31, 8, "cover over the power flag"},
    {kBmpTurnAircraft, 177, 55, 8, "aircraft symbol, hub at (88,30)"},

    {kBmpAdfrpmRoot, 302, 302, 8, "ADF/RPM slot, all black"},
    {kBmpTachFace, 302, 302, 8, "tachometer face"},
    {kBmpTachNeedle, 108, 21, 8, "tachometer needle, hub at (10,10)"},
    {kBmpAdfFace, 302, 302, 8, "ADF indicator case"},
    {kBmpAdfChainEnd, 302, 302, 8, "ADF chain end, all black"},
    {kBmpAdfNeedle, 148, 15, 8, "ADF bearing needle, hub at (74,7)"},
    {kBmpAdfCard, 256, 256, 8, "ADF compass card"},
    {kBmpAdfCardCompanion, 302, 302, 8, "ADF card window and bezel"},

    {kBmpGyroFace, 340, 362, 8, "heading indicator case and knobs"},
    {kBmpGyroCard, 256, 256, 8, "heading indicator compass card"},
    {kBmpGyroCardCompanion, 340, 305, 8, "heading card window, lubber marks"},
    {kBmpGyroBug, 15, 37, 8, "heading bug, pivot (8,130) below"},

    {kBmpOatFace, 302, 302, 8, "outside air temperature face"},
    {kBmpOatNeedle, 138, 21, 8, "air temperature needle, hub at (10,10)"},

    {kBmpEgtFace, 302, 302, 8, "exhaust gas temperature face"},
    {kBmpEgtNeedle, 99, 25, 8, "EGT needle, pivot (-10,13) left of it"},
    {kBmpEgtReference, 113, 11, 8, "EGT reference pointer, pivot (-30,6)"},
    {kBmpEgtLowerBezel, 302, 302, 8, "EGT lower bezel and screw"},
};

}  // namespace gyropanel
