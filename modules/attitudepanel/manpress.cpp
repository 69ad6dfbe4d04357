// The manifold-pressure and fuel-flow gauge "ManPress": the gauge of
// manpress_needles.h without the main panel's switch. The face is the root and always shows; the
// mouse only names each half.
#include "framework/numbers/engine.h"
#include "modules/attitudepanel/bitmaps.h"
#include "modules/attitudepanel/gauges.h"
#include "modules/shared/manpress/manpress_needles.h"

namespace attitudepanel {
namespace {

using namespace manpress_layout;

// Face, fuel-flow needle, manifold needle, each the only child of the one before.
constinit manpress::Tables tables;
constinit manpress::Needles needles = manpress::needles(needles, &manpress_gauge, kBmpManPressNeedle, tables);
ELEMENT_HEADER* face_children[] = {&needles.fuel_flow.header, nullptr};
constinit ELEMENT_STATIC_IMAGE face = static_image(&manpress_gauge, kBmpManPressFace, {0, 0}, 0x4001, face_children);
ELEMENT_HEADER* elements[] = {&face.header, nullptr};

MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent(kManifoldPart, sim::kHelpManifoldPressure),
    mouse_end_parent(),
    mouse_parent(kFuelFlowPart, sim::kHelpFuelFlow),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR manpress_gauge = gauge_header("ManPress", elements, 125, mouse);

}  // namespace attitudepanel
