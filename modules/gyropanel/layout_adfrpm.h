// Where everything sits in the slot that holds the ADF indicator and the
// tachometer, 302x302 face pixels: read by the records of "Adfrpm" and by the
// artwork of both instruments (the tachometer's marks printed where its
// calibration table points, the card knob centred between its halves).
#pragma once

#include "framework/gauge.h"
#include "modules/gyropanel/layout_dial.h"

namespace gyropanel::adfrpm_layout {

inline constexpr PIXSIZE kFace{302, 302};

// The tachometer: revolutions per minute to the face point the needle's tip
// points at.
inline constexpr PIXPOINT kTachPivot{150, 150};
inline constexpr PIXPOINT kTachNeedleHub{10, 10};
inline constexpr PIXSIZE kTachNeedleSize{108, 21};
inline constexpr double kTachTop = 3500;
inline constexpr NONLINEARITY kTachCalibration[] = {
    {{80, 213}, 0, 0},      {{54, 165}, 500, 0},   {{64, 102}, 1000, 0},  {{112, 58}, 1500, 0},
    {{179, 54}, 2000, 0},   {{231, 92}, 2500, 0},  {{248, 154}, 3000, 0}, {{222, 211}, 3500, 0},
};
inline constexpr Dial kTachDial{150, 150, 134};

// The ADF: the card turns about its own centre, a little left of the
// bearing needle's pivot, drawn at 0.98 of its 256-pixel size.
inline constexpr PIXPOINT kCardCentre{146, 150};
inline constexpr float kCardScale = 0.98f;
inline constexpr double kCardRadius = 128 * 0.98;
inline constexpr Dial kAdfWindow{146, 150, 122};
inline constexpr double kAdfBezelRadius = 133;
inline constexpr PIXPOINT kBearingPivot{150, 150};
inline constexpr PIXPOINT kBearingNeedleHub{74, 7};
inline constexpr PIXSIZE kBearingNeedleSize{148, 15};

// The card knob (PUSH) at the lower left, its two halves, and the middle of
// the slot, where a click swaps the instruments.
inline constexpr MOUSE_BOX kCardKnob{3, 232, 64, 64};
inline constexpr MOUSE_BOX kKnobLeftHalf{0, 0, 32, 64};
inline constexpr MOUSE_BOX kKnobRightHalf{32, 0, 32, 64};
inline constexpr double kKnobRadius = 22;
inline constexpr MOUSE_BOX kMiddle{50, 50, 200, 200};

}  // namespace gyropanel::adfrpm_layout
