// The fuel selector "FuelSelector" and the magneto/start key "start".
//
// Both show a host variable as one of their pictures and send their events
// from the rectangles themselves. Values the pictures do not cover never
// reach the host as icon states: the selector then shows its handle left,
// the key its leftmost position.
#include <cstdint>

#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/fuel.h"
#include "framework/records.h"
#include "modules/controls/bitmaps.h"
#include "modules/controls/gauges.h"
#include "modules/controls/layout.h"

namespace controls {
namespace {

using namespace layout;
using namespace sim;

// The handle's pictures; the key's are its positions, kMagnetoOff to kMagnetoStart.
constexpr int32_t kHandleDown = 0, kHandleLeft = 1, kHandleRight = 2;

// ---------------------------------------------------------------------------
// Callbacks

// The selector's position, read as an unsigned integer: 0 OFF (handle
// down), 1 and 2 (both tanks, left tank) handle left, 3 right tank.
double GAUGE_CALL fuel_handle_picture(ELEMENT_ICON* element) {
    const uint32_t n = static_cast<uint32_t>(element->source.value.integer);
    if (n == 0) return kHandleDown;
    if (n == 3) return kHandleRight;
    return kHandleLeft;
}

// OFF, R, L, BOTH, START: positions 0 to 4, anything else OFF.
double GAUGE_CALL key_picture(ELEMENT_ICON* element) {
    const uint32_t n = static_cast<uint32_t>(element->source.value.integer);
    return n < kMagnetoPositions ? n : 0;
}

// ===========================================================================
// "FuelSelector": the handle over its see-through well; a spot at each end.

ELEMENT_ICON fuel_handle = icon(&fuel_selector_gauge, kBmpFuelHandleDown, 3, {0, 0}, 0x3, nullptr, kVarFuelSelector,
                                fuel_handle_picture);
ELEMENT_HEADER* fuel_well_children[] = {&fuel_handle.header, nullptr};
ELEMENT_STATIC_IMAGE fuel_well =
    static_image(&fuel_selector_gauge, kBmpFuelSelectorWell, {0, 0}, 0x1, fuel_well_children);
ELEMENT_HEADER* fuel_selector_elements[] = {&fuel_well.header, nullptr};

MOUSERECT fuel_selector_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpFuelSelector),
    mouse_event(kFuelSpotLeft, kCursorHand, kClick, kEventFuelSelectorLeft),
    mouse_event(kFuelSpotRight, kCursorHand, kClick, kEventFuelSelectorRight),
    mouse_event(kFuelSpotDown, kCursorHand, kClick, kEventFuelSelectorOff),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "start": the key in its lock. The right half turns it clockwise and
// repeats while held, so holding it at START keeps the starter turning; the
// left half turns it back one position per click.

constexpr FAILURE_RECORD key_failures[] = {{kFailEngine, 0, 0}, {0, 0, 0}};

ELEMENT_ICON key = icon(&start_key_gauge, kBmpKeyOff, kMagnetoPositions, kKeyPosition, 0x3, key_failures,
                        kVarMagnetoSwitch, key_picture, nullptr, 3);
ELEMENT_HEADER* lock_children[] = {&key.header, nullptr};
ELEMENT_STATIC_IMAGE lock = static_image(&start_key_gauge, kBmpKeyLock, {0, 0}, 0x1, lock_children);
ELEMENT_HEADER* start_key_elements[] = {&lock.header, nullptr};

MOUSERECT start_key_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpMagnetoSwitch),
    mouse_event(kKeyLeftHalf, kCursorDown, kClick, kEventMagnetoLeft),
    mouse_event(kKeyRightHalf, kCursorUp, kStep, kEventMagnetoRight),
    mouse_end_parent(),
    mouse_end(),
};

static_assert(kBmpKeyStart - kBmpKeyOff + 1 == kMagnetoPositions);
static_assert(kBmpFuelHandleRight - kBmpFuelHandleDown == kHandleRight);

}  // namespace

GAUGEHDR fuel_selector_gauge = gauge_header("FuelSelector", fuel_selector_elements, 40, fuel_selector_mouse);
GAUGEHDR start_key_gauge = gauge_header("start", start_key_elements, 50, start_key_mouse);

}  // namespace controls
