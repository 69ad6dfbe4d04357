// The pedestal's artwork: the two trim wheels (drawn as on the controls
// module, by artwork_trim_wheel.cpp) and the all-black areas over the
// painted levers.
#include <vector>

#include "art/canvas.h"
#include "art/module_artwork.h"
#include "modules/controls/trim_wheel_art.h"
#include "modules/pedestal/bitmaps.h"
#include "modules/pedestal/layout.h"

namespace {

using namespace pedestal;
using trim_wheel::Lie;

void draw_nothing(art::Canvas&) {}

template <Lie L, int Picture>
void draw_wheel(art::Canvas& canvas) {
    trim_wheel::draw_wheel(canvas, L, Picture);
}

constexpr bool declared_as(uint32_t id, PIXSIZE size) {
    for (const BitmapResource& b : kBitmaps) {
        if (b.id == id) return b.width == size.width && b.height == size.height;
    }
    return false;
}

static_assert(declared_as(kBmpElevatorWheelWell, trim_wheel::kVerticalSize) &&
              declared_as(kBmpElevatorWheel0, trim_wheel::kVerticalSize) &&
              declared_as(kBmpElevatorWheel4, trim_wheel::kVerticalSize));
static_assert(declared_as(kBmpRudderWheelWell, trim_wheel::kHorizontalSize) &&
              declared_as(kBmpRudderWheel0, trim_wheel::kHorizontalSize) &&
              declared_as(kBmpRudderWheel4, trim_wheel::kHorizontalSize));
static_assert(kBmpElevatorWheel4 - kBmpElevatorWheel0 + 1 == trim_wheel::kPictures);
static_assert(kBmpRudderWheel4 - kBmpRudderWheel0 + 1 == trim_wheel::kPictures);
static_assert(declared_as(kBmpFlapArea, layout::kFlapSize) && declared_as(kBmpGearArea, layout::kGearSize) &&
              declared_as(kBmpCowlFlapArea, layout::kCowlFlapSize) &&
              declared_as(kBmpLeverArea, layout::kLeverAreaSize));

constexpr Lie kV = Lie::kVertical;
constexpr Lie kH = Lie::kHorizontal;

constexpr art::Drawing kDrawings[] = {
    {kBmpElevatorWheelWell, trim_wheel::draw_well},
    {kBmpElevatorWheel0, draw_wheel<kV, 0>},
    {kBmpElevatorWheel1, draw_wheel<kV, 1>},
    {kBmpElevatorWheel2, draw_wheel<kV, 2>},
    {kBmpElevatorWheel3, draw_wheel<kV, 3>},
    {kBmpElevatorWheel4, draw_wheel<kV, 4>},
    {kBmpFlapArea, draw_nothing},
    {kBmpCowlFlapArea, draw_nothing},
    {kBmpGearArea, draw_nothing},
    {kBmpRudderWheelWell, trim_wheel::draw_well},
    {kBmpRudderWheel0, draw_wheel<kH, 0>},
    {kBmpRudderWheel1, draw_wheel<kH, 1>},
    {kBmpRudderWheel2, draw_wheel<kH, 2>},
    {kBmpRudderWheel3, draw_wheel<kH, 3>},
    {kBmpRudderWheel4, draw_wheel<kH, 4>},
    {kBmpLeverArea, draw_nothing},
};

}  // namespace

art::ModuleArtwork art::module_artwork() {
    return {"Pedestal", "Flight Simulator 2000 Gauge", pedestal::kBitmaps, kDrawings};
}
