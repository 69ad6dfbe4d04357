// The whiskey compass of "Wiskey": the card strip and its window
// (artwork_compass_card.cpp) over an all-black body, since the panel
// picture behind shows the compass housing.
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "modules/controls/artwork_parts.h"
#include "modules/controls/compass_art.h"
#include "modules/controls/layout.h"

namespace {

void draw_nothing(art::Canvas&) {}

using namespace controls;
static_assert(declared_as(kBmpCompassBody, layout::kCompassBodySize));
static_assert(declared_as(kBmpCompassCard, whiskey_compass::kStripSize));
static_assert(declared_as(kBmpCompassWindow, whiskey_compass::kWindowSize));
static_assert(kBmpCompassWindow == kBmpCompassCard + 1);

constexpr art::Drawing kDrawings[] = {
    {kBmpCompassBody, draw_nothing},
    {kBmpCompassCard, whiskey_compass::draw_card},
    {kBmpCompassWindow, whiskey_compass::draw_window},
};

}  // namespace

std::vector<art::Drawing> controls::compass_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
