// The ADF indicator and the tachometer in one panel slot, "Adfrpm".
//
// Both instruments sit in one chain of elements under an invisible root,
// the tachometer first. A click on the middle of the slot flips
// `adfrpm_show_rpm`; before each update the gauge callback hides one group
// and shows the other by the hide flag of each element of the chain. The
// card knob's areas send their events whichever instrument shows.
#include "framework/element_flags.h"
#include "modules/gyropanel/bitmaps.h"
#include "modules/gyropanel/gauges.h"
#include "modules/gyropanel/instruments.h"
#include "modules/gyropanel/layout_adfrpm.h"

namespace gyropanel {
namespace {

using namespace adfrpm_layout;

// ---------------------------------------------------------------------------
// Module-level state: 0 shows the ADF, 1 the tachometer.

int8_t adfrpm_show_rpm = 0;

// The elements of each group, by their steps down the chain from the root.
constexpr uint32_t kTachometerSteps[] = {1, 2};
constexpr uint32_t kAdfSteps[] = {3, 4, 5, 6};

// ---------------------------------------------------------------------------
// Callbacks

// Service 6, before each update: hide the group not chosen, then show the
// chosen one. A step the chain does not reach is skipped by the helpers.
void GAUGE_CALL display_switch(GAUGEHDR* gauge, int32_t service, uint32_t) {
    if (service != kGaugeServiceUpdate) return;
    ELEMENT_HEADER* root = gauge->elements[0];
    const bool rpm = adfrpm_show_rpm != 0;
    for (uint32_t step : kTachometerSteps) {
        if (rpm) clear_element_flags(root, step, kImageHidden);
        else set_element_flags(root, step, kImageHidden);
    }
    for (uint32_t step : kAdfSteps) {
        if (rpm) set_element_flags(root, step, kImageHidden);
        else clear_element_flags(root, step, kImageHidden);
    }
}

// Engine speed held on the printed scale, 0 to 3500.
double GAUGE_CALL tachometer_rule(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number, 0, kTachTop);
}

// The bearing needle's bitmap points right: a bearing of 0 turns it to 12
// o'clock. Not wrapped.
double GAUGE_CALL bearing_rule(ELEMENT_NEEDLE* element) { return element->source.value.number - 90; }

int32_t GAUGE_CALL display_click(int32_t, int32_t, uint32_t) {
    adfrpm_show_rpm = static_cast<int8_t>(1 - adfrpm_show_rpm);
    return 0;
}

// ---------------------------------------------------------------------------
// Records

// The bearing needle goes with the electrics, the avionics and the ADF receiver.
constexpr FAILURE_RECORD bearing_failures[] = {
    {kFailElectrical, kNotDrawn, 0}, {kFailAvionics, kNotDrawn, 0}, {kFailAdf, kNotDrawn, 0}, {0, 0, 0}};

constinit CalibrationTable<8> tachometer_scale = calibration_table(kTachCalibration);

// The chain, from its end back to the root: step 6 closes it, steps 3 to 5
// are the ADF, steps 1 and 2 the tachometer.
ELEMENT_STATIC_IMAGE chain_end = static_image(&adfrpm_gauge, kBmpAdfChainEnd, {0, 0}, 0x1);
ELEMENT_HEADER* bearing_children[] = {&chain_end.header, nullptr};

ELEMENT_NEEDLE bearing_needle = needle(&adfrpm_gauge, {.bitmap = kBmpAdfNeedle,
                                                       .pivot = kBearingPivot,
                                                       .bitmap_pivot = kBearingNeedleHub,
                                                       .token = kVarAdfBearing,
                                                       .callback = bearing_rule,
                                                       .image_flags = 0x4003,
                                                       .failures = bearing_failures,
                                                       .children = bearing_children});
ELEMENT_HEADER* card_children[] = {&bearing_needle.header, nullptr};

ELEMENT_SPRITE card = sprite(&adfrpm_gauge, {.bitmap = kBmpAdfCard,
                                             .position = {0, 0},
                                             .offset = kCardCentre,
                                             .rotation = {.token = kVarAdfCard, .scale = 1},
                                             .texture_scale_x = kCardScale,
                                             .texture_scale_y = kCardScale,
                                             .image_flags = 0x4083,
                                             .children = card_children});
ELEMENT_HEADER* adf_face_children[] = {&card.header, nullptr};

// The faces are icons without a variable: their value stays 0.
ELEMENT_ICON adf_face = icon(&adfrpm_gauge, kBmpAdfFace, 1, {0, 0}, 0x4003, nullptr, 0, nullptr, adf_face_children);
ELEMENT_HEADER* tachometer_needle_children[] = {&adf_face.header, nullptr};

ELEMENT_NEEDLE tachometer_needle = needle(&adfrpm_gauge, {.bitmap = kBmpTachNeedle,
                                                          .pivot = kTachPivot,
                                                          .bitmap_pivot = kTachNeedleHub,
                                                          .token = kVarEngineRpm,
                                                          .calibration = calibration(tachometer_scale),
                                                          .rate_limit = 6,
                                                          .callback = tachometer_rule,
                                                          .image_flags = 0x4003,
                                                          .children = tachometer_needle_children});
ELEMENT_HEADER* tachometer_face_children[] = {&tachometer_needle.header, nullptr};

ELEMENT_ICON tachometer_face = icon(&adfrpm_gauge, kBmpTachFace, 1, {0, 0}, 0x4083, nullptr, 0, nullptr,
                                    tachometer_face_children);
ELEMENT_HEADER* root_children[] = {&tachometer_face.header, nullptr};

// The root: all black, drawn see-through; it gives the slot its size.
ELEMENT_STATIC_IMAGE root = static_image(&adfrpm_gauge, kBmpAdfrpmRoot, {0, 0}, 0x1, root_children);
ELEMENT_HEADER* elements[] = {&root.header, nullptr};

// The middle comes first; where it overlaps the knob's right half, the host's
// first-match rule gives it the click.
MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}, 0),
    mouse_handler(kMiddle, kCursorHand, kClick, display_click),
    mouse_parent(kCardKnob, kHelpAdfCardKnob),
    mouse_event(kKnobLeftHalf, kCursorDown, kStep, kEventAdfCardDec),
    mouse_event(kKnobRightHalf, kCursorUp, kStep, kEventAdfCardInc),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR adfrpm_gauge = gauge_header("Adfrpm", elements, 100, mouse, display_switch);

}  // namespace gyropanel
