// The GPS (window 225): the unit's bezel, with its buttons and knobs, round
// the screen. The screen is see-through: the host draws its moving map in
// the see-through part of the window's picture.
#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
#include "framework/numbers/windows.h"

namespace demo {

void paint_gps(const Panel& panel, Painting& p) {
    const double w = p.width(), h = p.height();
    art::Canvas& c = p.day();
    art::panel_face(c, {0, 0, w, h}, art::kBrushedFace);
    // The screen: in the middle, between the button columns.
    const art::Rect screen{70, 44, w - 140, h - 88};
    art::recessed_window(c, art::inset(screen, -5), {{14, 14, 16}, {90, 90, 96}, 4.0, 3.0, 5.0, 0.6, 0.0});
    {
        cairo_t* cr = c.cr();
        art::Saved saved(cr);
        art::set_source(cr, art::kTransparentBlack);
        cairo_rectangle(cr, screen.x, screen.y, screen.w, screen.h);
        cairo_fill(cr);
    }
    // Page buttons down the left, the range buttons and the knob at the right.
    const char* const left[] = {"NRST", "D\xE2\x86\x92", "MENU", "ENT"};
    for (int i = 0; i < 4; ++i)
        art::push_button(c, {12, screen.y + 6 + i * (screen.h - 12) / 4.0, 44, 34}, false, left[i], 8.5);
    art::push_button(c, {w - 56, screen.y + 6, 44, 34}, false, "RNG\n+", 8);
    art::push_button(c, {w - 56, screen.y + 48, 44, 34}, false, "RNG\n-", 8);
    art::knob_dual_concentric(c, w - 34, screen.y + screen.h - 34, 24, 14);
    p.legend("NORVANE", 18, 26, 12, art::Align::kLeft, kPanelLegend);
    p.legend("GPS 150", 98, 26, 9, art::Align::kLeft, kPanelLegend);
    p.legend("MOVING MAP", w - 18, 26, 9, art::Align::kRight, kPanelLegend);
    const Placed close = panel.gauge(sim::kWindowGps, "Controls!ToggleGPS");
    p.legend("OFF", close.x - 5, close.y + close.h / 2 + 4, 9, art::Align::kRight, kPanelLegend);
}

}  // namespace demo
