// The attitude indicator "Attitude": an artificial horizon of two sprites
// over a static case. The bank ring only turns with the bank; in front of it
// the pitch ball turns the same way and moves up and down with the pitch,
// which the pitch limiter holds to 43 degrees either way. The bank is not
// limited.
#include "framework/convert.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/records.h"
#include "modules/attitudepanel/bitmaps.h"
#include "modules/attitudepanel/gauges.h"
#include "modules/attitudepanel/layout.h"

namespace attitudepanel {
namespace {

using namespace sim;
using namespace layout;

// ---------------------------------------------------------------------------
// Callbacks

// The one sprite callback of the panel: it drives the ball's vertical axis.
double GAUGE_CALL pitch_limiter(ELEMENT_SPRITE* element) {
    return clamp_to_scale(element->y.source.value.number, -kPitchLimit, kPitchLimit);
}

// ---------------------------------------------------------------------------
// Records

constexpr FAILURE_RECORD attitude_failures[] = {{kFailAttitudeIndicator, 0, 0}, {0, 0, 0}};

// Both sprites centre on the window's centre and turn against the bank.
constinit ELEMENT_SPRITE bank_ring = sprite(&attitude_gauge, {.bitmap = kBmpBankRing,
                                                              .position = {0, 0},
                                                              .offset = kCentre,
                                                              .rotation = {kVarBank, kBankTurn},
                                                              .texture_scale_x = kRingScaleX,
                                                              .texture_scale_y = kRingScaleY,
                                                              .image_flags = 0x4001,
                                                              .failures = attitude_failures});
constinit ELEMENT_SPRITE pitch_ball = sprite(&attitude_gauge, {.bitmap = kBmpPitchBall,
                                                               .position = {0, 0},
                                                               .offset = kCentre,
                                                               .y = {kVarPitch, kPitchPixelsPerDegree},
                                                               .rotation = {kVarBank, kBankTurn},
                                                               .texture_scale_x = kBallScaleX,
                                                               .texture_scale_y = kBallScaleY,
                                                               .y_callback = pitch_limiter,
                                                               .image_flags = 0x4081,
                                                               .failures = attitude_failures});
// The ball is drawn over the ring.
ELEMENT_HEADER* face_children[] = {&bank_ring.header, &pitch_ball.header, nullptr};
constinit ELEMENT_STATIC_IMAGE face =
    static_image(&attitude_gauge, kBmpAttitudeFace, {0, 0}, 0x4001, face_children, attitude_failures);
ELEMENT_HEADER* elements[] = {&face.header, nullptr};

MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpAttitudeIndicator),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR attitude_gauge = gauge_header("Attitude", elements, 115, mouse);

}  // namespace attitudepanel
