// Compass cards: the turning card of a heading indicator, an ADF bearing
// indicator or a VOR course selector, with its 5- and 10-degree graduations
// and the figures N, 3, 6, E, 12 ... 33 every 30 degrees, turned to follow
// the card with their tops outwards, as on the instruments.
#pragma once

#include "art/basics.h"
#include "art/labels.h"

namespace art {

struct CompassCardStyle {
    Rgb card;                 // the card's face (never pure black)
    Rgb marks;                // graduations and figures
    double inner;             // 0 for a whole disc; else the ring's inner edge, fraction of r (the middle left undrawn)
    double long_mark;         // 10-degree marks, fraction of r
    double short_mark;        // 5-degree marks
    double figure_size;       // cap height of the figures, fraction of r
    double figure_radius;     // where the figures' centres sit, fraction of r
    double letter_scale;      // N, E, S and W against the figures
    LabelStyle font;
};

// White on a black card, as on a heading indicator.
inline constexpr CompassCardStyle kBlackCompassCard{
    {30, 30, 32}, {240, 240, 234}, 0.0, 0.13, 0.075, 0.12, 0.71, 1.15, kDialPrint};

// A card of radius r centred on (cx, cy), north at the top.
void compass_card(Canvas& canvas, double cx, double cy, double r, const CompassCardStyle& style = kBlackCompassCard);

}  // namespace art
