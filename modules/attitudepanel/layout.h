// Where everything sits on the attitude indicator, in gauge pixels, and how
// its two sprites are scaled and moved: read by the records and by the
// artwork, so the pitch lines printed on the ball are where the pitch
// limiter and the host put them.
#pragma once

#include "framework/gauge.h"
#include "modules/shared/manpress/layout_manpress.h"

namespace attitudepanel::layout {

constexpr PIXSIZE kFace = {302, 302};
// The centre of the instrument window: both sprites' centres sit on it and
// turn about it.
constexpr PIXPOINT kCentre = {148, 151};

// Each sprite is a 256x256 picture drawn shrunk by its texture scale, with a
// companion the width of the face and this tall: the sprites show only in
// its rows, above the instrument's lower plate.
constexpr int32_t kSpriteSide = 256;
constexpr PIXSIZE kCompanion = {302, 241};
constexpr float kRingScaleX = 0.8f;
constexpr float kRingScaleY = 0.8f;
constexpr float kBallScaleX = 0.8f;
constexpr float kBallScaleY = 0.9f;

// The ball moves down 1.7 pixels per degree of pitch, up to 43 degrees
// either way; both sprites turn against the bank.
constexpr double kPitchPixelsPerDegree = 1.7;
constexpr double kPitchLimit = 43;
constexpr double kBankTurn = -1;

// Radii round the centre, in gauge pixels: the window where the sprites
// show, the inner disc where the ball shows (the bank ring shows between the
// two), and the bezel: the fixed inner mask ring round the window, then the
// bevelled ring of the case.
constexpr double kWindowRadius = 100;
constexpr double kBallRadius = 76;
constexpr double kBezelOpening = 118;
constexpr double kBezelRadius = 136;
// The bank ring's picture, at its texture scale, covers the whole window.
static_assert(kSpriteSide / 2 * kRingScaleX > kWindowRadius + 1);
// The window's lowest rows fall below the companion: the lower plate covers them.
static_assert(kCentre.y + kWindowRadius > kCompanion.height && kCentre.y - kBezelRadius > 0);

// The adjustment knob, on the bezel below the lower plate.
constexpr PIXPOINT kKnob = {148, 280};
constexpr double kKnobRadius = 15;

}  // namespace attitudepanel::layout
