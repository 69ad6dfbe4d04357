// The manifold-pressure and fuel-flow gauge "ManPress": its dual face and
// needle (manpress_art.h), under this module's ids.
#include <iterator>
#include <vector>

#include "modules/attitudepanel/artwork_parts.h"
#include "modules/attitudepanel/bitmaps.h"
#include "modules/shared/manpress/manpress_art.h"

namespace {

constexpr art::Drawing kDrawings[] = {
    {attitudepanel::kBmpManPressFace, manpress_art::draw_face},
    {attitudepanel::kBmpManPressNeedle, manpress_art::draw_needle},
};

}  // namespace

std::vector<art::Drawing> attitudepanel::manpress_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
