// A gauge's geometry as its records give it (framework/gauge.h): pixel
// boxes, points and sizes, in the toolkit's terms, so artwork draws a
// layout's boxes exactly where the records put them.
#pragma once

#include "art/basics.h"
#include "framework/gauge.h"

namespace art {

constexpr Point point(PIXPOINT p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

constexpr Rect rect(const MOUSE_BOX& b) {
    return {static_cast<double>(b.x), static_cast<double>(b.y), static_cast<double>(b.width),
            static_cast<double>(b.height)};
}

constexpr Rect rect(PIXPOINT at, PIXSIZE size) {
    return {static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(size.width),
            static_cast<double>(size.height)};
}

}  // namespace art
