// The three round needle instruments of the main panel: vertical speed
// "Vsi", airspeed "Asi" and the tachometer "Rpm".
//
// Each needle's callback turns the host's value into the unit printed on the
// dial and holds it on the printed scale; the host then turns the needle
// through the dial's calibration table. The airspeed indicator also carries
// a green digital readout that a click on the middle of the dial switches on
// and off.
#include "modules/mainpanel/instruments.h"

namespace mainpanel {
namespace {

// Feet per minute in one unit of the host's vertical speed (196.85 ft/min
// per metre per second, over 256).
constexpr double kFeetPerMinutePerUnit = 0.769;

// ---------------------------------------------------------------------------
// Module-level state: the airspeed readout's switch, 1 while it shows.

int8_t asi_show_speed = 0;

// ---------------------------------------------------------------------------
// Callbacks

double GAUGE_CALL vertical_speed_rule(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number * kFeetPerMinutePerUnit, layout::vsi::kLow,
                          layout::vsi::kHigh);
}

double GAUGE_CALL airspeed_needle_rule(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number, layout::asi::kLow, layout::asi::kHigh);
}

// The whole miles per hour, not held on the scale, while the readout is on;
// the empty text while it is off. A speed of four figures keeps its first
// three.
double GAUGE_CALL airspeed_readout_rule(ELEMENT_STRING* element) {
    const double speed = element->source[0].value.number;
    if (asi_show_speed == 1) {
        format_text(element, "%3d", truncate_to_int32(speed));
    } else {
        clear_text(element);
    }
    return speed;
}

double GAUGE_CALL tachometer_rule(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number, layout::rpm::kLow, layout::rpm::kHigh);
}

int32_t GAUGE_CALL asi_readout_switch(int32_t, int32_t, uint32_t) {
    asi_show_speed = flipped(asi_show_speed);
    return 0;
}

// ---------------------------------------------------------------------------
// Records

// The static system fails all three pressure instruments; each also fails alone.
constexpr FAILURE_RECORD vsi_failures[] = {{kFailVerticalSpeedIndicator, 1, 0}, {kFailStaticSystem, 2, 0}, {0, 0, 0}};
constexpr FAILURE_RECORD asi_failures[] = {{kFailAirspeedIndicator, 1, 0}, {kFailStaticSystem, 1, 0}, {0, 0, 0}};

// ===========================================================================
// "Vsi"

constinit auto vsi_table = dials::calibration_table(layout::vsi::kScale);

constinit ELEMENT_NEEDLE vsi_needle = needle(&vsi_gauge, {.bitmap = kBmpVsiNeedle,
                                                .pivot = layout::vsi::kPivot,
                                                .bitmap_pivot = layout::vsi::kNeedle.hub,
                                                .token = kVarVerticalSpeed,
                                                .calibration = dials::calibration(vsi_table),
                                                .rate_limit = 6,
                                                .callback = vertical_speed_rule,
                                                .image_flags = 0x4003});
ELEMENT_HEADER* vsi_face_children[] = {&vsi_needle.header, nullptr};
ELEMENT_STATIC_IMAGE vsi_face = static_image(&vsi_gauge, kBmpVsiFace, {0, 0}, 0x4001, vsi_face_children, vsi_failures);
ELEMENT_HEADER* vsi_elements[] = {&vsi_face.header, nullptr};

MOUSERECT vsi_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpVerticalSpeedIndicator),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "Asi": the readout hangs under the needle, so it is drawn over it.

constinit auto asi_table = dials::calibration_table(layout::asi::kScale);

ELEMENT_STRING asi_readout = text_string(&asi_gauge, kReadoutStyle,
                                         {.position = layout::asi::kReadout,
                                          .size = layout::asi::kReadoutSize,
                                          .max_length = 3,
                                          .tokens = {kVarIndicatedAirspeed, 0, 0},
                                          .callback = airspeed_readout_rule,
                                          .image_flags = 0x7});
ELEMENT_HEADER* asi_needle_children[] = {&asi_readout.header, nullptr};
constinit ELEMENT_NEEDLE asi_needle = needle(&asi_gauge, {.bitmap = kBmpAsiNeedle,
                                                .pivot = layout::asi::kPivot,
                                                .bitmap_pivot = layout::asi::kNeedle.hub,
                                                .token = kVarIndicatedAirspeed,
                                                .calibration = dials::calibration(asi_table),
                                                .rate_limit = 6,
                                                .callback = airspeed_needle_rule,
                                                .image_flags = 0x4003,
                                                .failures = asi_failures,
                                                .children = asi_needle_children});
ELEMENT_HEADER* asi_face_children[] = {&asi_needle.header, nullptr};
ELEMENT_STATIC_IMAGE asi_face = static_image(&asi_gauge, kBmpAsiFace, {0, 0}, 0x4001, asi_face_children);
ELEMENT_HEADER* asi_elements[] = {&asi_face.header, nullptr};

MOUSERECT asi_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpAirspeedIndicator),
    mouse_handler(layout::asi::kReadoutSwitch, kCursorHand, kClick, asi_readout_switch),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "Rpm"

constinit auto rpm_table = dials::calibration_table(layout::rpm::kScale);

constinit ELEMENT_NEEDLE rpm_needle = needle(&rpm_gauge, {.bitmap = kBmpRpmNeedle,
                                                .pivot = layout::rpm::kPivot,
                                                .bitmap_pivot = layout::rpm::kNeedle.hub,
                                                .token = kVarEngineRpm,
                                                .calibration = dials::calibration(rpm_table),
                                                .rate_limit = 6,
                                                .callback = tachometer_rule,
                                                .image_flags = 0x4003});
ELEMENT_HEADER* rpm_face_children[] = {&rpm_needle.header, nullptr};
ELEMENT_STATIC_IMAGE rpm_face = static_image(&rpm_gauge, kBmpRpmFace, {0, 0}, 0x4001, rpm_face_children);
ELEMENT_HEADER* rpm_elements[] = {&rpm_face.header, nullptr};

MOUSERECT rpm_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpTachometer),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR vsi_gauge = gauge_header("Vsi", vsi_elements, 115, vsi_mouse);
GAUGEHDR asi_gauge = gauge_header("Asi", asi_elements, 115, asi_mouse);
GAUGEHDR rpm_gauge = gauge_header("Rpm", rpm_elements, 115, rpm_mouse);

}  // namespace mainpanel
