// The control pedestal between the seats (window 30), seen from above: the
// throttle quadrant with its three levers, the flap lever with its scale,
// the gear lever, the cowl flap lever, and the two trim wheels in their
// wells. The pedestal's gauges are see-through click and drag areas over
// these (only the trim wheels draw, and roll); the levers are painted where
// a pilot sets them in cruise.
#include <algorithm>
#include <cmath>

#include "aircraft/demo/art/controls_parts.h"
#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
#include "aircraft/demo/art/pedestal_layout.h"
#include "framework/numbers/windows.h"
#include "modules/controls/layout.h"
#include "modules/pedestal/layout.h"

namespace demo {
namespace {

using art::Align;
using art::Rect;
namespace pl = pedestal_levers;
namespace cl = controls::layout;
constexpr uint32_t kPedestal = sim::kWindowPedestal;

constexpr art::Material kBlueKnob{{40, 70, 150}, 0.60, 0.60, 0.45, 22, 0.0};
constexpr art::Material kRedKnob{{178, 32, 26}, 0.60, 0.60, 0.45, 22, 0.0};
constexpr art::Material kIvory{{226, 222, 208}, 0.62, 0.42, 0.35, 18, 0.0};
constexpr art::FaceStyle kConsole{{58, 59, 63}, {46, 47, 50}, 18.0, 3.0, 0.22, 0.6, 0.03, 1.0};
constexpr art::FaceStyle kQuadrant{{40, 40, 43}, {30, 30, 32}, 10.0, 2.0, 0.20, 0.6, 0.05, 1.0};

// One quadrant lever: its slot, its arm going down into the slot, its knob.
struct Lever {
    const char* gauge;
    const char* name;
    const char* more;
    const char* less;
    double set;
    art::KnobStyle knob;
    int ridges;  // 0 for a smooth knob
};

void quadrant_lever(Painting& p, const Panel& panel, const Lever& l) {
    art::Canvas& c = p.day();
    const Placed g = panel.gauge(kPedestal, l.gauge);
    const art::Point top = g.at(pl::kSlotX, pl::kSlotTop), bottom = g.at(pl::kSlotX, pl::kSlotBottom);
    slot(c, {top.x - 6, top.y, 12, bottom.y - top.y}, 6);
    // Marks along the slot, every eighth of the travel.
    for (int i = 0; i <= 8; ++i) {
        const double y = top.y + (bottom.y - top.y) * i / 8;
        lit_line(p, top.x + 14, y, top.x + (i % 4 == 0 ? 26 : 21), y, 1.3);
    }
    const art::Point knob = g.at(pl::kSlotX, pl::knob_y(l.set));
    const double r = pl::kKnobRadius * g.sx;
    // The lever's arm: a flat bar from the knob down into the slot.
    {
        cairo_t* cr = c.cr();
        art::Saved saved(cr);
        art::box_shadow(cr, {knob.x - 4, knob.y, 8, r * 1.8}, 2, 3, 4, 0.5);
        art::Pattern arm = art::linear_pattern(knob.x - 4, 0, knob.x + 4, 0);
        art::stop(arm.get(), 0, {90, 90, 94});
        art::stop(arm.get(), 0.4, {200, 200, 204});
        art::stop(arm.get(), 1, {60, 60, 64});
        cairo_set_source(cr, arm.get());
        cairo_rectangle(cr, knob.x - 4, knob.y, 8, r * 1.8);
        cairo_fill(cr);
    }
    if (l.ridges > 0)
        art::knob_ribbed(c, knob.x, knob.y, r, l.ridges, l.knob);
    else
        art::knob_plain(c, knob.x, knob.y, r, l.knob);
    p.legend(l.name, top.x, g.y + 4, 12, Align::kCentre, kPanelLegend);
    p.legend(l.more, top.x - 14, top.y + 4, 8.5, Align::kRight, kPanelLegend);
    p.legend(l.less, top.x - 14, bottom.y + 4, 8.5, Align::kRight, kPanelLegend);
}

// The flap lever's handle, painted in the up detent.
void flap_handle_up(art::Canvas& c, const Placed& g) {
    const Rect handle = g.rect(cl::kFlapHandleLeft, cl::kFlapHandleTop[0], cl::kFlapHandleRight - cl::kFlapHandleLeft,
                               cl::kFlapHandleHeight);
    art::box_shadow(c.cr(), handle, handle.h / 2, 3, 4, 0.55);
    art::shade_pixels(c.cr(), handle, [&](double x, double y) {
        const double u = (y - (handle.y + handle.h / 2)) / (handle.h / 2);
        const double v = (x - (handle.x + handle.w / 2)) / (handle.w / 2);
        if (u * u + std::pow(std::abs(v), 6) >= 1) return art::Shade{};
        return art::lit(kIvory, art::normalised({v * 0.3, u, std::sqrt(std::max(0.0, 1 - u * u))}));
    });
}

// The gear lever's wheel-shaped knob, painted up.
void gear_knob_up(art::Canvas& c, const Placed& g) {
    const art::Point k = g.at(cl::kGearKnobX, cl::kGearKnobUpY);
    art::knob_plain(c, k.x, k.y, cl::kGearKnobRadius * g.sx, {kIvory, kIvory, 0.5, 60, 0, 0.0, 0.18, 0.7});
    art::knob_plain(c, k.x, k.y, cl::kGearKnobRadius * g.sx * 0.45, art::kBlackKnob);
}

// The cowl flap lever: a slot down the area's middle, the knob closed.
void cowl_flap_lever(Painting& p, const Placed& g) {
    namespace pe = pedestal::layout;
    art::Canvas& c = p.day();
    const double cx = pe::kCowlFlapSize.width / 2.0;
    const art::Point top = g.at(cx, 36), bottom = g.at(cx, pe::kCowlFlapSize.height - 36);
    const Rect plate{top.x - 22, top.y - 22, 44, bottom.y - top.y + 44};
    art::box_shadow(c.cr(), plate, 6, 2, 4, 0.5);
    art::panel_face(c, plate, kQuadrant);
    slot(c, {top.x - 6, top.y, 12, bottom.y - top.y}, 6);
    const art::Point knob = g.at(cx, pe::kCowlFlapSize.height - 56.0);
    art::knob_with_flats(c, knob.x, knob.y, 20, 0, art::kBlackKnob);
    p.legend("OPEN", plate.x + plate.w + 6, top.y + 6, 9, Align::kLeft, kPanelLegend);
    p.legend("CLOSED", plate.x + plate.w + 6, bottom.y, 9, Align::kLeft, kPanelLegend);
    legend_lines(p, "COWL\nFLAPS", top.x, plate.y - 22, 10.5);
}

}  // namespace

void paint_pedestal(const Panel& panel, Painting& p) {
    const double w = p.width(), h = p.height();
    art::Canvas& c = p.day();
    // The console: a moulding that curves away at both sides.
    art::panel_face(c, {0, 0, w, h}, kConsole);
    {
        cairo_t* cr = c.cr();
        art::Saved saved(cr);
        art::Pattern sides = art::linear_pattern(0, 0, w, 0);
        art::stop(sides.get(), 0, art::kShadowInk, 0.55);
        art::stop(sides.get(), 0.08, art::kShadowInk, 0.0);
        art::stop(sides.get(), 0.92, art::kShadowInk, 0.0);
        art::stop(sides.get(), 1, art::kShadowInk, 0.6);
        cairo_set_source(cr, sides.get());
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    }
    // The throttle quadrant.
    const Rect quadrant = around(panel, kPedestal, {"Pedestal!Acelerador", "Pedestal!Paso", "Pedestal!Mescla"}, 8);
    art::box_shadow(c.cr(), quadrant, 10, 3, 8, 0.6);
    art::panel_face(c, quadrant, kQuadrant);
    edge_screws(c, quadrant, 8, 170, 3.8, art::kBlackScrew);
    const Lever levers[] = {
        {"Pedestal!Acelerador", "THROTTLE", "OPEN", "CLOSE", pl::kThrottleSet, art::kBlackKnob, 0},
        {"Pedestal!Paso", "PROP", "HI RPM", "LOW RPM", pl::kPropellerSet,
         {kBlueKnob, kBlueKnob, 0.6, 50, 40, 0.0, 0.16, 0.7}, 10},
        {"Pedestal!Mescla", "MIXTURE", "RICH", "LEAN", pl::kMixtureSet,
         {kRedKnob, kRedKnob, 0.6, 50, 40, 0.0, 0.16, 0.7}, 24},
    };
    for (const Lever& l : levers) quadrant_lever(p, panel, l);

    // Flap lever, gear lever, cowl flap lever.
    const Placed flaps = panel.gauge(kPedestal, "Pedestal!Flaps");
    flap_lever_slot(p, flaps);
    flap_handle_up(c, flaps);
    const Placed gear = panel.gauge(kPedestal, "Pedestal!GearPos");
    gear_lever_slot(p, gear);
    gear_knob_up(c, gear);
    p.legend("GEAR", gear.x + gear.w / 2, gear.y - 4, 10.5, Align::kCentre, kPanelLegend);
    cowl_flap_lever(p, panel.gauge(kPedestal, "Pedestal!CowlFlap"));

    // The trim wheels.
    const Placed elevator = panel.gauge(kPedestal, "Pedestal!TrimVmove");
    elevator_wheel_well(p, elevator);
    legend_lines(p, "ELEV\nTRIM", elevator.x + elevator.w / 2, elevator.y - 40, 10.5);
    const Placed rudder = panel.gauge(kPedestal, "Pedestal!TrimHmove");
    rudder_wheel_well(p, rudder);
    p.legend("RUDDER TRIM", rudder.x + rudder.w / 2, rudder.y - 16, 10.5, Align::kCentre, kPanelLegend);

    // Speeds for the flaps and gear, under their levers.
    const Placed cowl = panel.gauge(kPedestal, "Pedestal!CowlFlap");
    const double below = std::max(gear.y + gear.h, cowl.y + cowl.h) + 40;
    p.placard({flaps.x - 20, below, cowl.x + cowl.w - flaps.x + 60, 64},
              "FLAPS  10\u00B0  125 MPH MAX\n20\u00B0 - 30\u00B0  110 MPH MAX\nGEAR  EXTEND 150 MPH  RETRACT 125 MPH",
              10.5);
    p.placard({w / 2 - 160, h - 60, 320, 36}, "CHECK FRICTION LOCK BEFORE TAKE-OFF", 10);
    p.flood({w / 2, h * 0.3, w * 0.7, h * 0.5, 0.7});
    p.flood({w / 2, h * 0.8, w * 0.7, h * 0.4, 0.5});
}

}  // namespace demo
