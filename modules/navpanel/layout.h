// Where everything sits on the navigation indicators and the clock, written
// once: the gauge records place their elements and mouse areas from these
// numbers, and the artwork draws faces, scales and needles from the same
// numbers, so a picture cannot drift from what is laid over it.
//
// Positions are face pixels (origin at the face bitmap's top-left corner);
// a needle's hub is the point of its own bitmap that sits on its pivot (here
// left of the bitmap); calibration tables give, for a value, the face pixel
// the needle points at.
#pragma once

#include "framework/gauge.h"

namespace navpanel::layout {

// A plain rectangle on a face, for artwork only.
struct Box {
    double x;
    double y;
    double w;
    double h;
};

// ===========================================================================
// "Vor1" and "Vor2": the course indicators, one design

namespace vor {

inline constexpr PIXSIZE kFace{302, 302};

// The course card turns about the middle of the dial, drawn at 0.97 of its
// 256-pixel size. It shows as a ring: the card's figures round the rim, the
// needles and flags inside it.
inline constexpr PIXPOINT kCardCentre{149, 150};
inline constexpr float kCardScale = 0.97f;
inline constexpr double kCardRadius = 128 * 0.97;
// The ring the card shows in (radii from the card's centre), and the
// bezel's opening round it.
inline constexpr double kRingInner = 93;
inline constexpr double kRingOuter = 123;
inline constexpr double kOpening = 130;

// The course deviation needle hangs from a pivot high on the face, its hub
// 5 pixels left of the bar's bitmap; the glideslope needle crosses the face
// from a pivot on the left. Both use the same bar.
inline constexpr PIXSIZE kNeedleSize{140, 7};
inline constexpr PIXPOINT kCoursePivot{147, 78};
inline constexpr PIXPOINT kCourseHub{-5, 5};
inline constexpr PIXPOINT kGlideslopePivot{70, 155};
inline constexpr PIXPOINT kGlideslopeHub{-5, 6};

// Deviation to the face point the needle's tip points at: NAV1 reads full
// scale as 1, NAV2 as 127. Positive course deviation swings the needle
// right, positive glideslope deviation moves the glideslope needle down.
inline constexpr double kVor1FullScale = 1.0;
inline constexpr double kVor2FullScale = 127.0;
inline constexpr NONLINEARITY kVor1CourseCalibration[] = {
    {{232, 190}, kVor1FullScale, 0},
    {{147, 200}, 0, 0},
    {{57, 190}, -kVor1FullScale, 0},
};
inline constexpr NONLINEARITY kVor2CourseCalibration[] = {
    {{232, 190}, kVor2FullScale, 0},
    {{147, 200}, 0, 0},
    {{57, 190}, -kVor2FullScale, 0},
};
inline constexpr NONLINEARITY kGlideslopeCalibration[] = {
    {{215, 97}, -kVor1FullScale, 0},
    {{220, 155}, 0, 0},
    {{213, 209}, kVor1FullScale, 0},
};

// The deviation dots. On "Vor1" the course dots run along the line where
// the glideslope needle lies at zero and the glideslope dots up and down the
// line where the course needle hangs at zero, crossing at the centre circle;
// on "Vor2", whose TO/FROM window sits on that line, they run lower down.
inline constexpr double kVor1CourseDotsY = kGlideslopePivot.y;
inline constexpr double kGlideslopeDotsX = kCoursePivot.x;
inline constexpr double kVor2CourseDotsY = 180;

// The TO/FROM window (three icons: TO, FROM, NAV flag) and, on "Vor1", the
// glideslope flag window (two icons: out of view, GS).
inline constexpr PIXSIZE kToFromSize{31, 28};
inline constexpr PIXPOINT kVor1ToFrom{136, 197};
inline constexpr PIXPOINT kVor2ToFrom{179, 139};
inline constexpr PIXSIZE kGsFlagSize{30, 22};
inline constexpr PIXPOINT kGsFlag{190, 124};

// The green course readout over the bezel's upper left.
inline constexpr PIXPOINT kReadoutPosition{30, 20};
inline constexpr PIXSIZE kReadoutSize{90, 50};

// The OBS knob at the lower left, its two halves, and the middle of the
// instrument, where a click shows or hides the readout.
inline constexpr MOUSE_BOX kObsKnob{2, 232, 64, 64};
inline constexpr MOUSE_BOX kKnobLeftHalf{0, 0, 32, 64};
inline constexpr MOUSE_BOX kKnobRightHalf{32, 0, 32, 64};
inline constexpr double kKnobRadius = 24;
inline constexpr MOUSE_BOX kMiddle{100, 100, 100, 100};

}  // namespace vor

// ===========================================================================
// "Clock": two liquid-crystal windows

namespace clock {

inline constexpr PIXSIZE kFace{302, 302};

// The upper window (two decimals) and the time window: text boxes, and the
// areas over them that step the setting (left half down, right half up).
inline constexpr PIXPOINT kUpperText{75, 74};
inline constexpr PIXSIZE kUpperTextSize{160, 60};
inline constexpr PIXPOINT kTimeText{20, 132};
inline constexpr PIXSIZE kTimeTextSize{250, 68};

inline constexpr MOUSE_BOX kUpperArea{75, 74, 160, 50};
inline constexpr MOUSE_BOX kUpperDown{0, 0, 80, 50};
inline constexpr MOUSE_BOX kUpperUp{80, 0, 80, 50};
inline constexpr MOUSE_BOX kTimeArea{20, 132, 230, 73};
inline constexpr MOUSE_BOX kHoursDown{0, 0, 30, 73};
inline constexpr MOUSE_BOX kHoursUp{30, 0, 30, 73};
inline constexpr MOUSE_BOX kMinutesDown{85, 0, 30, 73};
inline constexpr MOUSE_BOX kMinutesUp{115, 0, 30, 73};
inline constexpr MOUSE_BOX kSeconds{175, 0, 60, 73};

// The grey display field behind both windows, and the two buttons below it
// (they have no mouse areas).
inline constexpr Box kDisplay{14, 66, 274, 144};
inline constexpr double kButtonY = 246;
inline constexpr double kSelectX = 104;
inline constexpr double kControlX = 198;
inline constexpr double kButtonRadius = 15;

}  // namespace clock

}  // namespace navpanel::layout
