// The lower panel (window 24), under the main panel's bottom edge: the
// elevator trim wheel with its indicator, and the rudder trim wheel with
// its scale, in wells cut in a screwed plate; the spot that closes it.
#include "aircraft/demo/art/controls_parts.h"
#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
#include "framework/numbers/windows.h"

namespace demo {

void paint_lower_panel(const Panel& panel, Painting& p) {
    constexpr uint32_t kLower = sim::kWindowLowerPanel;
    const double w = p.width(), h = p.height();
    art::Canvas& c = p.day();
    art::panel_face(c, {0, 0, w, h}, {{64, 66, 70}, {52, 54, 58}, 8.0, 2.5, 0.25, 0.6, 0.022, 1.0});
    edge_screws(c, {0, 0, w, h}, 12, 170, 4.2);

    const Placed wheel = panel.gauge(kLower, "Controls!TrimVmove");
    const Placed indicator = panel.gauge(kLower, "Controls!ElevadorTrim");
    elevator_wheel_well(p, wheel);
    elevator_trim_legends(p, indicator);
    p.legend("ELEVATOR TRIM", (indicator.x + wheel.x + wheel.w) / 2, 28, 11, art::Align::kCentre, kPanelLegend);

    const Placed rudder = panel.gauge(kLower, "Controls!TrimHmove");
    rudder_wheel_well(p, rudder);
    rudder_trim_scale(p, panel.gauge(kLower, "Controls!RudderTrim"));

    p.placard({rudder.x + 30, 60, rudder.w - 60, 46}, "SET ELEVATOR TRIM TO T.O.\nBEFORE TAKE-OFF", 10);
    const Placed close = panel.gauge(kLower, "Controls!ToggleDownClose");
    lit_arrow(p, close.x + close.w / 2, close.y + close.h / 2, 12, art::Direction::kUp);
    p.legend("CLOSE", close.x - 4, close.y + close.h / 2 + 4, 10, art::Align::kRight, kPanelLegend);
    p.flood({w / 2, h / 2, w * 0.7, h * 0.9, 0.6});
}

}  // namespace demo
