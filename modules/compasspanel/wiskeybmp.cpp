// "Wiskeybmp": the whiskey compass's card and window over its painted
// housing: the compass of whiskey_compass_records.h with the housing as its
// body.
#include "modules/compasspanel/bitmaps.h"
#include "modules/compasspanel/gauges.h"
#include "modules/shared/whiskey_compass/whiskey_compass_records.h"

namespace compasspanel {
namespace {

constinit whiskey_compass::Records compass =
    whiskey_compass::records(compass, &compass_gauge, kBmpCompassHousing, kBmpCompassCard);

}  // namespace

GAUGEHDR compass_gauge = gauge_header("Wiskeybmp", compass.elements, whiskey_compass::kWidthMm, compass.mouse);

}  // namespace compasspanel
