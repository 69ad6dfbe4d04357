// The trim wheel's pictures, drawn the same way by the controls and the
// pedestal artwork (each module compiles artwork_trim_wheel.cpp itself).
#pragma once

#include "art/canvas.h"

namespace trim_wheel {

enum class Lie { kVertical, kHorizontal };

// Picture `picture` (0 to 4) of a wheel lying `lie`, filling the canvas:
// the ribbed rim across the middle, pure black either side of it.
void draw_wheel(art::Canvas& canvas, Lie lie, int picture);

// The well under the wheel: all black, so the panel's slot shows through.
void draw_well(art::Canvas& canvas);

}  // namespace trim_wheel
