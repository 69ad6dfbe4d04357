// The painters of the demo aircraft's windows, one per window that has a
// background picture, found by the window's identifier.
#pragma once

#include <cstdint>
#include <functional>

#include "aircraft/demo/art/painting.h"
#include "aircraft/demo/art/panel.h"

namespace demo {

using Painter = std::function<void(const Panel&, Painting&)>;

void paint_main_panel(const Panel& panel, Painting& p);
void paint_second_view(const Panel& panel, Painting& p);
void paint_lower_panel(const Panel& panel, Painting& p);
void paint_pilot_yoke(const Panel& panel, Painting& p);
void paint_second_yoke(const Panel& panel, Painting& p);
void paint_side_panel(const Panel& panel, Painting& p);
void paint_pedestal(const Panel& panel, Painting& p);
void paint_radio_stack(const Panel& panel, Painting& p);
void paint_gps(const Panel& panel, Painting& p);

// The painter of a window, or null for a window this program does not paint.
Painter painter_for(uint32_t ident);

}  // namespace demo
