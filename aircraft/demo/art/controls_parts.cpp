/*
 * Paints the fixed artwork that each cockpit control's see-through well lies over: lever slots cut
 * in crackle-paint plates, the flap and trim scales, the compass housing and its post, the fuel
 * selector's dial and the column's boot. Every function takes the gauge's placement and turns the
 * module's own layout numbers into window pixels through its rect, at and scale factors, so moving
 * a control in its layout moves its painting with it. Plates are drawn on the day canvas, shadow
 * first and face second, and the legends and scale lines go through the painting's lit helpers.
 */
#include "aircraft/demo/art/controls_parts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "aircraft/demo/art/parts.h"
#include "framework/numbers/simulator.h"
#include "modules/compasspanel/layout.h"
#include "modules/controls/layout.h"
#include "modules/shared/trim_wheel/trim_wheel.h"
#include "modules/shared/whiskey_compass/whiskey_compass.h"

namespace demo {
namespace {

using art::Align;
using art::Rect;
namespace cl = controls::layout;
namespace wc = whiskey_compass;

// A plate of black crackle paint that a lever's slot is cut through.
constexpr art::FaceStyle kSlotPlate{{40, 40, 43}, {30, 30, 32}, 6.0, 1.6, 0.20, 0.55, 0.05, 1.0};

// The middle of a click spot.
art::Point centre_of(const MOUSE_BOX& b) { return {b.x + b.width / 2.0, b.y + b.height / 2.0}; }

}  // namespace

// The plate is 44 wide, 22 either side of the knob, and reaches 18 past each end of the slot; the
// 14-wide slot's corner radius of 7 scaled units makes its ends fully round.
void gear_lever_slot(Painting& p, const Placed& g) {
    art::Canvas& c = p.day();
    // The plate the slot is cut in, the width of the knob.
    const Rect plate = g.rect(cl::kGearKnobX - 22, cl::kGearSlotTop - 18, 44, cl::kGearSlotBottom - cl::kGearSlotTop + 36);
    // The shadow has to be drawn before the plate so that the plate covers all but its offset
    // edge.
    art::box_shadow(c.cr(), plate, 6, 2, 4, 0.5);
    art::panel_face(c, plate, kSlotPlate);
    slot(c, g.rect(cl::kGearKnobX - 7, cl::kGearSlotTop, 14, cl::kGearSlotBottom - cl::kGearSlotTop), 7 * g.sx);
    // UP and DOWN beside the slot's ends, where the knob stops.
    const double x = g.x + g.w + 2;
    // Each legend is lined up with the knob's stop, mapped through the placement, and sits 4
    // pixels lower to centre the text's height on it.
    p.legend("UP", x, g.at(0, cl::kGearKnobUpY).y + 4, 10.5, Align::kLeft, kPanelLegend);
    p.legend("DN", x, g.at(0, cl::kGearKnobDownY).y + 4, 10.5, Align::kLeft, kPanelLegend);
}

void flap_lever_slot(Painting& p, const Placed& g) {
    art::Canvas& c = p.day();
    // The slot runs through the middle of the handle, from the centre of the first detent's handle
    // to the centre of the last; index 3 assumes the layout gives at least four handle positions.
    const double cx = (cl::kFlapHandleLeft + cl::kFlapHandleRight) / 2;
    const double first = cl::kFlapHandleTop[0] + cl::kFlapHandleHeight / 2;
    const double last = cl::kFlapHandleTop[3] + cl::kFlapHandleHeight / 2;
    // The lever's plate and its slot, with a notch at each detent.
    const Rect plate = g.rect(cl::kFlapHandleLeft + 4, first - 24, cl::kFlapHandleRight - cl::kFlapHandleLeft - 8,
                              last - first + 48);
    art::box_shadow(c.cr(), plate, 6, 2, 4, 0.5);
    art::panel_face(c, plate, kSlotPlate);
    slot(c, g.rect(cx - 5, first - 6, 10, last - first + 12), 5 * g.sx);
    for (double top : cl::kFlapHandleTop) {
        const double y = top + cl::kFlapHandleHeight / 2;
        // Each notch is a short 8-wide cut to the left of the slot, centred on that detent's
        // handle.
        slot(c, g.rect(cx - 12, y - 2.5, 8, 5), 2);
    }
    // The flap scale: a line down the marker's travel with a mark at each
    // setting, the settings' names left of it.
    const double mx = cl::kFlapMarkerRest.x + cl::kFlapMarkerSize.width / 2.0;
    const double my = cl::kFlapMarkerRest.y + cl::kFlapMarkerSize.height / 2.0;
    // The marker's full travel in module units is the scale factor times the lever's full range,
    // so the marks below split the same travel that the marker moves along.
    const double travel = cl::kFlapMarkerScale * sim::kLeverFull;
    const art::Point top = g.at(mx - 7, my), bottom = g.at(mx - 7, my + travel);
    lit_line(p, top.x, top.y, bottom.x, bottom.y, 1.6);
    const char* const names[] = {"UP", "10", "20", "30"};
    for (int i = 0; i < 4; ++i) {
        // The four marks are a third of the travel apart: i = 0 lands at the marker's rest (UP)
        // and i = 3 at the full travel (30).
        const art::Point a = g.at(mx - 7, my + travel * i / 3), b = g.at(mx + 6, my + travel * i / 3);
        lit_line(p, a.x - 0.8, a.y, b.x, b.y, 1.6);
        p.legend(names[i], a.x - 3, a.y + 3.5, 9, Align::kRight, kPanelLegend);
    }
    // The plate's top edge already includes the 24-unit margin above the first detent, so FLAPS
    // clears the plate by 6 pixels.
    p.legend("FLAPS", g.x + g.w / 2, plate.y - 6, 10.5, Align::kCentre, kPanelLegend);
}

void cowl_flap_slot(Painting& p, const Placed& g) {
    namespace cp = compasspanel::layout;
    art::Canvas& c = p.day();
    const double cx = (cp::kCowlKnobLeft + cp::kCowlKnobRight) / 2;
    // The plate is 34 wide and extends 26 above the top stop and 26 below the bottom stop.
    const Rect plate = g.rect(cx - 17, cp::kCowlKnobTopY - 26, 34, cp::kCowlKnobBottomY - cp::kCowlKnobTopY + 52);
    art::box_shadow(c.cr(), plate, 6, 2, 4, 0.5);
    art::panel_face(c, plate, kSlotPlate);
    slot(c, g.rect(cx - 6, cp::kCowlKnobTopY - 6, 12, cp::kCowlKnobBottomY - cp::kCowlKnobTopY + 12), 6 * g.sx);
    // OPEN, half and CLOSED left of the slot, where the knob stops.
    const double x = plate.x - 3;
    p.legend("OPEN", x, g.at(0, cp::kCowlKnobTopY).y + 3, 8, Align::kRight, kPanelLegend);
    p.legend("CLOSED", x, g.at(0, cp::kCowlKnobBottomY).y + 3, 8, Align::kRight, kPanelLegend);
    // The half-open mark is a short lit tick outside the plate's left edge at the lever's pivot
    // height.
    const art::Point half = g.at(cx - 17, cp::kCowlPivotY);
    lit_line(p, half.x - 8, half.y, half.x - 1, half.y, 1.4);
    legend_lines(p, "COWL\nFLAPS", g.x + g.w / 2, plate.y - 20, 9.5);
}

void compass_post(Painting& p, const Placed& g, double glareshield_top) {
    cairo_t* cr = p.day().cr();
    art::Saved saved(cr);
    // The foot lies at least 26 below the glareshield's top and at least 6 below the compass; with
    // the glareshield at 96 and the compass's bottom at 100, the foot is max(122, 106) = 122.
    const double px = g.x + g.w / 2, foot = std::max(glareshield_top + 26, g.y + g.h + 6);
    art::box_shadow(cr, {px - 16, foot - 8, 32, 14}, 5, 2, 5, 0.6);
    // The horizontal gradient across the 24-wide post, dark at both edges and lighter a third of
    // the way in, gives it a rounded look.
    art::Pattern post = art::linear_pattern(px - 12, 0, px + 12, 0);
    art::stop(post.get(), 0, {30, 30, 32});
    art::stop(post.get(), 0.35, {70, 70, 74});
    art::stop(post.get(), 1, {20, 20, 22});
    cairo_set_source(cr, post.get());
    // The post starts 10 pixels inside the compass's bottom edge so no gap shows between them, and
    // runs down to the foot.
    cairo_rectangle(cr, px - 12, g.y + g.h - 10, 24, foot - (g.y + g.h - 10));
    cairo_fill(cr);
    // A wider rounded base, 40 across, is drawn last so that it covers the post's lower end.
    art::rounded_rect_path(cr, {px - 20, foot - 6, 40, 10}, 4);
    art::set_source(cr, {34, 34, 36});
    cairo_fill(cr);
}

void compass_on_bracket(Painting& p, const Placed& g, double glareshield_top) {
    art::Canvas& c = p.day();
    cairo_t* cr = c.cr();
    const double w = g.w, h = g.h;
    // The post goes first so that the compass's shadow and case are drawn over its top.
    compass_post(p, g, glareshield_top);
    art::box_shadow(cr, g.box(), 10 * g.sx, 4, 8, 0.7);
    InFace face(c, g);
    // After InFace, drawing is in the face's own units, so the placed size is divided back by the
    // placement's scale to give the case's extent.
    const double fw = w / g.sx, fh = h / g.sy;
    // The black moulded case, rounded at the top.
    art::panel_face(c, {2, 2, fw - 4, fh - 4}, {{46, 46, 48}, {28, 28, 30}, 14.0, 2.0, 0.24, 0.6, 0.02, 1.0});
    // The correction card over the opening.
    const Rect card{27, 9, 64, 26};
    art::set_source(cr, {232, 230, 220});
    cairo_rectangle(cr, card.x, card.y, card.w, card.h);
    cairo_fill(cr);
    const art::LabelStyle print{{30, 30, 32}, "DejaVu Sans Condensed", false, 0.0, 0.0};
    const char* const rows[4] = {"FOR  N  30  60  E 120 150", "STR  0  30  60 89 121 151",
                                 "FOR  S 210 240  W 300 330", "STR 181 211 242 271 301 329"};
    for (int i = 0; i < 4; ++i)
        art::engraved_label(c, rows[i], card.x + card.w / 2, card.y + 6.2 + i * 5.9, 4.2, Align::kCentre, print);
    // The opening the card shows through (the card covers it), sunk in a frame.
    const Rect opening{wc::kCardPosition.x, wc::kCardPosition.y, wc::kWindowSize.width, wc::kWindowSize.height};
    // A negative inset grows the opening by 3 on every side, so the recessed frame surrounds the
    // window rather than covering it.
    art::recessed_window(c, art::inset(opening, -3), {{10, 10, 11}, {84, 84, 88}, 3.0, 2.5, 4.0, 0.6, 0.0});
    // The compensator plate between its two screws.
    const Rect comp{34, 80, 50, 15};
    art::panel_face(c, comp, {{150, 150, 146}, {112, 112, 108}, 1.5, 1.0, 0.35, 0.5, 0.0, 1.0});
    const art::LabelStyle ink{{26, 26, 28}, "DejaVu Sans Condensed", true, 0.0, 0.0};
    art::engraved_label(c, "N-S", comp.x + 12, comp.y + 9.5, 5.5, Align::kCentre, ink);
    art::engraved_label(c, "E-W", comp.x + comp.w - 12, comp.y + 9.5, 5.5, Align::kCentre, ink);
    // The two screws sit 7 units outside the plate's ends at half its height; the different angles
    // keep their slots from lining up.
    art::screw(c, comp.x - 7, comp.y + comp.h / 2, 4, 20, art::kBlackScrew);
    art::screw(c, comp.x + comp.w + 7, comp.y + comp.h / 2, 4, -35, art::kBlackScrew);
}

void column_bushing(Painting& p, const Placed& spot) {
    art::Canvas& c = p.day();
    const art::Point m = spot.centre();
    // The ring is larger than the spot: a 40 by 30 spot gives r = 0.62 × 40 = 24.8.
    const double r = std::max(spot.w, spot.h) * 0.62;
    art::drop_shadow(c.cr(), m.x, m.y, r, 4, 0.6);
    // A chrome ring round a black rubber boot, creased round the column.
    art::knob_plain(c, m.x, m.y, r, {art::kChrome, art::kChrome, 0.86, 60, 0, 0.3, 0.0, 0.0});
    // The boot fills 82 percent of the ring, and the dark hole drawn next covers the middle 34
    // percent, where the column passes through.
    art::knob_ribbed(c, m.x, m.y, r * 0.82, 3, {art::kBlackPlastic, art::kBlackPlastic, 0.55, 30, 25, 0.0, 0.0, 0.0});
    cairo_t* cr = c.cr();
    art::Saved saved(cr);
    art::circle_path(cr, m.x, m.y, r * 0.34);
    art::set_source(cr, {8, 8, 9});
    cairo_fill(cr);
}

void fuel_selector_dial(Painting& p, const Placed& g) {
    art::Canvas& c = p.day();
    const art::Point hub = g.at(cl::kFuelHubX, cl::kFuelHubY);
    // The dial reaches 14 module units past the handle's reach, scaled to pixels.
    const double r = (cl::kFuelHandleReach + 14) * g.sx;
    art::drop_shadow(c.cr(), hub.x, hub.y, r, 4, 0.6);
    art::dial_face(c, hub.x, hub.y, r, {{36, 36, 38}, {26, 26, 28}, 0.03});
    art::round_bezel(c, hub.x, hub.y, r, art::kChromeBezel);
    // Each position's name beyond the handle's point, with an arrow to it.
    struct Position {
        MOUSE_BOX spot;
        const char* name;
        art::Rgb ink;
    };
    const Position positions[] = {{cl::kFuelSpotLeft, "LEFT", {236, 236, 230}},
                                  {cl::kFuelSpotRight, "RIGHT", {236, 236, 230}},
                                  {cl::kFuelSpotDown, "OFF", {222, 60, 48}}};
    for (const Position& pos : positions) {
        const art::Point t = centre_of(pos.spot);
        // The direction of each position is taken in unscaled module coordinates, from the hub to
        // the centre of that position's click spot, so the label follows wherever the layout puts
        // the spot.
        const double angle = art::angle_of(t.x - cl::kFuelHubX, t.y - cl::kFuelHubY);
        // The arrow's base sits 8 units past the handle's reach and the name 34 units past it,
        // both along that direction and scaled.
        const art::Point tip = art::at_angle(hub.x, hub.y, (cl::kFuelHandleReach + 8) * g.sx, angle);
        const art::Point name = art::at_angle(hub.x, hub.y, (cl::kFuelHandleReach + 34) * g.sx, angle);
        art::LabelStyle style = kPanelLegend;
        // Each position gets its own copy of the legend style with only the ink changed; OFF is
        // printed in red.
        style.ink = pos.ink;
        p.lit([&](art::Canvas& cv, const art::LabelStyle& s) {
            cairo_t* cr = cv.cr();
            art::Saved saved(cr);
            art::set_source(cr, s.ink);
            // A wedge pointing at the hub.
            const art::Point a = art::at_angle(hub.x, hub.y, (cl::kFuelHandleReach + 2) * g.sx, angle);
            // The base corners lie 5 pixels either side of the tip point, at right angles to the
            // direction, so the wedge is 10 pixels wide.
            const art::Point b = art::at_angle(tip.x, tip.y, 5, angle + 90);
            const art::Point d = art::at_angle(tip.x, tip.y, 5, angle - 90);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            cairo_line_to(cr, d.x, d.y);
            cairo_close_path(cr);
            cairo_fill(cr);
            art::engraved_label(cv, pos.name, name.x, name.y + 5, 13, Align::kCentre, s);
        },
              style);
    }
    // FUEL sits 34 scaled units above the hub.
    p.legend("FUEL", hub.x, hub.y - 34 * g.sy, 11, Align::kCentre, kPanelLegend);
}

void elevator_wheel_well(Painting& p, const Placed& g) {
    art::Canvas& c = p.day();
    // The opening is the wheel's rim span widened by 5 on each side and runs the wheel's length
    // less 4 at each end.
    const Rect opening = g.rect(trim_wheel::kRimFrom - 5, 4, trim_wheel::kRimTo - trim_wheel::kRimFrom + 10,
                                trim_wheel::kLength - 8);
    art::box_shadow(c.cr(), art::inset(opening, -8), 8, 2, 4, 0.5);
    // Shadow and plate use the opening grown by 8, so the crackle plate shows as an 8-unit border
    // round the slot.
    art::panel_face(c, art::inset(opening, -8), kSlotPlate);
    slot(c, opening, 6);
    p.legend("NOSE UP", opening.x + opening.w / 2, opening.y - 14, 9, Align::kCentre, kPanelLegend);
    p.legend("NOSE DN", opening.x + opening.w / 2, opening.y + opening.h + 22, 9, Align::kCentre, kPanelLegend);
}

void rudder_wheel_well(Painting& p, const Placed& g) {
    art::Canvas& c = p.day();
    // Same opening as the elevator well with the axes swapped, since this wheel lies on its side.
    const Rect opening = g.rect(4, trim_wheel::kRimFrom - 5, trim_wheel::kLength - 8,
                                trim_wheel::kRimTo - trim_wheel::kRimFrom + 10);
    art::box_shadow(c.cr(), art::inset(opening, -8), 8, 2, 4, 0.5);
    art::panel_face(c, art::inset(opening, -8), kSlotPlate);
    slot(c, opening, 6);
    // L and R sit 16 pixels beyond the opening's left and right ends, at its middle height.
    const double y = opening.y + opening.h / 2 + 4;
    p.legend("L", opening.x - 16, y, 11, Align::kCentre, kPanelLegend);
    p.legend("R", opening.x + opening.w + 16, y, 11, Align::kCentre, kPanelLegend);
}

void elevator_trim_legends(Painting& p, const Placed& g) {
    art::Canvas& c = p.day();
    art::box_shadow(c.cr(), g.box(), 3, 2, 4, 0.55);
    // The take-off mark: where the pointer rests at neutral trim.
    const double neutral = cl::kElevatorPointerRest.y + cl::kElevatorPointerSize.height / 2.0;
    // The mark starts at the scale's right edge, at the height of the pointer's centre when it
    // rests.
    const art::Point m = g.at(cl::kElevatorScaleSize.width, neutral);
    lit_line(p, m.x + 2, m.y, m.x + 10, m.y, 1.6);
    p.legend("T.O.", m.x + 13, m.y + 3.5, 9, Align::kLeft, kPanelLegend);
    p.legend("TRIM", g.x + g.w / 2, g.y - 8, 9.5, Align::kCentre, kPanelLegend);
}

void rudder_trim_scale(Painting& p, const Placed& g) {
    // Marks every tenth of the trim's travel along the strip, longer at
    // the ends and in the middle; the pointer slides along them.
    const double mid = cl::kRudderPointerRest.x + cl::kRudderPointerSize.width / 2.0;
    // The marks span 0.45 of the pointer's scale either side of the pointer's resting centre.
    const double end = 0.45 * cl::kRudderPointerScale;
    art::Canvas& c = p.day();
    {
        cairo_t* cr = c.cr();
        art::Saved saved(cr);
        art::rounded_rect_path(cr, art::inset(g.box(), -3), 3);
        art::set_source(cr, {26, 26, 28});
        cairo_fill(cr);
    }
    // Eleven marks from i = -5 to 5, each end/5 apart; only the two ends and the middle are long.
    for (int i = -5; i <= 5; ++i) {
        const double fx = mid + end * i / 5;
        const bool major = i == 0 || i == 5 || i == -5;
        // Every mark starts at the scale's bottom edge; long marks reach its top, short ones stop
        // 3.5 units short of it.
        const art::Point a = g.at(fx, cl::kRudderScaleSize.height), b = g.at(fx, major ? 0 : 3.5);
        lit_line(p, a.x, a.y, b.x, b.y, major ? 1.8 : 1.1);
    }
    const double y = g.y + g.h + 14;
    // The L and R legends sit under the outermost marks.
    p.legend("L", g.at(mid - end, 0).x, y, 10, Align::kCentre, kPanelLegend);
    p.legend("R", g.at(mid + end, 0).x, y, 10, Align::kCentre, kPanelLegend);
    p.legend("RUDDER TRIM", g.x + g.w / 2, g.y - 8, 9.5, Align::kCentre, kPanelLegend);
}

}  // namespace demo
