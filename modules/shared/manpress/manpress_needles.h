// The two needles of the manifold-pressure and fuel-flow gauge, the same in
// every module that shows it ("ManPress2" on the main panel, "ManPress" on
// the attitude panel): their callbacks, calibration tables and records. Each
// module compiles its own copy; only what lies above the face differs.
#pragma once

#include <array>
#include <iterator>

#include "framework/convert.h"
#include "framework/numbers/engine.h"
#include "framework/records.h"
#include "modules/shared/manpress/layout_manpress.h"

namespace manpress {

// Inches of mercury in one pound per square foot (70.726 to the inch).
inline constexpr double kInchesOfMercuryPerPsf = 0.014139;

inline double GAUGE_CALL manifold_pressure_rule(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number * kInchesOfMercuryPerPsf, manpress_layout::kManifoldLow,
                          manpress_layout::kManifoldHigh);
}

inline double GAUGE_CALL fuel_flow_rule(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number, manpress_layout::kFuelFlowLow, manpress_layout::kFuelFlowHigh);
}

struct Tables {
    std::array<NONLINEARITY, std::size(manpress_layout::kManifoldScale)> manifold =
        dials::calibration_table(manpress_layout::kManifoldScale);
    std::array<NONLINEARITY, std::size(manpress_layout::kFuelFlowScale)> fuel_flow =
        dials::calibration_table(manpress_layout::kFuelFlowScale);
};

// The fuel-flow needle with the manifold needle as its only child, built in
// place: `n` is the object being initialised, so the child list can point
// at its own needle. Neither needle carries a failure list.
struct Needles {
    ELEMENT_NEEDLE manifold;
    ELEMENT_HEADER* fuel_flow_children[2];
    ELEMENT_NEEDLE fuel_flow;
};

constexpr Needles needles(Needles& n, GAUGEHDR* gauge, int32_t bitmap, Tables& tables) {
    using namespace manpress_layout;
    return Needles{
        .manifold = needle(gauge, {.bitmap = bitmap,
                                   .pivot = kManifoldPivot,
                                   .bitmap_pivot = kNeedle.hub,
                                   .token = sim::kVarManifoldPressure,
                                   .calibration = dials::calibration(tables.manifold),
                                   .rate_limit = 6,
                                   .callback = manifold_pressure_rule,
                                   .image_flags = 0x4003}),
        .fuel_flow_children = {&n.manifold.header, nullptr},
        .fuel_flow = needle(gauge, {.bitmap = bitmap,
                                    .pivot = kFuelFlowPivot,
                                    .bitmap_pivot = kNeedle.hub,
                                    .token = sim::kVarFuelFlow,
                                    .calibration = dials::calibration(tables.fuel_flow),
                                    .rate_limit = 6,
                                    .callback = fuel_flow_rule,
                                    .image_flags = 0x4003,
                                    .children = n.fuel_flow_children}),
    };
}

}  // namespace manpress
