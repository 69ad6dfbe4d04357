// The heading indicator, "Gyro".
//
// The compass card turns with the gyro heading; the heading bug is placed
// relative to the card; the left knob (PUSH) adjusts the gyro and the right
// one moves the bug, with the events the autopilot's turn knob sends; a
// click on the middle of the dial shows or hides a green readout of the bug
// heading.
#include "framework/services.h"
#include "framework/text_format.h"
#include "modules/gyropanel/bitmaps.h"
#include "modules/gyropanel/gauges.h"
#include "modules/gyropanel/instruments.h"
#include "modules/gyropanel/layout_gyro.h"

namespace gyropanel {
namespace {

using namespace gyro_layout;

// ---------------------------------------------------------------------------
// Module-level state

// The readout's show/hide switch: it shows the bug heading while 1.
int8_t gyro_show_marker = 0;
// The gyro heading, looked up afresh each time the bug is placed.
MODULE_VAR gyro_heading_var = module_var(kVarGyroHeading);

// ---------------------------------------------------------------------------
// Callbacks

// The bug turns with the card: its heading less the gyro heading, in
// degrees clockwise from 12 o'clock. Not wrapped: -340 turns it to where +20
// would.
double GAUGE_CALL marker_rule(ELEMENT_NEEDLE* element) {
    lookup_var(&gyro_heading_var);
    return element->source.value.number - gyro_heading_var.value.number;
}

// "%3d" of the bug heading while the readout is switched on, else empty. A
// heading that needs more than three characters keeps its first three.
double GAUGE_CALL readout_rule(ELEMENT_STRING* element) {
    double v = element->source[0].value.number;
    if (gyro_show_marker == 1) {
        format_text(element, "%3d", truncate_to_int32(v));
    } else {
        clear_text(element);
    }
    return v;
}

int32_t GAUGE_CALL readout_switch(int32_t, int32_t, uint32_t) {
    gyro_show_marker = static_cast<int8_t>(1 - gyro_show_marker);
    return 0;
}

// ---------------------------------------------------------------------------
// Records

// The card and the bug fail with the heading indicator, the vacuum and the engine.
constexpr FAILURE_RECORD card_failures[] = {{kFailHeadingIndicator, kZero, 0},
                                            {kFailVacuumSystem, kZero, 0},
                                            {kFailEngine, kZero, 0},
                                            {0, 0, 0}};

constexpr TextStyle kReadoutStyle = {.font = "Quartz",
                                     .foreground = rgb(0, 255, 0),
                                     .background = rgb(100, 100, 100),
                                     .highlight = rgb(92, 92, 92)};

// Draw order: face, card, bug, readout; each the only child of the one before.
ELEMENT_STRING readout = text_string(&gyro_gauge, kReadoutStyle,
                                     {.position = kReadoutPosition,
                                      .size = kReadoutSize,
                                      .max_length = 3,
                                      .tokens = {kVarHeadingBug, 0, 0},
                                      .callback = readout_rule,
                                      .image_flags = 0x7});
ELEMENT_HEADER* bug_children[] = {&readout.header, nullptr};

ELEMENT_NEEDLE bug = needle(&gyro_gauge, {.bitmap = kBmpGyroBug,
                                          .pivot = kCardCentre,
                                          .bitmap_pivot = kBugPivot,
                                          .token = kVarHeadingBug,
                                          .callback = marker_rule,
                                          .image_flags = 0x4003,
                                          .failures = card_failures,
                                          .children = bug_children});
ELEMENT_HEADER* card_children[] = {&bug.header, nullptr};

ELEMENT_SPRITE card = sprite(&gyro_gauge, {.bitmap = kBmpGyroCard,
                                           .position = {0, 0},
                                           .offset = kCardCentre,
                                           .rotation = {.token = kVarGyroHeading, .scale = 1},
                                           .texture_scale_x = kCardScale,
                                           .texture_scale_y = kCardScale,
                                           .image_flags = 0x4083,
                                           .failures = card_failures,
                                           .children = card_children});
ELEMENT_HEADER* face_children[] = {&card.header, nullptr};

ELEMENT_STATIC_IMAGE face = static_image(&gyro_gauge, kBmpGyroFace, {0, 0}, 0x4001, face_children);
ELEMENT_HEADER* elements[] = {&face.header, nullptr};

// Each knob's halves leave two dead columns between them; the middle of the
// dial comes after both knobs.
MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpHeadingIndicator),
    mouse_parent(kGyroKnob, kHelpHeadingIndicatorKnob),
    mouse_event(kKnobLeftHalf, kCursorDown, kStep, kEventGyroHeadingDec),
    mouse_event(kKnobRightHalf, kCursorUp, kStep, kEventGyroHeadingInc),
    mouse_end_parent(),
    mouse_parent(kBugKnob, kHelpApTurnKnob),
    mouse_event(kKnobLeftHalf, kCursorDown, kStep, kEventHeadingBugDec),
    mouse_event(kKnobRightHalf, kCursorUp, kStep, kEventHeadingBugInc),
    mouse_end_parent(),
    mouse_handler(kMiddle, kCursorHand, kClick, readout_switch),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR gyro_gauge = gauge_header("Gyro", elements, 115, mouse);

}  // namespace gyropanel
