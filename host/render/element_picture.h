// What an element's picture is, as the last update left it: which bitmap,
// drawn how, where. One decision for every painter of the panel: the
// renderer's cairo drawing and the live panel's page.
#pragma once

#include <cstdint>

#include "host/gauge_state.h"

namespace panel::render {

struct ElementPicture {
    enum class Kind {
        Image,   // the bitmap with its top-left corner at (x, y): static images, icons, sliders
        Needle,  // the bitmap's point (ox, oy) on the face point (x, y), turned `degrees` clockwise
        Strip,   // the strip seen through its window (bitmap + 1) at (x, y), moved (dx, dy) along
        Sprite,  // turned `turn` radians and scaled (sx, sy) about its centre on (cx, cy),
                 // shown through its companion (bitmap + 1) at (x, y)
    };
    Kind kind = Kind::Image;
    int32_t bitmap = -1;
    bool transparent = false;  // pure black is not drawn
    bool keeps_light = false;  // keeps its own light at night
    double x = 0, y = 0;
    double ox = 0, oy = 0, degrees = 0;
    double dx = 0, dy = 0;
    double cx = 0, cy = 0, turn = 0, sx = 1, sy = 1;
};

// The element's picture; false when it draws none (not drawn at the last
// update, a string, or a strip or sprite whose companion the module lacks).
bool element_picture(const ElementState& e, ElementPicture& picture);

}  // namespace panel::render
