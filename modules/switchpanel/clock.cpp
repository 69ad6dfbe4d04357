// The analog clock, "Clock": hour, minute and second hands on the host's
// clock variables, and a setting knob whose left half turns the hours back
// and right half on.
//
// The hands take the variables as they are, through their calibration
// tables (layout.h), which run clockwise round the dial: the hour hand from
// 0 to 11 (later hours rest at the 11 point, as the host holds values beyond
// a table's end), the others from 0 to 59.
#include "modules/switchpanel/switchpanel.h"

namespace switchpanel {
namespace {

constinit CalibrationTable hour_table = calibration_table(layout::kClockHourScale);
constinit CalibrationTable minute_table = calibration_table(layout::kClockMinuteScale);
constinit CalibrationTable second_table = calibration_table(layout::kClockMinuteScale);

constexpr ELEMENT_NEEDLE hand(const NeedleGeometry& at, uint32_t token, Calibration table,
                              ELEMENT_HEADER** children) {
    return needle(&clock_gauge, {.bitmap = static_cast<int32_t>(at.bitmap),
                                 .pivot = at.position,
                                 .bitmap_pivot = at.pivot,
                                 .token = token,
                                 .calibration = table,
                                 .image_flags = 0x4003,
                                 .children = children});
}

// Draw order, each element the only child of the one before: the face, the
// hour hand, the minute hand, the second hand.
ELEMENT_NEEDLE second_hand =
    hand(layout::kClockSecondHand, kVarClockSeconds, calibration(second_table.entries), nullptr);
ELEMENT_HEADER* minute_children[] = {&second_hand.header, nullptr};
ELEMENT_NEEDLE minute_hand =
    hand(layout::kClockMinuteHand, kVarClockMinutes, calibration(minute_table.entries), minute_children);
ELEMENT_HEADER* hour_children[] = {&minute_hand.header, nullptr};
ELEMENT_NEEDLE hour_hand = hand(layout::kClockHourHand, kVarClockHours, calibration(hour_table.entries), hour_children);
ELEMENT_HEADER* face_children[] = {&hour_hand.header, nullptr};
ELEMENT_STATIC_IMAGE clock_face = static_image(&clock_gauge, kBmpClockFace, {0, 0}, 0x4003, face_children);
ELEMENT_HEADER* clock_elements[] = {&clock_face.header, nullptr};

MOUSERECT clock_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpClock),
    mouse_parent(layout::kClockKnob, 0),
    mouse_event(layout::kClockKnobLeft, kCursorDown, kClick, kEventClockHoursDec),
    mouse_event(layout::kClockKnobRight, kCursorUp, kClick, kEventClockHoursInc),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR clock_gauge = gauge_header("Clock", clock_elements, 70, clock_mouse);

}  // namespace switchpanel
