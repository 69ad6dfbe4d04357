// The faceplate every radio of the stack sits behind: the rack frame, the
// brushed plate inside it and a cross-head screw in each corner, so the
// units look like one maker's set.
#pragma once

#include <array>

#include "art/canvas.h"

namespace art {

// The rack frame's width round the plate, on every unit.
inline constexpr double kRadioFrameWidth = 2.0;

// The screws in the plate's corners: their centres `inset` pixels in from
// both edges, their heads `radius` pixels, and each one's cross turned by its
// own angle (top left, top right, bottom left, bottom right), so that no two
// line up.
struct FaceplateScrews {
    double inset;
    double radius;
    std::array<double, 4> turns;
};

// The stack's screws on a unit drawn at `scale` of a full-size (600-pixel
// wide) face.
constexpr FaceplateScrews faceplate_screws(double scale, std::array<double, 4> turns) {
    return {13.0 * scale, 5.5 * scale, turns};
}

// The faceplate filling the canvas.
void radio_faceplate(Canvas& canvas, const FaceplateScrews& screws);

}  // namespace art
