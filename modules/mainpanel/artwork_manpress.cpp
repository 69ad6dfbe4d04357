// The manifold-pressure and fuel-flow gauge "ManPress2": its dual face and
// needle (manpress_art.h), and the all-black root under them that leaves the
// gauge see-through while hidden.
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "modules/mainpanel/artwork_parts.h"
#include "modules/mainpanel/bitmaps.h"
#include "modules/shared/manpress/manpress_art.h"

namespace {

// Entirely pure black: nothing of it is drawn.
void draw_nothing(art::Canvas&) {}

constexpr art::Drawing kDrawings[] = {
    {mainpanel::kBmpManPressFace, manpress_art::draw_face},
    {mainpanel::kBmpManPressRoot, draw_nothing},
    {mainpanel::kBmpManPressNeedle, manpress_art::draw_needle},
};

}  // namespace

std::vector<art::Drawing> mainpanel::manpress_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
