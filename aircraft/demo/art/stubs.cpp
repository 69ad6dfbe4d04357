/*
 * Gives eight window painters one shared body: each covers the whole painting in the main panel
 * paint and places nothing from the panel's gauges.
 */
#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
namespace demo {
// The panel goes unused; the painting's width and height are cast to double to make the face's
// rectangle.
static void plain(const Panel&, Painting& p) { art::panel_face(p.day(), {0, 0, double(p.width()), double(p.height())}, kPanelPaint); }
void paint_second_view(const Panel& a, Painting& p) { plain(a, p); }
void paint_lower_panel(const Panel& a, Painting& p) { plain(a, p); }
void paint_pilot_yoke(const Panel& a, Painting& p) { plain(a, p); }
void paint_second_yoke(const Panel& a, Painting& p) { plain(a, p); }
void paint_side_panel(const Panel& a, Painting& p) { plain(a, p); }
void paint_pedestal(const Panel& a, Painting& p) { plain(a, p); }
void paint_radio_stack(const Panel& a, Painting& p) { plain(a, p); }
void paint_gps(const Panel& a, Painting& p) { plain(a, p); }
}
