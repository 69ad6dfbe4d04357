// Where everything sits on the exhaust gas temperature gauge's 302x302 face,
// in face pixels: read by the records of "Egt" (both needles, their pivots
// and calibration, the reference screw's areas) and by its artwork (the arc
// of graduations, the lower bezel over the pivots, the screw).
#pragma once

#include "framework/gauge.h"
#include "modules/gyropanel/layout_dial.h"

namespace gyropanel::egt_layout {

inline constexpr PIXSIZE kFace{302, 302};
inline constexpr Dial kDial{151, 151, 138};

// The white needle's pivot, low on the face, and its hub 10 pixels left of
// its bitmap: degrees Fahrenheit to face points on the arc.
inline constexpr PIXPOINT kNeedlePivot{150, 216};
inline constexpr PIXPOINT kNeedleHub{-10, 13};
inline constexpr PIXSIZE kNeedleSize{99, 25};
inline constexpr double kBottom = 500;
inline constexpr double kTop = 1700;
inline constexpr NONLINEARITY kCalibration[] = {
    {{49, 122}, kBottom, 0},
    {{143, 80}, 1100, 0},
    {{236, 122}, kTop, 0},
};
// Degrees per division printed on the scale.
inline constexpr double kDivision = 25;

// The red reference pointer: its own pivot, its hub 30 pixels left of its
// bitmap, and its scale of 0 to 16384 over the same arc.
inline constexpr PIXPOINT kReferencePivot{151, 225};
inline constexpr PIXPOINT kReferenceHub{-30, 6};
inline constexpr PIXSIZE kReferenceSize{113, 11};
inline constexpr double kReferenceTop = 16384;
inline constexpr NONLINEARITY kReferenceCalibration[] = {
    {{49, 122}, 0, 0},
    {{236, 122}, kReferenceTop, 0},
};

// The lower bezel covers the dial below this line, hiding both pivots; the
// reference screw sits in it, and the upper half of its box turns it.
inline constexpr double kBezelTop = 186;
inline constexpr MOUSE_BOX kScrewBox{130, 200, 60, 60};
inline constexpr MOUSE_BOX kScrewLeftHalf{0, 0, 29, 29};
inline constexpr MOUSE_BOX kScrewRightHalf{30, 0, 29, 29};
inline constexpr double kScrewRadius = 17;

}  // namespace gyropanel::egt_layout
