// The two COM/NAV radios, "RadioComNav1" and "RadioComNav2".
//
// The frequencies live in the host; the radios show them and step them by
// sending the host's key events. What the host does not have is each radio's
// VOL/OFF knob: while it is at OFF the radio's windows are blank.
#include "modules/radios/bitmaps.h"
#include "modules/radios/gauges.h"
#include "modules/radios/layout_comnav.h"
#include "modules/radios/radio.h"
#include "framework/text_format.h"

namespace radios {
namespace {

// ---------------------------------------------------------------------------
// Module-level state: the VOL/OFF knobs, 0 at OFF, 1 on.

int8_t comnav1_power = 0;
int8_t comnav2_power = 0;

// ---------------------------------------------------------------------------
// Callbacks

// "1%d%d%d%d" from the four digits of the frequency while the radio is on,
// the empty text while it is off; the element's value is the frequency.
double show_frequency(ELEMENT_STRING* element, int8_t power) {
    int32_t v = element->source[0].value.integer;
    if (power == 1) {
        format_text(element, "1%d%d%d%d", (v >> 12) & 15, (v >> 8) & 15, (v >> 4) & 15, v & 15);
    } else {
        clear_text(element);
    }
    return static_cast<double>(static_cast<uint32_t>(v));
}

double GAUGE_CALL comnav1_frequency_text(ELEMENT_STRING* element) { return show_frequency(element, comnav1_power); }
double GAUGE_CALL comnav2_frequency_text(ELEMENT_STRING* element) { return show_frequency(element, comnav2_power); }

double GAUGE_CALL comnav1_power_icon(ELEMENT_ICON*) { return comnav1_power; }
double GAUGE_CALL comnav2_power_icon(ELEMENT_ICON*) { return comnav2_power; }

int32_t GAUGE_CALL comnav1_power_off(int32_t, int32_t, uint32_t) {
    comnav1_power = 0;
    return 0;
}
int32_t GAUGE_CALL comnav1_power_on(int32_t, int32_t, uint32_t) {
    comnav1_power = 1;
    return 0;
}
int32_t GAUGE_CALL comnav2_power_off(int32_t, int32_t, uint32_t) {
    comnav2_power = 0;
    return 0;
}
int32_t GAUGE_CALL comnav2_power_on(int32_t, int32_t, uint32_t) {
    comnav2_power = 1;
    return 0;
}

// ---------------------------------------------------------------------------
// Records shared by both radios

using namespace comnav_layout;

constexpr FAILURE_RECORD com1_failures[] = {
    {kFailElectrical, 3, 0}, {kFailAvionics, 3, 0}, {kFailCom1, 0, 0}, {0, 0, 0}};
constexpr FAILURE_RECORD nav1_failures[] = {
    {kFailElectrical, 3, 0}, {kFailAvionics, 3, 0}, {kFailNav1, 0, 0}, {0, 0, 0}};
constexpr FAILURE_RECORD nav2_failures[] = {
    {kFailElectrical, 3, 0}, {kFailAvionics, 3, 0}, {kFailNav2, 0, 0}, {0, 0, 0}};

constexpr HIGHLIGHT com_highlights[] = {{4, 0, 2}, {5, 4, 5}, {0, 0, 0}};
constexpr HIGHLIGHT nav_highlights[] = {{1, 0, 2}, {1, 4, 5}, {0, 0, 0}};

constexpr uint32_t kAmber = rgb(255, 219, 46);
constexpr uint32_t kWhite = rgb(255, 255, 255);

// What tells one radio from the other.
struct ComNavUnit {
    int32_t face_bitmap;
    uint32_t com_frequency;
    uint32_t nav_frequency;
    const FAILURE_RECORD* com_failures;
    const FAILURE_RECORD* nav_failures;
    StringCallback frequency_text;
    IconCallback power_icon;
    MouseHandler power_off;
    MouseHandler power_on;
    uint32_t com_help;
    uint32_t nav_help;
    // Whole down, whole up, fraction down, fraction up.
    uint32_t com_events[4];
    uint32_t nav_events[4];
};

constexpr ComNavUnit kComNav1 = {
    .face_bitmap = kBmpComNav1Face,
    .com_frequency = kVarCom1Frequency,
    .nav_frequency = kVarNav1Frequency,
    .com_failures = com1_failures,
    .nav_failures = nav1_failures,
    .frequency_text = comnav1_frequency_text,
    .power_icon = comnav1_power_icon,
    .power_off = comnav1_power_off,
    .power_on = comnav1_power_on,
    .com_help = kHelpCom1Knob,
    .nav_help = kHelpNav1Knob,
    .com_events = {kEventCom1WholeDec, kEventCom1WholeInc, kEventCom1FractDec, kEventCom1FractInc},
    .nav_events = {kEventNav1WholeDec, kEventNav1WholeInc, kEventNav1FractDec, kEventNav1FractInc},
};

// The second radio's COM window shares the first one's failures.
constexpr ComNavUnit kComNav2 = {
    .face_bitmap = kBmpComNav2Face,
    .com_frequency = kVarCom2Frequency,
    .nav_frequency = kVarNav2Frequency,
    .com_failures = com1_failures,
    .nav_failures = nav2_failures,
    .frequency_text = comnav2_frequency_text,
    .power_icon = comnav2_power_icon,
    .power_off = comnav2_power_off,
    .power_on = comnav2_power_on,
    .com_help = kHelpCom2Knob,
    .nav_help = kHelpNav2Knob,
    .com_events = {kEventCom2WholeDec, kEventCom2WholeInc, kEventCom2FractDec, kEventCom2FractInc},
    .nav_events = {kEventNav2WholeDec, kEventNav2WholeInc, kEventNav2FractDec, kEventNav2FractInc},
};

// Every record of one radio. Draw order: the face, then the VOL/OFF knob,
// the COM window and the NAV window on it.
struct ComNavRecords {
    ELEMENT_ICON power_knob;
    ELEMENT_STRING com_text;
    ELEMENT_STRING nav_text;
    ELEMENT_HEADER* face_children[4];
    ELEMENT_STATIC_IMAGE face;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[17];
};

// A frequency window: amber text, six characters at most.
constexpr ELEMENT_STRING frequency_window(GAUGEHDR* gauge, MOUSE_BOX box, uint32_t token,
                                          const FAILURE_RECORD* failures, const HIGHLIGHT* highlights,
                                          StringCallback callback) {
    return display_string(gauge, {.position = {box.x, box.y}, .size = {box.width, box.height}, .image_flags = 0x7,
                                  .failures = failures, .tokens = {token, 0, 0}, .foreground = kAmber,
                                  .highlight = kWhite, .max_length = 6, .highlights = highlights,
                                  .callback = callback});
}

constexpr MOUSERECT knob_area(MOUSE_BOX box, int32_t cursor, uint32_t event_id) {
    return mouse_event(box, cursor, kStep, event_id);
}

// One radio's records, built in place: `r` is the object being initialised,
// so the lists can point at its own elements.
constexpr ComNavRecords comnav_records(ComNavRecords& r, GAUGEHDR* gauge, const ComNavUnit& u) {
    return ComNavRecords{
        // The VOL/OFF knob: 259 at OFF, 260 at VOL.
        .power_knob = icon(gauge, kBmpPowerKnobOff, 2, kPowerKnob, 0x4001, nullptr, 0, u.power_icon),
        .com_text = frequency_window(gauge, kComText, u.com_frequency, u.com_failures, com_highlights,
                                     u.frequency_text),
        .nav_text = frequency_window(gauge, kNavText, u.nav_frequency, u.nav_failures, nav_highlights,
                                     u.frequency_text),
        .face_children = {&r.power_knob.header, &r.com_text.header, &r.nav_text.header, nullptr},
        .face = static_image(gauge, u.face_bitmap, {0, 0}, 0x1, r.face_children),
        .elements = {&r.face.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, 0),
                mouse_handler(kPowerOff, kCursorDown, kClick, u.power_off),
                mouse_handler(kPowerOn, kCursorUp, kClick, u.power_on),
                mouse_parent(kComTuning, u.com_help),
                knob_area(kWholeDown, kCursorDown, u.com_events[0]),
                knob_area(kWholeUp, kCursorUp, u.com_events[1]),
                knob_area(kFractDown, kCursorDown, u.com_events[2]),
                knob_area(kFractUp, kCursorUp, u.com_events[3]),
                mouse_end_parent(),
                mouse_parent(kNavTuning, u.nav_help),
                knob_area(kWholeDown, kCursorDown, u.nav_events[0]),
                knob_area(kWholeUp, kCursorUp, u.nav_events[1]),
                knob_area(kFractDown, kCursorDown, u.nav_events[2]),
                knob_area(kFractUp, kCursorUp, u.nav_events[3]),
                mouse_end_parent(),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

constinit ComNavRecords comnav1 = comnav_records(comnav1, &comnav1_gauge, kComNav1);
constinit ComNavRecords comnav2 = comnav_records(comnav2, &comnav2_gauge, kComNav2);

}  // namespace

// "RadioComNav1" and "RadioComNav2"
GAUGEHDR comnav1_gauge = gauge_header("RadioComNav1", comnav1.elements, 200, comnav1.mouse);
GAUGEHDR comnav2_gauge = gauge_header("RadioComNav2", comnav2.elements, 200, comnav2.mouse);

}  // namespace radios
