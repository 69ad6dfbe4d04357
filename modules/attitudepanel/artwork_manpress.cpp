// The manifold-pressure and fuel-flow gauge "ManPress": the same face and
// needle as the main panel's copy, under this module's ids.
#include <iterator>
#include <vector>

#include "modules/attitudepanel/artwork_parts.h"
#include "modules/attitudepanel/bitmaps.h"
#include "modules/mainpanel/manpress_art.h"

namespace {

constexpr art::Drawing kDrawings[] = {
    {attitudepanel::kBmpManPressFace, manpress_art::draw_face},
    {attitudepanel::kBmpManPressNeedle, manpress_art::draw_needle},
};

}  // namespace

std::vector<art::Drawing> attitudepanel::manpress_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
