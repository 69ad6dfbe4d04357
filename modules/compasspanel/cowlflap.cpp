// "CowlFlap": the cowl flap lever's knob at the top (open), in the middle
// or at the bottom (closed), and an area beside each half of its travel
// that steps the cowl flaps. The knob moves when the host reports the new
// position.
#include <bit>
#include <cstdint>

#include "framework/numbers/engine.h"
#include "framework/records.h"
#include "modules/compasspanel/bitmaps.h"
#include "modules/compasspanel/gauges.h"
#include "modules/compasspanel/layout.h"

namespace compasspanel {
namespace {

using namespace layout;
using namespace sim;

constexpr double kCowlFlapsOpen = 1.0;
constexpr int32_t kKnobTop = 0, kKnobMiddle = 1, kKnobBottom = 2;

// At the top only for exactly open, bit for bit; at the bottom for closed
// (0 or -0); anywhere between, in the middle.
double GAUGE_CALL cowl_flap_knob(ELEMENT_ICON* element) {
    const double v = element->source.value.number;
    if (std::bit_cast<uint64_t>(v) == std::bit_cast<uint64_t>(kCowlFlapsOpen)) return kKnobTop;
    if (v == 0.0) return kKnobBottom;
    return kKnobMiddle;
}

ELEMENT_ICON knob = icon(&cowl_flap_gauge, kBmpCowlFlapTop, 3, {0, 0}, 0x3, nullptr, kVarCowlFlaps, cowl_flap_knob);
ELEMENT_HEADER* well_children[] = {&knob.header, nullptr};
ELEMENT_STATIC_IMAGE well = static_image(&cowl_flap_gauge, kBmpCowlFlapWell, {0, 0}, 0x1, well_children);
ELEMENT_HEADER* cowl_flap_elements[] = {&well.header, nullptr};

MOUSERECT cowl_flap_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpCowlFlaps),
    mouse_event(kCowlFlapLower, kCursorDown, kClick, kEventCowlFlapsClose),
    mouse_event(kCowlFlapUpper, kCursorUp, kClick, kEventCowlFlapsOpen),
    mouse_end_parent(),
    mouse_end(),
};

static_assert(kBmpCowlFlapBottom - kBmpCowlFlapTop == kKnobBottom);

}  // namespace

GAUGEHDR cowl_flap_gauge = gauge_header("CowlFlap", cowl_flap_elements, 82, cowl_flap_mouse);

}  // namespace compasspanel
