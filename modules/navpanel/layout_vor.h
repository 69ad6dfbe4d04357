// Where everything sits on the course indicators' 302x302 faces, one design
// for "Vor1" and "Vor2", in face pixels: read by their records (card, needles
// and calibration, flag windows, readout, knob areas) and by their artwork
// (the card's ring, the deviation dots where the needles cross their zero
// lines, the flag windows, the OBS knob centred between its halves).
#pragma once

#include "framework/gauge.h"

namespace navpanel::vor_layout {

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

}  // namespace navpanel::vor_layout
