// The whiskey compass card and its window, drawn the same way by the
// controls and the compass module's artwork (each compiles
// artwork_compass_card.cpp itself).
#pragma once

#include "art/canvas.h"

namespace whiskey_compass {

// The card strip: headings white on the dark card, N at both ends.
void draw_card(art::Canvas& canvas);
// The window over it: pure black, so the card shows, and the lubber line.
void draw_window(art::Canvas& canvas);

}  // namespace whiskey_compass
