// The pedestal's artwork: the two trim wheels (trim_wheel_art.h) and the
// all-black areas over the painted levers.
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/module_artwork.h"
#include "modules/pedestal/bitmaps.h"
#include "modules/pedestal/layout.h"
#include "modules/shared/trim_wheel/trim_wheel_art.h"

namespace {

using namespace pedestal;

// Leaves the canvas untouched, so the area bitmaps get no drawing of their own beyond what the
// canvas starts with.
void draw_nothing(art::Canvas&) {}

// Finds id in kBitmaps and compares its declared width and height with size. An id missing from
// the table gives false, so the assertion below fails for an undeclared bitmap too.
constexpr bool declared_as(uint32_t id, PIXSIZE size) {
    for (const BitmapResource& b : kBitmaps) {
        if (b.id == id) return b.width == size.width && b.height == size.height;
    }
    return false;
}

// Checks at compile time that each area bitmap's declared size matches the layout, e.g.
// kBmpLeverArea's 256 by 256 against kLeverAreaSize.
static_assert(declared_as(kBmpFlapArea, layout::kFlapSize) && declared_as(kBmpGearArea, layout::kGearSize) &&
              declared_as(kBmpCowlFlapArea, layout::kCowlFlapSize) &&
              declared_as(kBmpLeverArea, layout::kLeverAreaSize));

constexpr art::Drawing kAreas[] = {
    {kBmpFlapArea, draw_nothing},
    {kBmpCowlFlapArea, draw_nothing},
    {kBmpGearArea, draw_nothing},
    {kBmpLeverArea, draw_nothing},
};

}  // namespace

art::ModuleArtwork art::module_artwork() {
    // Built once on the first call and reused: the elevator wheel's drawings, then the rudder
    // wheel's, then the four areas.
    static const std::vector<art::Drawing> drawings = [] {
        using trim_wheel::Lie;
        std::vector<art::Drawing> all = trim_wheel::drawings(Lie::kVertical, kBmpElevatorWheelWell);
        const std::vector<art::Drawing> rudder = trim_wheel::drawings(Lie::kHorizontal, kBmpRudderWheelWell);
        all.insert(all.end(), rudder.begin(), rudder.end());
        all.insert(all.end(), std::begin(kAreas), std::end(kAreas));
        return all;
    }();
    return {"Pedestal", "Flight Simulator 2000 Gauge", pedestal::kBitmaps, drawings};
}
