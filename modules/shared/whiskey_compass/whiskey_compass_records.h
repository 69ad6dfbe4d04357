// The whiskey compass gauge, as every module that carries it declares it:
// the card strip seen through its window, over the compass body. The
// gauges differ only in the body's picture: all black on "Wiskey" (the
// panel shows the housing), the housing itself on "Wiskeybmp". The card's
// callbacks live in compass_card.cpp, which each such module compiles into
// itself.
#pragma once

#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/records.h"
#include "modules/shared/whiskey_compass/whiskey_compass.h"

namespace whiskey_compass {

// -- compass_card.cpp ------------------------------------------------------------

// The card's travel: 360 less the heading, 0 for any heading outside 0 to 360.
double GAUGE_CALL card_travel(ELEMENT_MOVING_IMAGE* element);
// The card never moves up or down: 1, which the axis's 0..0 range holds at 0.
double GAUGE_CALL card_level(ELEMENT_MOVING_IMAGE* element);

// -- records -----------------------------------------------------------------------

// The card is taken away when the compass fails.
inline constexpr FAILURE_RECORD kCardFailures[] = {{sim::kFailMagneticCompass, 1, 0}, {0, 0, 0}};

struct Records {
    ELEMENT_MOVING_IMAGE card;
    ELEMENT_HEADER* body_children[2];
    ELEMENT_STATIC_IMAGE body;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[3];
};

// The compass's records, built in place: `r` is the object being
// initialised. The strip is `card_bitmap`, its window the next bitmap.
constexpr Records records(Records& r, GAUGEHDR* gauge, int32_t body_bitmap, int32_t card_bitmap) {
    return Records{
        .card = moving_image(gauge, {.bitmap = card_bitmap,
                                     .position = kCardPosition,
                                     .x = {.token = sim::kVarCompassHeading,
                                           .minimum = 0,
                                           .maximum = kTravel,
                                           .callback = card_travel},
                                     .y = {.token = 0, .minimum = 0, .maximum = 0, .callback = card_level},
                                     .image_flags = 0x3,
                                     .failures = kCardFailures}),
        .body_children = {&r.card.header, nullptr},
        .body = static_image(gauge, body_bitmap, {0, 0}, 0x1, r.body_children),
        .elements = {&r.body.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, sim::kHelpMagneticCompass),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

inline constexpr uint32_t kWidthMm = 70;

}  // namespace whiskey_compass
