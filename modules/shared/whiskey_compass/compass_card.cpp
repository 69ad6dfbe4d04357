// The whiskey compass card's callbacks. Every module that carries the
// compass compiles this file.
//
// The card runs opposite to the heading: heading 0 gives travel 360 (north
// at the strip's right end under the lubber line), 90 gives 270 (E), 360
// gives 0 (north at the left end). A heading outside 0 to 360 does not wrap:
// it puts the card at travel 0, where the window shows north.
#include "modules/shared/whiskey_compass/whiskey_compass_records.h"

namespace whiskey_compass {

double GAUGE_CALL card_travel(ELEMENT_MOVING_IMAGE* element) {
    const double c = kTravel - element->x.source.value.number;
    // Written so that a heading that is not a number also gives 0.
    if (!(c >= 0)) return 0;
    if (c > kTravel) return 0;
    return c;
}

double GAUGE_CALL card_level(ELEMENT_MOVING_IMAGE*) { return 1.0; }

}  // namespace whiskey_compass
