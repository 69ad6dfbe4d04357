// Moulded parts for the controls' artwork: a flat-topped part whose edges
// round over into the panel, described by how far each point lies inside
// its outline. Used for the flap handle, the fuel selector handle, the key
// and the cowl flap knob.
#pragma once

#include <functional>

#include "art/canvas.h"
#include "art/draw.h"

namespace controls {

// How far (x, y) lies inside the part's outline, in pixels; negative outside.
using Inside = std::function<double(double x, double y)>;

// Paints the part over `box`: its top flat in `material` (tilted by `top`
// as a surface normal, {0,0,1} for flat), its edge rounding over across
// `bevel` pixels.
void moulded_part(art::Canvas& canvas, const art::Rect& box, const Inside& inside, double bevel,
                  const art::Material& material, const std::function<art::Vec3(double x, double y)>& top = {});

}  // namespace controls
