// The bitmaps the attitude module carries: id, size, depth and what each
// shows. Each sprite (256x256) has a face-sized companion under the next id,
// which no record names: near-black RGB(1,1,1) marks where the sprite shows,
// pure black is see-through, every other colour lies over the sprite.
#pragma once

#include "framework/resources.h"
#include "modules/shared/manpress/manpress_bitmaps.h"

namespace attitudepanel {

enum Bitmap : uint32_t {
    // Attitude indicator
    kBmpAttitudeFace = 304,
    kBmpPitchBall = 305,
    kBmpPitchBallCompanion = 306,
    kBmpBankRing = 307,
    kBmpBankRingCompanion = 308,
    // Manifold pressure and fuel flow
    kBmpManPressFace = 320,
    kBmpManPressNeedle = 321,
};

inline constexpr BitmapResource kBitmaps[] = {
    {kBmpAttitudeFace, 302, 302, 8, "attitude indicator case, blue window"},
    {kBmpPitchBall, 256, 256, 8, "pitch ball: sky, ground, pitch lines"},
    {kBmpPitchBallCompanion, 302, 241, 8, "pitch ball companion: ball shows in the inner disc"},
    {kBmpBankRing, 256, 256, 8, "bank ring: sky, ground, bank marks"},
    {kBmpBankRingCompanion, 302, 241, 8, "bank ring companion: ring shows in the window"},
    manpress::face_bitmap(kBmpManPressFace),
    manpress::needle_bitmap(kBmpManPressNeedle),
};

}  // namespace attitudepanel
