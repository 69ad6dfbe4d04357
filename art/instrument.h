// Round instruments as the panel's gauges are built: a square black case
// with its round dial, the bezel ring and cover glass over the dial's edge,
// and the printing on the dial (marks and legends centred where they go).
//
// The order to draw them: instrument_case, then the printing, then
// instrument_bezel last (it casts its shadow onto the print).
#pragma once

#include <string_view>

#include "art/basics.h"
#include "art/labels.h"

namespace art {

// The dial's ink: crisp white.
inline constexpr Rgb kDialWhite{238, 238, 232};

// The square case filling the canvas, and the matte dial behind an opening
// of radius r centred on (cx, cy).
void instrument_case(Canvas& canvas, double cx, double cy, double r);
// The bezel ring round an opening of radius r, and the glass's reflections.
void instrument_bezel(Canvas& canvas, double cx, double cy, double r);
// The bezel's outer radius for an opening of radius r.
double bezel_radius(double r);

// A printed mark from radius r_in to r_out at `angle` about (cx, cy).
void dial_mark(Canvas& canvas, double cx, double cy, double angle, double r_in, double r_out, double width,
               Rgb colour = kDialWhite);

// Text whose ink is centred on (x, y); `size` is the height of its capitals.
void centred_label(Canvas& canvas, std::string_view text, double x, double y, double size,
                   const LabelStyle& style = kDialPrint);

}  // namespace art
