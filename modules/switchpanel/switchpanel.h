// What every gauge file of the switch panel shares: the framework's record
// builders and conversions, the host's numbers, the panel's layout, and the
// calibration tables built from the layout's scale points.
#pragma once

#include <cstddef>

#include "framework/convert.h"
#include "framework/numbers/clock.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "framework/numbers/navigation.h"
#include "framework/records.h"
#include "modules/switchpanel/bitmaps.h"
#include "modules/switchpanel/gauges.h"
#include "modules/switchpanel/layout.h"

namespace switchpanel {

using namespace sim;

// Failure actions, the host's numbering.
constexpr uint32_t kFailShowsZero = 1;
constexpr uint32_t kFailNotDrawn = 2;

// A needle's calibration table: the host works in its entries, so it is
// module data of its own, made from the layout's scale points.
template <size_t N>
struct CalibrationTable {
    NONLINEARITY entries[N];
};

template <size_t N>
constexpr CalibrationTable<N> calibration_table(const ScalePoint (&scale)[N]) {
    CalibrationTable<N> table{};
    for (size_t i = 0; i < N; ++i) table.entries[i] = {.point = scale[i].at, .value = scale[i].value, .host_angle = 0};
    return table;
}

// The first and last values of a scale: the ends a needle callback holds
// its value to.
template <size_t N>
constexpr double scale_bottom(const ScalePoint (&scale)[N]) {
    return scale[0].value;
}
template <size_t N>
constexpr double scale_top(const ScalePoint (&scale)[N]) {
    return scale[N - 1].value;
}

}  // namespace switchpanel
