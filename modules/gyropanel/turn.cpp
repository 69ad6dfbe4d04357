// The turn coordinator, "Turn".
//
// The aircraft symbol banks with the turn rate, the ball slides sideways with
// the sideslip, and an icon covers the red power flag painted on the face:
// its first state (259) is the cover, its second names a bitmap the module
// does not hold (260), so that state draws nothing and the flag shows.
#include "modules/gyropanel/bitmaps.h"
#include "modules/gyropanel/gauges.h"
#include "modules/gyropanel/instruments.h"
#include "modules/gyropanel/layout_turn.h"

namespace gyropanel {
namespace {

using namespace turn_layout;

// ---------------------------------------------------------------------------
// Callbacks

// The symbol follows the turn rate up to the stops at +-900.
double GAUGE_CALL turn_rate(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number, -kStop, kStop);
}

// The cover's state is the host's power flag as it is: 0 covers the flag,
// 1 shows it.
double GAUGE_CALL power_flag(ELEMENT_ICON* element) { return element->source.value.number; }

// ---------------------------------------------------------------------------
// Records

// The whole instrument freezes when the turn coordinator fails; the symbol
// also drops to wings level, and is not drawn without electrics.
constexpr FAILURE_RECORD face_failures[] = {{kFailTurnCoordinator, kFreeze, 0}, {0, 0, 0}};
constexpr FAILURE_RECORD symbol_failures[] = {
    {kFailTurnCoordinator, kZero, 0}, {kFailElectrical, kNotDrawn, 0}, {0, 0, 0}};

constinit CalibrationTable<4> turn_scale = calibration_table(kCalibration);

// Draw order: face, flag cover, ball, aircraft symbol; each the only child
// of the one before.
ELEMENT_NEEDLE aircraft = needle(&turn_gauge, {.bitmap = kBmpTurnAircraft,
                                               .pivot = kPivot,
                                               .bitmap_pivot = kAircraftHub,
                                               .token = kVarTurnRate,
                                               .calibration = calibration(turn_scale),
                                               .rate_limit = 6,
                                               .callback = turn_rate,
                                               .image_flags = 0x4083,
                                               .failures = symbol_failures});
ELEMENT_HEADER* ball_children[] = {&aircraft.header, nullptr};

// The ball moves only sideways: the same variable drives y with scale 0.
ELEMENT_SLIDER ball = slider(&turn_gauge, {.bitmap = kBmpTurnBall,
                                           .position = kBallPosition,
                                           .x = {.token = kVarTurnBall, .scale = kBallScale},
                                           .y = {.token = kVarTurnBall, .scale = 0},
                                           .image_flags = 0x4003,
                                           .children = ball_children});
ELEMENT_HEADER* cover_children[] = {&ball.header, nullptr};

ELEMENT_ICON flag_cover = icon(&turn_gauge, kBmpTurnFlagCover, 2, kFlagCoverPosition, 0x4002, nullptr,
                               kVarTurnCoordinatorFlag, power_flag, cover_children);
ELEMENT_HEADER* face_children[] = {&flag_cover.header, nullptr};

ELEMENT_STATIC_IMAGE face = static_image(&turn_gauge, kBmpTurnFace, {0, 0}, 0x4001, face_children, face_failures);
ELEMENT_HEADER* elements[] = {&face.header, nullptr};

MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpTurnCoordinator),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR turn_gauge = gauge_header("Turn", elements, 115, mouse);

}  // namespace gyropanel
