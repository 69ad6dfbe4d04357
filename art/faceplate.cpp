/*
 * Fills the canvas with the rack frame, lays the brushed plate kRadioFrameWidth inside it, then
 * puts a screw in each corner. i%2 picks the column and i/2 the row, matching the order of turns.
 */
#include "art/faceplate.h"

#include "art/faces.h"

namespace art {

void radio_faceplate(Canvas& canvas, const FaceplateScrews& screws) {
    const double w = canvas.width(), h = canvas.height(), f = kRadioFrameWidth;
    panel_face(canvas, {0, 0, w, h}, kRackFrame);
    panel_face(canvas, {f, f, w - 2 * f, h - 2 * f}, kBrushedFace);
    const double sx[2] = {screws.inset, w - screws.inset}, sy[2] = {screws.inset, h - screws.inset};
    for (int i = 0; i < 4; ++i) screw(canvas, sx[i % 2], sy[i / 2], screws.radius, screws.turns[i]);
}

}  // namespace art
