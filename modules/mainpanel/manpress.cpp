// The manifold-pressure and fuel-flow gauge "ManPress2".
//
// Face and needles sit over an invisible all-black root and are shown or
// hidden as a group: a click on the middle third of the gauge switches them,
// and the gauge callback applies the switch before each update by setting or
// clearing the hide flag of each element down the chain from the root. The
// needles keep following their variables while hidden. At load the gauge is
// hidden.
#include "framework/element_flags.h"
#include "modules/mainpanel/instruments.h"
#include "modules/shared/manpress/manpress_needles.h"

namespace mainpanel {
namespace {

// ---------------------------------------------------------------------------
// Module-level state: 1 while the gauge shows, 0 while hidden.

int8_t manpress_show_gauge = 0;

// ---------------------------------------------------------------------------
// Callbacks

// Face, fuel-flow needle and manifold needle: steps 1 to 3 down the chain
// from the root, which itself is never touched.
constexpr uint32_t kFirstStep = 1;
constexpr uint32_t kLastStep = 3;

void GAUGE_CALL display_switch(GAUGEHDR* gauge, int32_t service, uint32_t) {
    if (service != kGaugeServiceUpdate) return;
    ELEMENT_HEADER* root = gauge->elements[0];
    for (uint32_t step = kFirstStep; step <= kLastStep; ++step) {
        if (manpress_show_gauge == 0) {
            set_element_flags(root, step, kImageHidden);
        } else {
            clear_element_flags(root, step, kImageHidden);
        }
    }
}

int32_t GAUGE_CALL display_switch_click(int32_t, int32_t, uint32_t) {
    manpress_show_gauge = flipped(manpress_show_gauge);
    return 0;
}

// ---------------------------------------------------------------------------
// Records: root, face, fuel-flow needle, manifold needle, each the only
// child of the one before.

using namespace manpress_layout;

constinit manpress::Tables tables;
constinit manpress::Needles needles = manpress::needles(needles, &manpress2_gauge, kBmpManPressNeedle, tables);
ELEMENT_HEADER* face_children[] = {&needles.fuel_flow.header, nullptr};
// The face is a one-icon element with no variable: its value stays 0, icon shown.
constinit ELEMENT_ICON face =
    icon(&manpress2_gauge, kBmpManPressFace, 1, {0, 0}, 0x4083, nullptr, 0, nullptr, face_children);
ELEMENT_HEADER* root_children[] = {&face.header, nullptr};
constinit ELEMENT_STATIC_IMAGE root = static_image(&manpress2_gauge, kBmpManPressRoot, {0, 0}, 0x4001, root_children);
ELEMENT_HEADER* elements[] = {&root.header, nullptr};

// The side thirds only name their half; they keep their help while hidden.
MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_handler(kSwitchThird, kCursorHand, kClick, display_switch_click),
    mouse_parent(kManifoldThird, kHelpManifoldPressure),
    mouse_end_parent(),
    mouse_parent(kFuelFlowThird, kHelpFuelFlow),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR manpress2_gauge = gauge_header("ManPress2", elements, 125, mouse, display_switch);

}  // namespace mainpanel
