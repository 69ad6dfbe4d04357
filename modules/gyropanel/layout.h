// Where everything sits on the gyro instruments, written once: the gauge
// records place their elements and mouse areas from these numbers, and the
// artwork draws its faces, scales and needles from the same numbers, so a
// picture cannot drift from the needle or the click area laid over it.
//
// Positions are face pixels (origin at the face bitmap's top-left corner);
// a needle's hub is the point of its own bitmap that sits on its pivot;
// calibration tables give, for a value, the face pixel the needle points at.
#pragma once

#include "framework/gauge.h"

namespace gyropanel::layout {

// A round dial: its centre and the radius of the bezel's opening.
struct Dial {
    double cx;
    double cy;
    double r;
};

// The centre of a box's area, in the box's own coordinates plus its origin.
constexpr double centre_x(const MOUSE_BOX& box) { return box.x + box.width / 2.0; }
constexpr double centre_y(const MOUSE_BOX& box) { return box.y + box.height / 2.0; }

// ===========================================================================
// "Turn": the turn coordinator

namespace turn {

inline constexpr PIXSIZE kFace{302, 302};
inline constexpr Dial kDial{150, 153, 128};

// The aircraft symbol banks about this point; its bitmap (wings level,
// right wing to the right) turns about its hub.
inline constexpr PIXPOINT kPivot{150, 153};
inline constexpr PIXPOINT kAircraftHub{88, 30};
inline constexpr PIXSIZE kAircraftSize{177, 55};
// Turn rate in the host's unit: the wing tip's point on the face. Plus and
// minus 546 is the standard-rate (two-minute) turn, plus and minus 900 the stops.
inline constexpr double kStandardRate = 546;
inline constexpr double kStop = 900;
inline constexpr NONLINEARITY kCalibration[] = {
    {{218, 88}, -kStop, 0},
    {{236, 122}, -kStandardRate, 0},
    {{231, 183}, kStandardRate, 0},
    {{208, 214}, kStop, 0},
};

// The inclinometer ball: its bitmap's place at zero sideslip, and the pixels
// it moves sideways per unit of sideslip.
inline constexpr PIXPOINT kBallPosition{144, 188};
inline constexpr PIXSIZE kBallSize{21, 32};
inline constexpr double kBallScale = 0.5625;
// Sideslip that puts the ball against the end of its tube.
inline constexpr double kBallFullSlip = 100;
// The ball's centre inside its bitmap, and its radius.
inline constexpr double kBallCx = 10.5;
inline constexpr double kBallCy = 16;
inline constexpr double kBallRadius = 9.5;

// The power flag painted on the face, and the dark cover the icon's first
// state lays over it.
inline constexpr PIXPOINT kFlagCoverPosition{197, 126};
inline constexpr PIXSIZE kFlagCoverSize{25, 31};
inline constexpr MOUSE_BOX kFlag{202, 131, 15, 10};

}  // namespace turn

// ===========================================================================
// "Gyro": the heading indicator

namespace gyro {

inline constexpr PIXSIZE kFace{340, 362};
// The card turns about the middle of the dial window, drawn at 0.93 of its
// 256-pixel size.
inline constexpr PIXPOINT kCardCentre{167, 167};
inline constexpr float kCardScale = 0.93f;
inline constexpr double kCardRadius = 128 * 0.93;
// The window the card shows in, and the bezel round it.
inline constexpr Dial kWindow{167, 167, 132};
inline constexpr double kBezelRadius = 144;

// The heading bug is drawn upright; its pivot lies 93 pixels below the
// bitmap, on the card's centre, so the bug rides round the card's rim.
inline constexpr PIXPOINT kBugPivot{8, 130};
inline constexpr PIXSIZE kBugSize{15, 37};

// The green readout of the bug heading, over the bezel's upper left.
inline constexpr PIXPOINT kReadoutPosition{30, 20};
inline constexpr PIXSIZE kReadoutSize{90, 50};

// Knobs: a box per knob, halves inside it with two dead columns between.
inline constexpr MOUSE_BOX kGyroKnob{10, 294, 61, 65};  // left, PUSH: adjusts the gyro
inline constexpr MOUSE_BOX kBugKnob{270, 294, 61, 65};  // right, orange: moves the bug
inline constexpr MOUSE_BOX kKnobLeftHalf{0, 0, 29, 64};
inline constexpr MOUSE_BOX kKnobRightHalf{31, 0, 29, 64};
// Each knob is drawn centred between its halves.
inline constexpr double kKnobCentreX = 30;
inline constexpr double kKnobCentreY = 32;
inline constexpr double kKnobRadius = 25;
// The middle of the dial: a click shows or hides the readout.
inline constexpr MOUSE_BOX kMiddle{100, 100, 100, 100};

}  // namespace gyro

// ===========================================================================
// "Adfrpm": the ADF indicator and the tachometer sharing one slot

namespace adfrpm {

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

}  // namespace adfrpm

// ===========================================================================
// "Egt": exhaust gas temperature, with the pilot's reference pointer

namespace egt {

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

}  // namespace egt

// ===========================================================================
// "TempAir": the outside-air thermometer

namespace oat {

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

}  // namespace oat

}  // namespace gyropanel::layout
