// The second view (window 21): the top of the panel, low on the screen,
// with the flight instruments a size smaller, for landing. The same paint
// and glareshield as the main panel; the compass brings its own housing.
// The slot of the manifold pressure gauge, which shows nothing until its
// middle is clicked, is a blanking plate telling the pilot so.
#include "aircraft/demo/art/controls_parts.h"
#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
#include "framework/numbers/windows.h"

namespace demo {
namespace {

using art::Align;
using art::Rect;
constexpr uint32_t kView = sim::kWindowSecondView;
constexpr double kGlareshieldTop = 70;
constexpr double kGlareshieldLip = 130;

// Where the hidden manifold pressure gauge sits: an empty instrument hole
// behind a blanking plate, with the word to click it up.
void hidden_gauge_plate(Painting& p, const Placed& g) {
    art::Canvas& c = p.day();
    const art::Point m = g.centre();
    const double r = g.w * 0.40;
    recess(c, art::inset(g.box(), g.w * 0.06), 14, {34, 34, 36});
    art::drop_shadow(c.cr(), m.x, m.y, r, 3, 0.5);
    art::dial_face(c, m.x, m.y, r, {{46, 46, 49}, {36, 36, 38}, 0.02});
    art::round_bezel(c, m.x, m.y, r, art::kBlackBezel);
    legend_lines(p, "MAN PRESS\nFUEL FLOW", m.x, m.y - 14, 11);
    p.legend("CLICK TO SHOW", m.x, m.y + 26, 8.5, Align::kCentre, kPanelLegend);
}

}  // namespace

void paint_second_view(const Panel& panel, Painting& p) {
    const double w = p.width(), h = p.height();
    art::Canvas& c = p.day();
    art::panel_face(c, {0, kGlareshieldLip - 10, w, h - kGlareshieldLip + 10}, kPanelPaint);
    panel_bottom_edge(p, h);
    sub_panel(p,
              around(panel, kView,
                     {"Gyropanel!Adfrpm", "Mainpanel!Asi", "Mainpanel!ManPress2", "Navpanel!Vor2", "Gyropanel!Turn"},
                     14),
              130);
    sub_panel(p, around(panel, kView, {"Mainpanel!Anuncios", "Mainpanel!LowVolt", "Controls!GearLightDown"}, 14), 0);
    hidden_gauge_plate(p, panel.gauge(kView, "Mainpanel!ManPress2"));
    for (const Placed& g : panel.gauges(kView)) face_shadow(c, g, panel.face(g.gauge));
    // The slot that holds the ADF indicator or the tachometer: its root
    // picture is see-through, its instruments square.
    art::box_shadow(c.cr(), panel.gauge(kView, "Gyropanel!Adfrpm").box(), 8, 4, 10, 0.55);
    const Placed up = panel.gauge(kView, "Controls!GearLightUp");
    const Placed down = panel.gauge(kView, "Controls!GearLightDown");
    p.legend("GEAR", (up.x + down.x + down.w) / 2, up.y - 6, 10.5, Align::kCentre, kPanelLegend);
    column_bushing(p, panel.gauge(kView, "Controls!ToggleYoke2"));
    p.flood({w * 0.35, h * 0.55, w * 0.5, h * 0.7, 0.5});

    glareshield(p, kGlareshieldTop, kGlareshieldLip);
    compass_post(p, panel.gauge(kView, "Compasspanel!Wiskeybmp"), kGlareshieldTop);
    const Rect back = panel.gauge(kView, "Mainpanel!ToggleClose").box();
    p.legend("VIEW", back.x + back.w / 2, back.y + back.h / 2 + 4, 10, Align::kCentre, kPanelLegend);
}

}  // namespace demo
