/*
 * Shades a moulded part pixel by pixel from its inside distance. Pixels at least `bevel` deep take
 * the top's normal, and pixels nearer the rim lean along the way the distance falls, blending back
 * toward the top as they go deeper.
 */
#include "modules/controls/artwork_shapes.h"

namespace controls {

void moulded_part(art::Canvas& canvas, const art::Rect& box, const Inside& inside, double bevel,
                  const art::Material& material, const std::function<art::Vec3(double x, double y)>& top) {
    art::shade_pixels(canvas.cr(), box, [&](double x, double y) {
        const double in = inside(x, y);
        if (in < 0) return art::Shade{};
        const art::Vec3 face = top ? top(x, y) : art::Vec3{0, 0, 1};
        if (in >= bevel) return art::lit(material, face);
        // The edge faces the way the outline does, steeper towards the rim.
        const double e = 0.3;
        const double gx = inside(x - e, y) - inside(x + e, y), gy = inside(x, y - e) - inside(x, y + e);
        // The tilt runs from 72° at the rim down to 0 at the bevel's inner edge. With bevel 4.5, a
        // pixel 2.25 in leans 36°.
        const art::Vec3 edge = art::tilted_normal(art::angle_of(gx, gy), 72 * (1 - in / bevel));
        const double t = in / bevel;
        return art::lit(material, art::normalised({edge.x + face.x * t, edge.y + face.y * t, edge.z + face.z * t}));
    });
}

}  // namespace controls
