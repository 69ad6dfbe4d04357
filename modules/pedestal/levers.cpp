// The pedestal's levers, whose pictures the panel background already
// shows: every gauge here is an all-black picture under invisible areas.
//
//   "Flaps", "GearPos"   a spot per flap detent, the gear lever's two halves
//   "CowlFlap"           its upper half opens the cowl flaps a notch, its lower half closes them
//   "Acelerador", "Mescla", "Paso"
//                        drag areas: each reported movement of the pointer,
//                        button held, steps the lever four times, forward
//                        when the pointer moved up, back otherwise
#include <cstdint>

#include "framework/numbers/controls.h"
#include "framework/numbers/engine.h"
#include "framework/records.h"
#include "framework/services.h"
#include "modules/pedestal/bitmaps.h"
#include "modules/pedestal/gauges.h"
#include "modules/pedestal/layout.h"

namespace pedestal {
namespace {

using namespace layout;
using namespace sim;

// ---------------------------------------------------------------------------
// Module-level state: the pointer's height at each lever's last press or
// movement.

int32_t throttle_last_y = 0;
int32_t mixture_last_y = 0;
int32_t propeller_last_y = 0;

// Steps a reported movement is worth, however far the pointer went.
constexpr int kStepsPerMovement = 4;

// A press only takes the pointer's height. A movement steps the lever up
// if the pointer rose (a smaller y, compared as signed numbers), down if it
// fell or kept its height (a sideways drag counts as down).
int32_t drag_lever(int32_t y, uint32_t flags, int32_t& last_y, uint32_t up_event, uint32_t down_event) {
    if (flags & kMousePress) {
        last_y = y;
        return 0;
    }
    const uint32_t event = y < last_y ? up_event : down_event;
    for (int i = 0; i < kStepsPerMovement; ++i) trigger_key_event(event, 0);
    last_y = y;
    return 0;
}

int32_t GAUGE_CALL throttle_drag(int32_t, int32_t y, uint32_t flags) {
    return drag_lever(y, flags, throttle_last_y, kEventThrottleInc, kEventThrottleDec);
}
int32_t GAUGE_CALL mixture_drag(int32_t, int32_t y, uint32_t flags) {
    return drag_lever(y, flags, mixture_last_y, kEventMixtureInc, kEventMixtureDec);
}
int32_t GAUGE_CALL propeller_drag(int32_t, int32_t y, uint32_t flags) {
    return drag_lever(y, flags, propeller_last_y, kEventPropellerInc, kEventPropellerDec);
}

// ===========================================================================
// "Flaps"

ELEMENT_STATIC_IMAGE flap_area = static_image(&flaps_gauge, kBmpFlapArea, {0, 0}, 0x1);
ELEMENT_HEADER* flaps_elements[] = {&flap_area.header, nullptr};

MOUSERECT flaps_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpFlapsLever),
    mouse_event(kFlapDetentSpots[0], kCursorHand, kClick, kEventFlapsUp),
    mouse_event(kFlapDetentSpots[1], kCursorHand, kClick, kEventFlapsDetent1),
    mouse_event(kFlapDetentSpots[2], kCursorHand, kClick, kEventFlapsDetent2),
    mouse_event(kFlapDetentSpots[3], kCursorHand, kClick, kEventFlapsDown),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "GearPos"

ELEMENT_STATIC_IMAGE gear_area = static_image(&gear_lever_gauge, kBmpGearArea, {0, 0}, 0x1);
ELEMENT_HEADER* gear_lever_elements[] = {&gear_area.header, nullptr};

MOUSERECT gear_lever_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpGearLever),
    mouse_event(kGearUpperHalf, kCursorUp, kClick, kEventGearUp),
    mouse_event(kGearLowerHalf, kCursorDown, kClick, kEventGearDown),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "CowlFlap"

ELEMENT_STATIC_IMAGE cowl_flap_area = static_image(&cowl_flap_gauge, kBmpCowlFlapArea, {0, 0}, 0x1);
ELEMENT_HEADER* cowl_flap_elements[] = {&cowl_flap_area.header, nullptr};

MOUSERECT cowl_flap_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpCowlFlaps),
    mouse_event(kCowlFlapLower, kCursorDown, kClick, kEventCowlFlapsClose),
    mouse_event(kCowlFlapUpper, kCursorUp, kClick, kEventCowlFlapsOpen),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "Acelerador", "Mescla" and "Paso": one drag area each over the same
// all-black picture.

struct LeverRecords {
    ELEMENT_STATIC_IMAGE area;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[4];
};

constexpr LeverRecords lever_records(LeverRecords& r, GAUGEHDR* gauge, MouseHandler drag) {
    return LeverRecords{
        .area = static_image(gauge, kBmpLeverArea, {0, 0}, 0x1),
        .elements = {&r.area.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, kHelpEngineLevers),
                mouse_handler(kLeverTravel, kCursorHand, kDrag, drag),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

constinit LeverRecords throttle = lever_records(throttle, &throttle_gauge, throttle_drag);
constinit LeverRecords mixture = lever_records(mixture, &mixture_gauge, mixture_drag);
constinit LeverRecords propeller = lever_records(propeller, &propeller_gauge, propeller_drag);

}  // namespace

GAUGEHDR flaps_gauge = gauge_header("Flaps", flaps_elements, 100, flaps_mouse);
GAUGEHDR gear_lever_gauge = gauge_header("GearPos", gear_lever_elements, 80, gear_lever_mouse);
GAUGEHDR cowl_flap_gauge = gauge_header("CowlFlap", cowl_flap_elements, 82, cowl_flap_mouse);
GAUGEHDR throttle_gauge = gauge_header("Acelerador", throttle.elements, 70, throttle.mouse);
GAUGEHDR mixture_gauge = gauge_header("Mescla", mixture.elements, 70, mixture.mouse);
GAUGEHDR propeller_gauge = gauge_header("Paso", propeller.elements, 70, propeller.mouse);

}  // namespace pedestal
