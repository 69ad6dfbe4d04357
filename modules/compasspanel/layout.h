// Where everything sits on the compass module's gauges, in pixels of each
// gauge's first bitmap; read by the records and the artwork alike. The
// whiskey compass's card and window are laid out in whiskey_compass.h.
#pragma once

#include <cstdint>

#include "framework/gauge.h"
#include "modules/shared/lever_areas/lever_areas.h"
#include "modules/shared/whiskey_compass/whiskey_compass.h"

namespace compasspanel::layout {

// ---------------------------------------------------------------------------
// "CowlFlap": the lever pivots about the middle of its slot; its knob shows
// at the top (open), end on in the middle, or at the bottom (closed).

using lever_areas::kCowlFlapSize;
inline constexpr MOUSE_BOX kCowlFlapUpper = {55, 50, 27, 60};
inline constexpr MOUSE_BOX kCowlFlapLower = {55, 112, 27, 60};
// The knob spans x 37 to 80 in every picture.
inline constexpr double kCowlKnobLeft = 37;
inline constexpr double kCowlKnobRight = 81;
// The lever's pivot, and the knob's centre at each end of its travel.
inline constexpr double kCowlPivotY = 111;
inline constexpr double kCowlKnobTopY = 40;
inline constexpr double kCowlKnobBottomY = 182;

// ---------------------------------------------------------------------------
// "Wiskeybmp": the compass housing round the card's window.

inline constexpr PIXSIZE kCompassHousingSize = {118, 119};

// ---------------------------------------------------------------------------
// "Adf": the card turning behind the bezel, the bearing needle over it.

inline constexpr PIXSIZE kAdfSize = {302, 302};
// The needle's pivot, which is the instrument's centre.
inline constexpr PIXPOINT kAdfCentre = {150, 150};
// The point of the face on which the card's centre is placed and turns.
inline constexpr PIXPOINT kAdfCardCentre = {146, 150};
inline constexpr PIXSIZE kAdfCardSize = {256, 256};
inline constexpr double kAdfCardScale = 0.98;
// The needle's picture and its pivot in it.
inline constexpr PIXSIZE kAdfNeedleSize = {148, 15};
inline constexpr PIXPOINT kAdfNeedlePivot = {74, 7};
// The card knob at the lower left: its left and right halves turn the card.
inline constexpr MOUSE_BOX kAdfKnob = {3, 232, 64, 64};
inline constexpr MOUSE_BOX kAdfKnobLeft = {0, 0, 32, 64};
inline constexpr MOUSE_BOX kAdfKnobRight = {32, 0, 32, 64};
// The round parts: the bezel's outer edge, the dial inside it, and the
// window in the dial where the card shows.
inline constexpr double kAdfBezelRadius = 135;
inline constexpr double kAdfDialRadius = 123;
inline constexpr double kAdfWindowRadius = 109;

}  // namespace compasspanel::layout
