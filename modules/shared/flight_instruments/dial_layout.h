// What the layout of a needle dial is made of: its calibration points, its
// needle bitmap and how long the drawn needle is, and the ring of printed
// marks the needle's tip reaches into. Read by the records (pivots,
// calibration tables) and by the artwork (needle bitmaps, printed scales),
// so the needle the host turns and the scale printed under it agree.
#pragma once

#include <array>
#include <cstddef>

#include "framework/gauge.h"
#include "framework/records.h"

namespace dials {

// One calibration entry: at `value` the needle points at `point` on the face.
struct ScalePoint {
    double value;
    PIXPOINT point;
};

// A needle bitmap: drawn pointing right, its hub at `hub`, its tip `length`
// pixels to the right of the hub.
struct Needle {
    PIXSIZE bitmap;
    PIXPOINT hub;
    int32_t length;
};

// The printed marks round a pivot: each runs inwards from radius `outer`,
// to `minor_inner` for a minor mark and `major_inner` for a major one.
struct Marks {
    int32_t outer;
    int32_t minor_inner;
    int32_t major_inner;
};

// The drawn needle fits its bitmap, with a pixel to spare for its edge.
constexpr bool fits_bitmap(const Needle& n) {
    return n.hub.x + n.length < n.bitmap.width && n.hub.y > 0 && n.hub.y < n.bitmap.height;
}

// The needle's tip lies inside every mark, minor or major.
constexpr bool tip_on_marks(const Needle& n, const Marks& m) {
    return n.length < m.outer && n.length > m.minor_inner && m.major_inner <= m.minor_inner;
}

// The host's calibration table for a scale.
template <size_t N>
constexpr std::array<NONLINEARITY, N> calibration_table(const ScalePoint (&points)[N]) {
    std::array<NONLINEARITY, N> table{};
    for (size_t i = 0; i < N; ++i) table[i] = NONLINEARITY{points[i].point, points[i].value, 0};
    return table;
}

// A needle record's view of such a table.
template <size_t N>
constexpr Calibration calibration(std::array<NONLINEARITY, N>& table) {
    return {table.data(), static_cast<uint32_t>(N)};
}

}  // namespace dials
