// Where everything sits on the turn coordinator's 302x302 face, in face
// pixels: read by the records of "Turn" (the symbol's pivot and calibration,
// the ball's place and travel, the flag cover) and by its artwork (the marks
// where the wing tips point, the tube round the ball's travel, the flag
// under its cover).
#pragma once

#include "framework/gauge.h"
#include "modules/gyropanel/layout_dial.h"

namespace gyropanel::turn_layout {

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

}  // namespace gyropanel::turn_layout
