// "Adf": the ADF bearing indicator. The card turns with the host's ADF card
// heading, set by the knob at the lower left; the needle points from the
// centre towards the station.
#include "framework/numbers/failures.h"
#include "framework/numbers/navigation.h"
#include "framework/records.h"
#include "modules/compasspanel/bitmaps.h"
#include "modules/compasspanel/gauges.h"
#include "modules/compasspanel/layout.h"

namespace compasspanel {
namespace {

using namespace layout;
using namespace sim;

// The needle's picture points right; a bearing of 0 must point up.
double GAUGE_CALL bearing_needle(ELEMENT_NEEDLE* element) { return element->source.value.number - 90; }

// The needle goes with the electrics, the avionics bus and the ADF receiver.
constexpr FAILURE_RECORD needle_failures[] = {
    {kFailElectrical, 2, 0}, {kFailAvionics, 2, 0}, {kFailAdf, 2, 0}, {0, 0, 0}};

ELEMENT_STATIC_IMAGE glass = static_image(&adf_gauge, kBmpAdfGlass, {0, 0}, 0x4003);
ELEMENT_HEADER* needle_children[] = {&glass.header, nullptr};
ELEMENT_NEEDLE needle_element = needle(&adf_gauge, {.bitmap = kBmpAdfNeedle,
                                                    .pivot = kAdfCentre,
                                                    .bitmap_pivot = kAdfNeedlePivot,
                                                    .token = kVarAdfBearing,
                                                    .callback = bearing_needle,
                                                    .image_flags = 0x4003,
                                                    .failures = needle_failures,
                                                    .children = needle_children});
ELEMENT_HEADER* card_children[] = {&needle_element.header, nullptr};
ELEMENT_SPRITE card = sprite(&adf_gauge, {.bitmap = kBmpAdfCard,
                                          .position = {0, 0},
                                          .offset = kAdfCardCentre,
                                          .rotation = {.token = kVarAdfCard, .scale = 1.0},
                                          .texture_scale_x = static_cast<float>(kAdfCardScale),
                                          .texture_scale_y = static_cast<float>(kAdfCardScale),
                                          .image_flags = 0x4083,
                                          .children = card_children});
ELEMENT_HEADER* face_children[] = {&card.header, nullptr};
ELEMENT_STATIC_IMAGE face = static_image(&adf_gauge, kBmpAdfFace, {0, 0}, 0x4001, face_children);
ELEMENT_HEADER* adf_elements[] = {&face.header, nullptr};

MOUSERECT adf_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpAdfIndicator),
    mouse_parent(kAdfKnob, kHelpAdfCardKnob),
    mouse_event(kAdfKnobLeft, kCursorDown, kStep, kEventAdfCardDec),
    mouse_event(kAdfKnobRight, kCursorUp, kStep, kEventAdfCardInc),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

static_assert(kBmpAdfCardWindow == kBmpAdfCard + 1);

}  // namespace

GAUGEHDR adf_gauge = gauge_header("Adf", adf_elements, 110, adf_mouse);

}  // namespace compasspanel
