// The three-pointer altimeter "Altimetro".
//
// Three hands follow the one altitude, each through its own callback that
// turns the altitude into a place on a 0..999 circle: the long hand turns
// once per 1,000 feet, the short hand once per 10,000 and the thin pointer
// once per 100,000. The barometric window shows the setting with one
// decimal, the knob at the lower left steps it through the host's events,
// and a click on the middle of the dial switches a green readout of the
// setting, with two decimals, on and off.
#include "modules/mainpanel/instruments.h"

namespace mainpanel {
namespace {

// ---------------------------------------------------------------------------
// Module-level state: the setting readout's switch, 1 while it shows.

int8_t altimeter_show_setting = 0;

// ---------------------------------------------------------------------------
// Callbacks. The altitude is taken in whole feet, truncated toward zero;
// divisions and remainders truncate toward zero too, so below the reference
// level the hands read negative values.

int32_t whole_feet(const ELEMENT_NEEDLE* element) { return truncate_to_int32(element->source.value.number); }

// The long hand: feet within the thousand.
double GAUGE_CALL feet_in_thousand_rule(ELEMENT_NEEDLE* element) { return whole_feet(element) % 1000; }

// The short hand: tens of feet within the ten thousand.
double GAUGE_CALL tens_in_ten_thousand_rule(ELEMENT_NEEDLE* element) { return whole_feet(element) % 10000 / 10; }

// The thin pointer: hundreds of feet.
double GAUGE_CALL hundreds_rule(ELEMENT_NEEDLE* element) { return whole_feet(element) / 100; }

double GAUGE_CALL window_text_rule(ELEMENT_STRING* element) {
    const double setting = element->source[0].value.number;
    format_text(element, "%4.1f", setting);
    return setting;
}

double GAUGE_CALL setting_readout_rule(ELEMENT_STRING* element) {
    const double setting = element->source[0].value.number;
    if (altimeter_show_setting == 1) {
        format_text(element, "%5.2f", setting);
    } else {
        clear_text(element);
    }
    return setting;
}

int32_t GAUGE_CALL setting_readout_switch(int32_t, int32_t, uint32_t) {
    altimeter_show_setting = flipped(altimeter_show_setting);
    return 0;
}

// ---------------------------------------------------------------------------
// Records

using namespace layout::altimeter;

// The window and the hands fail with the altimeter and with the static system.
constexpr FAILURE_RECORD altimeter_failures[] = {{kFailAltimeter, 1, 0}, {kFailStaticSystem, 1, 0}, {0, 0, 0}};

// One table for all three hands.
constinit auto altimeter_table = dials::calibration_table(kScale);

// A hand on the common pivot.
constexpr ELEMENT_NEEDLE hand(int32_t bitmap, const dials::Needle& n, NeedleCallback rule, ELEMENT_HEADER** children) {
    return needle(&altimeter_gauge, {.bitmap = bitmap,
                                     .pivot = kPivot,
                                     .bitmap_pivot = n.hub,
                                     .token = kVarIndicatedAltitude,
                                     .calibration = dials::calibration(altimeter_table),
                                     .rate_limit = 0,
                                     .callback = rule,
                                     .image_flags = 0x4003,
                                     .failures = altimeter_failures,
                                     .children = children});
}

// ===========================================================================
// "Altimetro": face, window, pointer, short hand, long hand, readout, each
// the only child of the one before, so the window lies under the hands and
// the readout over them.

constinit ELEMENT_STRING setting_readout = text_string(&altimeter_gauge, kReadoutStyle,
                                                       {.position = kReadout,
                                                        .size = kReadoutSize,
                                                        .max_length = 5,
                                                        .tokens = {kVarKollsmanSetting, 0, 0},
                                                        .callback = setting_readout_rule,
                                                        .image_flags = 0x7});
ELEMENT_HEADER* long_hand_children[] = {&setting_readout.header, nullptr};
constinit ELEMENT_NEEDLE long_hand =
    hand(kBmpAltimeterLongHand, kLongHand, feet_in_thousand_rule, long_hand_children);
ELEMENT_HEADER* short_hand_children[] = {&long_hand.header, nullptr};
constinit ELEMENT_NEEDLE short_hand =
    hand(kBmpAltimeterShortHand, kShortHand, tens_in_ten_thousand_rule, short_hand_children);
ELEMENT_HEADER* pointer_children[] = {&short_hand.header, nullptr};
constinit ELEMENT_NEEDLE pointer = hand(kBmpAltimeterPointer, kPointer, hundreds_rule, pointer_children);
ELEMENT_HEADER* window_children[] = {&pointer.header, nullptr};
constinit ELEMENT_STRING baro_window = text_string(&altimeter_gauge,
                                                   {.font = "arial",
                                                    .foreground = rgb(213, 213, 222),
                                                    .background = rgb(32, 32, 32),
                                                    .highlight = rgb(92, 92, 92)},
                                                   {.position = kBaroWindow,
                                                    .size = kBaroWindowSize,
                                                    .max_length = 4,
                                                    .tokens = {kVarKollsmanSetting, 0, 0},
                                                    .callback = window_text_rule,
                                                    .image_flags = 0x4003,
                                                    .failures = altimeter_failures,
                                                    .children = window_children});
ELEMENT_HEADER* face_children[] = {&baro_window.header, nullptr};
constinit ELEMENT_STATIC_IMAGE face = static_image(&altimeter_gauge, kBmpAltimeterFace, {0, 0}, 0x4001, face_children);
ELEMENT_HEADER* elements[] = {&face.header, nullptr};

MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpAltimeter),
    mouse_handler(kReadoutSwitch, kCursorHand, kClick, setting_readout_switch),
    mouse_parent(kKnob, kHelpAltimeterKnob),
    mouse_event(kKnobDown, kCursorDown, kStep, kEventKollsmanDec),
    mouse_event(kKnobUp, kCursorUp, kStep, kEventKollsmanInc),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR altimeter_gauge = gauge_header("Altimetro", elements, 115, mouse);

}  // namespace mainpanel
