// The trim gauges: the elevator trim wheel "TrimVmove", the rudder trim
// wheel "TrimHmove" (both as trim_wheel_records.h builds them), and the two
// trim position indicators "ElevadorTrim" and "RudderTrim".
//
// The indicators are plain sliders on the trim variables: the elevator
// pointer moves 100 px down per unit of trim (to the ends of its slot at
// ±0.44), the rudder pointer 80 px right per unit. The rudder indicator's
// halves step the rudder trim themselves.
#include "framework/numbers/controls.h"
#include "framework/records.h"
#include "modules/controls/bitmaps.h"
#include "modules/controls/gauges.h"
#include "modules/controls/layout.h"
#include "modules/shared/trim_wheel/trim_wheel_records.h"

namespace controls {
namespace {

using namespace layout;
using namespace sim;

// ===========================================================================
// "TrimVmove" and "TrimHmove"

constexpr trim_wheel::Unit kElevatorWheel =
    trim_wheel::elevator_wheel(kBmpElevatorWheelWell, kElevatorWheelUpper, kElevatorWheelLower);
constexpr trim_wheel::Unit kRudderWheel =
    trim_wheel::rudder_wheel(kBmpRudderWheelWell, trim_wheel::kRudderWheelLeft, trim_wheel::kRudderWheelRight);

constinit trim_wheel::Records elevator_wheel = trim_wheel::records(elevator_wheel, &elevator_wheel_gauge, kElevatorWheel);
constinit trim_wheel::Records rudder_wheel = trim_wheel::records(rudder_wheel, &rudder_wheel_gauge, kRudderWheel);

// ===========================================================================
// "ElevadorTrim": the pointer sliding down its dark slot.

ELEMENT_SLIDER elevator_pointer =
    slider(&elevator_trim_gauge, {.bitmap = kBmpElevatorTrimPointer,
                                  .position = kElevatorPointerRest,
                                  .y = {.token = kVarElevatorTrim, .scale = kElevatorPointerScale},
                                  .image_flags = 0x3});
ELEMENT_HEADER* elevator_scale_children[] = {&elevator_pointer.header, nullptr};
ELEMENT_STATIC_IMAGE elevator_scale =
    static_image(&elevator_trim_gauge, kBmpElevatorTrimScale, {0, 0}, 0x1, elevator_scale_children);
ELEMENT_HEADER* elevator_trim_elements[] = {&elevator_scale.header, nullptr};

// The indicator only shows its tooltip.
MOUSERECT elevator_trim_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpElevatorTrimIndicator),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "RudderTrim": the pointer over the painted scale; its halves step the trim.

ELEMENT_SLIDER rudder_pointer =
    slider(&rudder_trim_gauge, {.bitmap = kBmpRudderTrimPointer,
                                .position = kRudderPointerRest,
                                .x = {.token = kVarRudderTrim, .scale = kRudderPointerScale},
                                .image_flags = 0x3});
ELEMENT_HEADER* rudder_scale_children[] = {&rudder_pointer.header, nullptr};
ELEMENT_STATIC_IMAGE rudder_scale =
    static_image(&rudder_trim_gauge, kBmpRudderTrimScale, {0, 0}, 0x1, rudder_scale_children);
ELEMENT_HEADER* rudder_trim_elements[] = {&rudder_scale.header, nullptr};

MOUSERECT rudder_trim_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpRudderTrimIndicator),
    mouse_event(kRudderTrimLeft, kCursorDown, kStep, kEventRudderTrimDec),
    mouse_event(kRudderTrimRight, kCursorUp, kStep, kEventRudderTrimInc),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR elevator_wheel_gauge = trim_wheel::elevator_gauge_header(elevator_wheel);
GAUGEHDR elevator_trim_gauge = gauge_header("ElevadorTrim", elevator_trim_elements, 10, elevator_trim_mouse);
GAUGEHDR rudder_trim_gauge = gauge_header("RudderTrim", rudder_trim_elements, 100, rudder_trim_mouse);
GAUGEHDR rudder_wheel_gauge = trim_wheel::rudder_gauge_header(rudder_wheel);

}  // namespace controls
