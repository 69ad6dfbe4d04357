// The engine controls: the push-pull throttle ("Acelerador"), mixture
// ("Mescla") and propeller ("Paso"), and the primer ("Primer").
//
// Each lever's knob is a slider moved by the host's lever position. A click
// or a drag in the lever's area turns the pointer's height into a position
// and sends it with the lever's set event: the area's top row pushes the
// lever all the way in. The primer shows the host's primer state and sends
// the primer event on a click.
#include "framework/services.h"
#include "modules/switchpanel/switchpanel.h"

namespace switchpanel {
namespace {

// ---------------------------------------------------------------------------
// Callbacks

// The lever position for a pointer `y` pixels below the top of the lever's
// area: 16383 at the top row, 252 less for each pixel down, never below 0
// (from 66 pixels down) nor above 16383 (a pointer dragged above the area).
// Worked in 64 bits, so no height the host reports can overflow it.
constexpr uint32_t lever_position(int32_t y) {
    int64_t pulled = static_cast<int64_t>(y) * layout::kLeverStepPerPixel;
    if (pulled < 0) pulled = 0;
    if (pulled > layout::kLeverFull) pulled = layout::kLeverFull;
    return static_cast<uint32_t>(layout::kLeverFull - pulled);
}

static_assert(lever_position(0) == 16383 && lever_position(1) == 16131 && lever_position(65) == 3);
static_assert(lever_position(66) == 0 && lever_position(-1) == 16383);
static_assert(lever_position(INT32_MAX) == 0 && lever_position(INT32_MIN) == 16383);

// The press and every move while the button is held act alike: the lever
// goes where the pointer is.
int32_t GAUGE_CALL throttle_set(int32_t, int32_t y, uint32_t) {
    trigger_key_event(kEventThrottleSet, lever_position(y));
    return 0;
}
int32_t GAUGE_CALL mixture_set(int32_t, int32_t y, uint32_t) {
    trigger_key_event(kEventMixtureSet, lever_position(y));
    return 0;
}
int32_t GAUGE_CALL propeller_set(int32_t, int32_t y, uint32_t) {
    trigger_key_event(kEventPropellerSet, lever_position(y));
    return 0;
}

// The primer's plunger: pulled out (icon 1) while the host's primer state
// is above 0, pushed in (icon 0) otherwise.
MODULE_VAR primer_state = module_var(kVarPrimer);

double GAUGE_CALL primer_position(ELEMENT_ICON*) {
    lookup_var(&primer_state);
    return primer_state.value.number > 0 ? 1.0 : 0.0;
}

// ---------------------------------------------------------------------------
// The lever pattern: the bushing and shaft, the knob sliding over them, a
// help area over the whole gauge and the area a click or drag sets.

struct LeverRecords {
    ELEMENT_SLIDER knob;
    ELEMENT_HEADER* shaft_children[2];
    ELEMENT_STATIC_IMAGE shaft;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[4];
};

// One lever's records, built in place. `sideways` is the lever's variable
// where its knob moves on a slant, 0 where it moves straight up.
constexpr LeverRecords lever_records(LeverRecords& r, GAUGEHDR* gauge, const layout::Lever& lever, uint32_t token,
                                     uint32_t sideways, MouseHandler set) {
    return LeverRecords{
        .knob = slider(gauge, {.bitmap = static_cast<int32_t>(lever.knob),
                               .position = lever.knob_rest,
                               .x = {.token = sideways, .scale = lever.x_scale},
                               .y = {.token = token, .scale = lever.y_scale},
                               .image_flags = 0x3}),
        .shaft_children = {&r.knob.header, nullptr},
        .shaft = static_image(gauge, static_cast<int32_t>(lever.shaft), {0, 0}, 0x1, r.shaft_children),
        .elements = {&r.shaft.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, kHelpEngineLevers),
                mouse_handler(lever.area, kCursorHand, kDrag, set),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

constinit LeverRecords throttle =
    lever_records(throttle, &throttle_gauge, layout::kThrottle, kVarThrottleLever, 0, throttle_set);
constinit LeverRecords mixture =
    lever_records(mixture, &mixture_gauge, layout::kMixture, kVarMixtureLever, kVarMixtureLever, mixture_set);
constinit LeverRecords propeller = lever_records(propeller, &propeller_gauge, layout::kPropeller,
                                                 kVarPropellerLever, kVarPropellerLever, propeller_set);

// ---------------------------------------------------------------------------
// "Primer"

ELEMENT_ICON primer_plunger = icon(&primer_gauge, kBmpPrimerIn, 2, {0, 0}, 0x3, nullptr, 0, primer_position);
ELEMENT_HEADER* primer_children[] = {&primer_plunger.header, nullptr};
ELEMENT_STATIC_IMAGE primer_background =
    static_image(&primer_gauge, kBmpPrimerBackground, {0, 0}, 0x1, primer_children);
ELEMENT_HEADER* primer_elements[] = {&primer_background.header, nullptr};

MOUSERECT primer_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpPrimer),
    mouse_event(layout::kPrimerPlunger, kCursorHand, kClick, kEventPrimer),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR primer_gauge = gauge_header("Primer", primer_elements, 80, primer_mouse);
GAUGEHDR throttle_gauge = gauge_header("Acelerador", throttle.elements, 70, throttle.mouse);
GAUGEHDR mixture_gauge = gauge_header("Mescla", mixture.elements, 70, mixture.mouse);
GAUGEHDR propeller_gauge = gauge_header("Paso", propeller.elements, 70, propeller.mouse);

}  // namespace switchpanel
