// The side panel (window 28) by the pilot's left knee: the fuel selector's
// dial under its handle, the fuel placards, and the spot that closes it.
#include "aircraft/demo/art/controls_parts.h"
#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
#include "framework/numbers/windows.h"

namespace demo {

void paint_side_panel(const Panel& panel, Painting& p) {
    constexpr uint32_t kSide = sim::kWindowSidePanel;
    const double w = p.width(), h = p.height();
    art::Canvas& c = p.day();
    art::panel_face(c, {0, 0, w, h}, {{64, 66, 70}, {52, 54, 58}, 8.0, 2.5, 0.25, 0.6, 0.022, 1.0});
    edge_screws(c, {0, 0, w, h}, 12, 140, 4.2);
    const Placed selector = panel.gauge(kSide, "Controls!FuelSelector");
    fuel_selector_dial(p, selector);
    p.placard({24, 18, 300, 40}, "FUEL SELECTOR\n2 TANKS  25 GAL EACH  48 USABLE", 10.5);
    p.placard({60, h - 46, w - 120, 28}, "FUEL 100LL AVIATION GASOLINE ONLY", 10, art::kWhitePlacard);
    const Placed close = panel.gauge(kSide, "Controls!ToggleF");
    p.legend("CLOSE", close.x + close.w / 2, close.y + close.h + 12, 9, art::Align::kCentre, kPanelLegend);
    lit_arrow(p, close.x + close.w / 2, close.y + close.h / 2, 12, art::Direction::kRight);
    p.flood({w / 2, h / 2, w * 0.8, h * 0.9, 0.6});
}

}  // namespace demo
