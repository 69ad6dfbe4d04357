// The flap lever "Flaps", the gear lever "GearPos" and the gear lights
// "GearLightUp" (red, the gear in transit) and "GearLightDown" (green, down
// and locked).
//
// The levers show where the host has them; the callbacks only turn a
// variable into a picture. Every click sends its event from the rectangle
// itself: the lever's picture moves when the host reports the new position.
#include <bit>
#include <cstdint>

#include "framework/convert.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/simulator.h"
#include "framework/records.h"
#include "modules/controls/bitmaps.h"
#include "modules/controls/gauges.h"
#include "modules/controls/layout.h"

namespace controls {
namespace {

using namespace layout;
using namespace sim;

// The gear extension the host reports with the gear down and locked.
constexpr double kGearDownAndLocked = kLeverFull;

// ---------------------------------------------------------------------------
// Callbacks

// The flap lever's picture: detent k for the host's k-th detent position.
// Any other position is handed on as it is (truncated), which shows no
// picture.
double GAUGE_CALL flap_lever_picture(ELEMENT_ICON* element) {
    const int32_t n = truncate_to_int32(element->source.value.number);
    for (int32_t detent = 0; detent < 4; ++detent) {
        if (n == kFlapDetents[detent]) return detent;
    }
    return n;
}

// Lever down for any position above 0, up otherwise.
double GAUGE_CALL gear_lever_picture(ELEMENT_ICON* element) { return element->source.value.number > 0 ? 1 : 0; }

// Red while the gear is neither up (0) nor down and locked.
double GAUGE_CALL travel_light(ELEMENT_ICON* element) {
    const double v = element->source.value.number;
    return v > 0 && v < kGearDownAndLocked ? 0 : -1;
}

// Green only for exactly down and locked, bit for bit.
double GAUGE_CALL down_light(ELEMENT_ICON* element) {
    return std::bit_cast<uint64_t>(element->source.value.number) == std::bit_cast<uint64_t>(kGearDownAndLocked) ? 0
                                                                                                               : -1;
}

// ===========================================================================
// "Flaps": the handle over the marker sliding down the painted scale.

ELEMENT_ICON flap_handle = icon(&flaps_gauge, kBmpFlapHandleUp, 4, {0, 0}, 0x3, nullptr, kVarFlapsLever,
                                flap_lever_picture);
ELEMENT_HEADER* flap_marker_children[] = {&flap_handle.header, nullptr};
ELEMENT_SLIDER flap_marker = slider(&flaps_gauge, {.bitmap = kBmpFlapMarker,
                                                   .position = kFlapMarkerRest,
                                                   .y = {.token = kVarFlapsExtension, .scale = kFlapMarkerScale},
                                                   .image_flags = 0x3,
                                                   .children = flap_marker_children});
ELEMENT_HEADER* flap_well_children[] = {&flap_marker.header, nullptr};
ELEMENT_STATIC_IMAGE flap_well = static_image(&flaps_gauge, kBmpFlapWell, {0, 0}, 0x1, flap_well_children);
ELEMENT_HEADER* flaps_elements[] = {&flap_well.header, nullptr};

// A spot per detent, in a column beside the lever, flaps up at the top.
MOUSERECT flaps_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpFlapsLever),
    mouse_event(kFlapDetentSpots[0], kCursorHand, kClick, kEventFlapsUp),
    mouse_event(kFlapDetentSpots[1], kCursorHand, kClick, kEventFlapsDetent1),
    mouse_event(kFlapDetentSpots[2], kCursorHand, kClick, kEventFlapsDetent2),
    mouse_event(kFlapDetentSpots[3], kCursorHand, kClick, kEventFlapsDown),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "GearPos": the lever up or down; its upper half raises the gear.

ELEMENT_ICON gear_lever = icon(&gear_lever_gauge, kBmpGearLeverUp, 2, {0, 0}, 0x3, nullptr, kVarGearLever,
                               gear_lever_picture);
ELEMENT_HEADER* gear_well_children[] = {&gear_lever.header, nullptr};
ELEMENT_STATIC_IMAGE gear_well = static_image(&gear_lever_gauge, kBmpGearWell, {0, 0}, 0x1, gear_well_children);
ELEMENT_HEADER* gear_lever_elements[] = {&gear_well.header, nullptr};

MOUSERECT gear_lever_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpGearLever),
    mouse_event(kGearUpperHalf, kCursorUp, kClick, kEventGearUp),
    mouse_event(kGearLowerHalf, kCursorDown, kClick, kEventGearDown),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "GearLightUp" and "GearLightDown": the lit lamp over the unlit one; each
// darkens with the electrics. The lights take no clicks.

constexpr FAILURE_RECORD travel_light_failures[] = {{kFailElectrical, 3, 0}, {0, 0, 0}};
constexpr FAILURE_RECORD down_light_failures[] = {{kFailElectrical, 3, 0}, {0, 0, 0}};

ELEMENT_ICON red_lit = icon(&gear_light_up_gauge, kBmpGearRedLit, 1, {0, 0}, 0x7, travel_light_failures,
                            kVarGearExtension, travel_light);
ELEMENT_HEADER* red_unlit_children[] = {&red_lit.header, nullptr};
ELEMENT_STATIC_IMAGE red_unlit = static_image(&gear_light_up_gauge, kBmpGearRedUnlit, {0, 0}, 0x1, red_unlit_children);
ELEMENT_HEADER* gear_light_up_elements[] = {&red_unlit.header, nullptr};

ELEMENT_ICON green_lit = icon(&gear_light_down_gauge, kBmpGearGreenLit, 1, {0, 0}, 0x7, down_light_failures,
                              kVarGearExtension, down_light);
ELEMENT_HEADER* green_unlit_children[] = {&green_lit.header, nullptr};
ELEMENT_STATIC_IMAGE green_unlit =
    static_image(&gear_light_down_gauge, kBmpGearGreenUnlit, {0, 0}, 0x1, green_unlit_children);
ELEMENT_HEADER* gear_light_down_elements[] = {&green_unlit.header, nullptr};

}  // namespace

GAUGEHDR flaps_gauge = gauge_header("Flaps", flaps_elements, 100, flaps_mouse);
GAUGEHDR gear_lever_gauge = gauge_header("GearPos", gear_lever_elements, 80, gear_lever_mouse);
GAUGEHDR gear_light_up_gauge = gauge_header("GearLightUp", gear_light_up_elements, 20, nullptr);
GAUGEHDR gear_light_down_gauge = gauge_header("GearLightDown", gear_light_down_elements, 20, nullptr);

}  // namespace controls
