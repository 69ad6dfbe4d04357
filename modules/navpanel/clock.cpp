// The digital clock, "Clock".
//
// The upper window shows the bus voltage with two decimals, the lower window
// the host's clock time. Areas over the windows send the host's events: the
// voltage window's halves step down and up, the hours and minutes each have a
// down and an up part, and the seconds one area that zeroes them. The gauge
// keeps no state: every update formats the host's values afresh.
#include "framework/text_format.h"
#include "modules/navpanel/bitmaps.h"
#include "modules/navpanel/gauges.h"
#include "modules/navpanel/instruments.h"
#include "modules/navpanel/layout_clock.h"

namespace navpanel {
namespace {

using namespace clock_layout;

// ---------------------------------------------------------------------------
// Callbacks

// "%05.2f": two decimals, zero-padded to five characters ("04.00").
double GAUGE_CALL upper_window_text(ELEMENT_STRING* element) {
    double v = element->source[0].value.number;
    format_text(element, "%05.2f", v);
    return v;
}

// The low 8 bits of a time field truncated toward zero, 0 to 255. The
// whole number is taken in 64 bits, so that a field beyond the 32-bit range
// still keeps its own low bits (2^32 + 14 hours read 14).
int time_field(const MODULE_VAR& var) {
    return static_cast<uint8_t>(static_cast<uint64_t>(truncate_to_int64(var.value.number)));
}

// "hh:mm:ss" from the hours (third variable), minutes (second) and seconds
// (first); the value is the seconds.
double GAUGE_CALL time_text(ELEMENT_STRING* element) {
    int seconds = time_field(element->source[0]);
    int minutes = time_field(element->source[1]);
    int hours = time_field(element->source[2]);
    format_text(element, "%02d:%02d:%02d", hours, minutes, seconds);
    return seconds;
}

// ---------------------------------------------------------------------------
// Records

// Both windows go dark without electrics.
constexpr FAILURE_RECORD window_failures[] = {{kFailElectrical, kDarkened, 0}, {0, 0, 0}};

// Selection 23 lights the voltage; 24, 25 and 26 the hours, minutes and seconds.
constexpr HIGHLIGHT upper_highlights[] = {{23, 0, 6}, {0, 0, 0}};
constexpr HIGHLIGHT time_highlights[] = {{24, 0, 1}, {25, 3, 4}, {26, 6, 7}, {0, 0, 0}};

// Dark segments on the grey field; the black background is see-through.
constexpr TextStyle kLcdStyle = {.font = "Quartz", .foreground = rgb(10, 10, 10), .highlight = rgb(255, 255, 255)};

ELEMENT_STRING upper_window = text_string(&clock_gauge, kLcdStyle,
                                          {.position = kUpperText,
                                           .size = kUpperTextSize,
                                           .max_length = 5,
                                           .tokens = {kVarBusVoltage, 0, 0},
                                           .callback = upper_window_text,
                                           .image_flags = 0x7,
                                           .failures = window_failures,
                                           .highlights = upper_highlights});
ELEMENT_STRING time_window = text_string(&clock_gauge, kLcdStyle,
                                         {.position = kTimeText,
                                          .size = kTimeTextSize,
                                          .max_length = 8,
                                          .tokens = {kVarClockSeconds, kVarClockMinutes, kVarClockHours},
                                          .callback = time_text,
                                          .image_flags = 0x7,
                                          .failures = window_failures,
                                          .highlights = time_highlights});

// Both windows are children of the face, the upper one drawn first.
ELEMENT_HEADER* face_children[] = {&upper_window.header, &time_window.header, nullptr};
ELEMENT_STATIC_IMAGE face = static_image(&clock_gauge, kBmpClockFace, {0, 0}, 0x4003, face_children);
ELEMENT_HEADER* elements[] = {&face.header, nullptr};

MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpClock),
    mouse_parent(kUpperArea, kHelpVoltmeter),
    mouse_event(kUpperDown, kCursorDown, kStep, kEventBusVoltageDec),
    mouse_event(kUpperUp, kCursorUp, kStep, kEventBusVoltageInc),
    mouse_end_parent(),
    mouse_parent(kTimeArea, kHelpClockTime),
    mouse_event(kHoursDown, kCursorDown, kStep, kEventClockHoursDec),
    mouse_event(kHoursUp, kCursorUp, kStep, kEventClockHoursInc),
    mouse_event(kMinutesDown, kCursorDown, kStep, kEventClockMinutesDec),
    mouse_event(kMinutesUp, kCursorUp, kStep, kEventClockMinutesInc),
    mouse_event(kSeconds, kCursorHand, kClick, kEventClockSecondsZero),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR clock_gauge = gauge_header("Clock", elements, 90, mouse);

}  // namespace navpanel
