// The whiskey compass of "Wiskey": the card strip and its window
// (whiskey_compass_art.h) over an all-black body, since the panel picture
// behind shows the compass housing.
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "modules/controls/artwork_parts.h"
#include "modules/controls/layout.h"
#include "modules/shared/whiskey_compass/whiskey_compass_art.h"

namespace {

void draw_nothing(art::Canvas&) {}

using namespace controls;
static_assert(declared_as(kBmpCompassBody, layout::kCompassBodySize));

}  // namespace

std::vector<art::Drawing> controls::compass_drawings() {
    std::vector<art::Drawing> all = whiskey_compass::drawings(kBmpCompassCard);
    all.push_back({kBmpCompassBody, draw_nothing});
    return all;
}
