// "Wiskey": the whiskey compass's card and window over an all-black body,
// for a panel whose picture already shows the compass housing (see
// whiskey_compass_records.h).
#include "modules/controls/bitmaps.h"
#include "modules/controls/gauges.h"
#include "modules/shared/whiskey_compass/whiskey_compass_records.h"

namespace controls {
namespace {

constinit whiskey_compass::Records compass =
    whiskey_compass::records(compass, &compass_gauge, kBmpCompassBody, kBmpCompassCard);

}  // namespace

GAUGEHDR compass_gauge = gauge_header("Wiskey", compass.elements, whiskey_compass::kWidthMm, compass.mouse);

}  // namespace controls
