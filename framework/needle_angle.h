// Where a needle on a calibration table points: the one rule the host turns
// needles by and the artwork prints their scales by, so a printed mark lies
// exactly where the needle will stand.
#pragma once

#include <cmath>
#include <cstdint>

#include "framework/gauge.h"

// The turn, in degrees clockwise on screen from +x (a needle bitmap points
// right), at which a needle pivoting at `pivot` shows `value` on `table`:
// between two entries it turns clockwise from one entry's point to the
// next's, in proportion to the value; beyond either end it stops at the
// nearer end's point. The table must have at least one entry.
inline double calibrated_angle(const NONLINEARITY* table, uint32_t entries, PIXPOINT pivot, double value) {
    auto angle_of = [&](uint32_t i) {
        double a = std::atan2(double(table[i].point.y) - pivot.y, double(table[i].point.x) - pivot.x) * 180.0 /
                   3.14159265358979323846;
        return a < 0 ? a + 360.0 : a;
    };
    for (uint32_t i = 0; i + 1 < entries; ++i) {
        const double v0 = table[i].value, v1 = table[i + 1].value;
        if (value < (v0 < v1 ? v0 : v1) || value > (v0 < v1 ? v1 : v0)) continue;
        const double t = v1 == v0 ? 0.0 : (value - v0) / (v1 - v0);
        const double a0 = angle_of(i);
        const double clockwise = std::fmod(angle_of(i + 1) - a0 + 360.0, 360.0);
        return a0 + t * clockwise;
    }
    const bool nearer_first = std::fabs(value - table[0].value) <= std::fabs(value - table[entries - 1].value);
    return angle_of(nearer_first ? 0 : entries - 1);
}
