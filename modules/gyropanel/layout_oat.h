// Where everything sits on the outside-air thermometer's 302x302 face, in
// face pixels: read by the record of "TempAir" and by its artwork, whose two
// scales are printed where the calibration table points.
#pragma once

#include "framework/gauge.h"
#include "modules/gyropanel/layout_dial.h"

namespace gyropanel::oat_layout {

inline constexpr PIXSIZE kFace{302, 302};
inline constexpr Dial kDial{150, 150, 134};
inline constexpr PIXPOINT kPivot{150, 150};
inline constexpr PIXPOINT kNeedleHub{10, 10};
inline constexpr PIXSIZE kNeedleSize{138, 21};
// Degrees Fahrenheit to face points; the scale runs clockwise from the lower
// left to the lower right.
inline constexpr double kBottom = -60;
inline constexpr double kTop = 160;
inline constexpr NONLINEARITY kCalibration[] = {
    {{92, 237}, kBottom, 0}, {{52, 118}, 0, 0}, {{156, 50}, 60, 0}, {{250, 132}, 120, 0}, {{229, 216}, kTop, 0},
};

}  // namespace gyropanel::oat_layout
