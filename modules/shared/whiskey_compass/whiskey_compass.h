// The whiskey compass's card and window, as every module that carries the
// compass shows them ("Wiskey" over a painted housing, "Wiskeybmp" in its
// own): the card strip seen through a 75x30 window at (22,41) of the
// compass body.
//
// The strip moves by its travel, 0 to 360: travel 0 shows its left end in
// the window, 360 its right end. The gauges make the travel 360 less the
// heading, so the heading h sits under the lubber line where the strip's
// x is kLubberCentre + (360 - h) x kPixelsPerDegree: north at both ends.
#pragma once

#include <cstdint>

#include "framework/gauge.h"

namespace whiskey_compass {

inline constexpr PIXPOINT kCardPosition = {22, 41};
inline constexpr PIXSIZE kStripSize = {651, 30};
inline constexpr PIXSIZE kWindowSize = {75, 30};
// The strip's travel, in degrees of card.
inline constexpr double kTravel = 360.0;
// Pixels of strip per degree: its length less the window's over the travel.
inline constexpr double kPixelsPerDegree = (kStripSize.width - kWindowSize.width) / kTravel;
// The lubber line: 3 px wide, x 36 to 38 of the window.
inline constexpr int32_t kLubberLeft = 36;
inline constexpr int32_t kLubberWidth = 3;
// The middle of the lubber line, where the heading shown sits.
inline constexpr double kLubberCentre = kLubberLeft + kLubberWidth / 2.0;

// Where heading h sits on the strip.
constexpr double strip_x(double heading) { return kLubberCentre + (kTravel - heading) * kPixelsPerDegree; }

}  // namespace whiskey_compass
