// The bitmaps the compass module carries: id, size, depth and what each
// shows. The cowl flap well is all black, so the panel's lever slot shows
// through it.
#pragma once

#include "framework/resources.h"
#include "modules/shared/whiskey_compass/whiskey_compass_bitmaps.h"

namespace compasspanel {

enum Bitmap : uint32_t {
    // Cowl flap lever
    kBmpCowlFlapWell = 272,
    kBmpCowlFlapTop = 274,
    kBmpCowlFlapMiddle = 275,
    kBmpCowlFlapBottom = 276,
    // ADF indicator
    kBmpAdfFace = 288,
    kBmpAdfGlass = 289,
    kBmpAdfNeedle = 290,
    kBmpAdfCard = 292,
    kBmpAdfCardWindow = 293,
    // Whiskey compass
    kBmpCompassHousing = 336,
    kBmpCompassCard = 337,
    kBmpCompassWindow = 338,
};

inline constexpr BitmapResource kBitmaps[] = {
    {kBmpCowlFlapWell, 82, 319, 8, "cowl flap lever well (all black)"},
    {kBmpCowlFlapTop, 82, 319, 8, "cowl flap knob at the top (OPEN)"},
    {kBmpCowlFlapMiddle, 82, 319, 8, "cowl flap knob in the middle, end on"},
    {kBmpCowlFlapBottom, 82, 319, 8, "cowl flap knob at the bottom (CLOSED)"},

    {kBmpAdfFace, 302, 302, 8, "ADF indicator bezel, face and card knob"},
    {kBmpAdfGlass, 302, 302, 8, "ADF indicator glass: the needle's hub"},
    {kBmpAdfNeedle, 148, 15, 8, "ADF bearing needle, pointing right"},
    {kBmpAdfCard, 256, 256, 8, "ADF compass card"},
    {kBmpAdfCardWindow, 302, 302, 8, "ADF card companion: bezel over the card's window"},

    {kBmpCompassHousing, 118, 119, 8, "whiskey compass housing"},
    whiskey_compass::card_bitmap(kBmpCompassCard),
    whiskey_compass::window_bitmap(kBmpCompassWindow),
};

static_assert(whiskey_compass::window_follows(kBmpCompassCard, kBmpCompassWindow));

}  // namespace compasspanel
