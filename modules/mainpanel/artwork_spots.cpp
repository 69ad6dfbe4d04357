// The two view-swapping spots: entirely pure black, so nothing of either is
// drawn; only their click areas act.
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "modules/mainpanel/artwork_parts.h"
#include "modules/mainpanel/bitmaps.h"

namespace {

void draw_nothing(art::Canvas&) {}

constexpr art::Drawing kDrawings[] = {
    {mainpanel::kBmpToggleOpen, draw_nothing},
    {mainpanel::kBmpToggleClose, draw_nothing},
};

}  // namespace

std::vector<art::Drawing> mainpanel::spot_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
