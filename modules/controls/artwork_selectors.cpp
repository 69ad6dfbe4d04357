// The selectors' artwork: the fuel selector handle in its three positions,
// the magneto/start lock and its key at five angles, the GPS window button
// and the see-through window toggle spots.
//
// Laid out by layout.h:
//   fuel handle    200x154, turning on its hub at (100,78); it points at the
//                  middle of the click spot that selects each position:
//                  down (OFF), upper left (LEFT) and upper right (RIGHT)
//   key            47x58 at (17,37) on the 81x95 lock face, turning about the
//                  lock's centre at (23.5,27) of its picture: OFF, R, L, BOTH
//                  and START clockwise from the left
//   GPS button     19x19, a push button with a satellite dish on its cap
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/controls/artwork_parts.h"
#include "modules/controls/artwork_shapes.h"
#include "modules/controls/layout.h"

namespace {

using art::Align;
using art::Canvas;
using art::Shade;
using namespace controls::layout;

// ---------------------------------------------------------------------------
// Fuel selector

// Fuel red, as fuel controls are marked.
constexpr art::Material kFuelRed{{168, 30, 26}, 0.60, 0.55, 0.40, 20, 0.0};
constexpr double kHandleWidth = 13;  // half width of the bar at the hub
constexpr double kHandleBevel = 4.5;

// The middle of a click spot.
art::Point centre_of(const MOUSE_BOX& box) { return {box.x + box.width / 2.0, box.y + box.height / 2.0}; }

void draw_fuel_handle(Canvas& canvas, const MOUSE_BOX& towards) {
    const double cx = kFuelHubX, cy = kFuelHubY;
    const art::Point target = centre_of(towards);
    const double angle = art::angle_of(target.x - cx, target.y - cy);
    const double ux = std::sin(art::radians(angle)), uy = -std::cos(art::radians(angle));
    const double taper = kFuelHandleReach * 0.55;  // where the bar starts narrowing to its point
    // Inside the bar: its sides, a point ahead and a round end behind.
    const auto inside = [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double along = dx * ux + dy * uy, across = dx * uy - dy * ux;
        const double tail_centre = -(kFuelHandleTail - kHandleWidth);
        if (along < tail_centre) return kHandleWidth - std::hypot(across, along - tail_centre);
        double half = kHandleWidth;
        if (along > taper) half = kHandleWidth * (kFuelHandleReach - along) / (kFuelHandleReach - taper);
        return std::min(half - std::abs(across), (kFuelHandleReach - along) * 0.6);
    };
    const double reach = kFuelHandleReach + 2;
    cairo_t* cr = canvas.cr();
    {
        // The bar's shadow on the panel.
        art::Saved saved(cr);
        cairo_new_path(cr);
        const double step = 1.5;
        for (double y = cy - reach; y <= cy + reach; y += step) {
            for (double x = cx - reach; x <= cx + reach; x += step) {
                if (inside(x, y) >= 0) cairo_rectangle(cr, x, y, step, step);
            }
        }
        cairo_path_t* shape = cairo_copy_path(cr);
        cairo_new_path(cr);
        art::soft_shadow(cr, shape, 3, 5, 5, 0.5);
        cairo_path_destroy(shape);
    }
    // The bar is a low ridge along its length.
    const auto ridge = [&](double x, double y) {
        const double across = (x - cx) * uy - (y - cy) * ux;
        const double t = std::clamp(across / kHandleWidth, -1.0, 1.0) * 0.35;
        return art::Vec3{t * uy, -t * ux, 1};
    };
    controls::moulded_part(canvas, {cx - reach, cy - reach, 2 * reach, 2 * reach}, inside, kHandleBevel, kFuelRed,
                           ridge);
    // A white line along the pointing half, from the hub to near the point.
    {
        art::Saved saved(cr);
        art::set_source(cr, {240, 238, 230});
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx + ux * (kFuelHubRadius + 3), cy + uy * (kFuelHubRadius + 3));
        cairo_line_to(cr, cx + ux * (kFuelHandleReach - 12), cy + uy * (kFuelHandleReach - 12));
        cairo_stroke(cr);
    }
    // The hub over the bar, held by a screw in its middle.
    art::knob_plain(canvas, cx, cy, kFuelHubRadius, art::kAluminiumKnob);
    art::screw(canvas, cx, cy, 5.5, angle + 20);
}

void draw_fuel_down(Canvas& canvas) { draw_fuel_handle(canvas, kFuelSpotDown); }
void draw_fuel_left(Canvas& canvas) { draw_fuel_handle(canvas, kFuelSpotLeft); }
void draw_fuel_right(Canvas& canvas) { draw_fuel_handle(canvas, kFuelSpotRight); }

// ---------------------------------------------------------------------------
// Magneto/start key

constexpr double kLockX = kKeyPosition.x + kKeyPivotX;
constexpr double kLockY = kKeyPosition.y + kKeyPivotY;
constexpr double kLockRing = 15;      // the chrome ring round the cylinder
constexpr double kCylinder = 10.5;    // the cylinder's face
constexpr double kLabelRadius = 24;
constexpr double kLabelSize = 6.5;
constexpr const char* kKeyNames[sim::kMagnetoPositions] = {"OFF", "R", "L", "BOTH", "START"};
constexpr art::LabelStyle kLockLegend = art::kEngravedSmall;

// The key's head: black rubber over its bow, lying across the lock, its
// broad end (with the ring hole) the end that points.
constexpr double kBowReach = 23;      // the broad end's reach from the pivot
constexpr double kBowBack = 13;       // the narrow end's, the other way
constexpr double kBowHalfWidth = 8.5; // at the broad end
constexpr double kBowNeck = 5.5;      // at the narrow end

void draw_lock_face(Canvas& canvas) {
    const double w = kKeyLockSize.width, h = kKeyLockSize.height;
    art::panel_face(canvas, {0, 0, w, h}, {{40, 40, 42}, {30, 30, 32}, 5.0, 1.2, 0.20, 0.55, 0.03, 1.0});
    art::engraved_label(canvas, "MAGNETOS", w / 2, 13, 7.5, Align::kCentre, kLockLegend);
    for (uint32_t i = 0; i < sim::kMagnetoPositions; ++i) {
        const double a = kKeyAngles[i];
        art::engraved_tick(canvas, kLockX, kLockY, kLockRing + 3, kLockRing + 7, a, 1.3, kLockLegend);
        // Each name just clear of its tick: further out where it lies across the radius.
        const double half = art::label_width(canvas, kKeyNames[i], kLabelSize, kLockLegend) / 2;
        const double reach = kLabelRadius + half * std::abs(std::sin(art::radians(a))) +
                             kLabelSize * 0.36 * std::abs(std::cos(art::radians(a)));
        art::Point p = art::at_angle(kLockX, kLockY, reach, a);
        p.x = std::clamp(p.x, half + 3, w - half - 3);  // kept on the plate
        art::engraved_label(canvas, kKeyNames[i], p.x, p.y + kLabelSize * 0.36, kLabelSize, Align::kCentre,
                            kLockLegend);
    }
    // The lock: a chrome ring round the cylinder, its keyway under the key.
    art::drop_shadow(canvas.cr(), kLockX, kLockY, kLockRing, 2, 0.5);
    art::shade_pixels(canvas.cr(), {kLockX - kLockRing - 1, kLockY - kLockRing - 1, 2 * kLockRing + 2, 2 * kLockRing + 2},
                      [&](double x, double y) {
                          const double dx = x - kLockX, dy = y - kLockY, d = std::hypot(dx, dy);
                          const double angle = art::angle_of(dx, dy);
                          if (d > kLockRing) return Shade{};
                          if (d > kCylinder) {
                              const double t = (d - kCylinder) / (kLockRing - kCylinder);
                              return art::lit(art::kChrome, art::tilted_normal(angle, -40 + 95 * t));
                          }
                          return art::lit(art::kAluminium, art::tilted_normal(angle, 6));
                      });
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::set_source(cr, {18, 18, 19});
    cairo_rectangle(cr, kLockX - 1.3, kLockY - kCylinder * 0.75, 2.6, kCylinder * 1.5);
    cairo_fill(cr);
}

void draw_key(Canvas& canvas, int position) {
    const double cx = kKeyPivotX, cy = kKeyPivotY, angle = kKeyAngles[position];
    const double ux = std::sin(art::radians(angle)), uy = -std::cos(art::radians(angle));
    // The head: a tapering bar, rounded at both ends, with a ring hole near
    // its broad end.
    const auto head = [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double along = dx * ux + dy * uy, across = dx * uy - dy * ux;
        const double front = kBowReach - kBowHalfWidth, back = -(kBowBack - kBowNeck);
        const double t = std::clamp((along - back) / (front - back), 0.0, 1.0);
        const double half = kBowNeck + (kBowHalfWidth - kBowNeck) * t;
        const double centre = std::clamp(along, back, front);
        const double body = half - std::hypot(across, along - centre);
        const double hole = std::hypot(across, along - front) - 2.6;
        return std::min(body, hole);
    };
    const double reach = kBowReach + 2;
    const art::Rect box{cx - reach, cy - reach, 2 * reach, 2 * reach};
    cairo_t* cr = canvas.cr();
    {
        art::Saved saved(cr);
        const double mid = (kBowReach - kBowBack) / 2;
        art::drop_shadow(cr, cx + ux * mid, cy + uy * mid, kBowReach * 0.45, 3, 0.5);
    }
    // A ridge along the head catches the light.
    const auto ridge = [&](double x, double y) {
        const double across = (x - cx) * uy - (y - cy) * ux;
        const double t = std::clamp(across / kBowHalfWidth, -1.0, 1.0) * 0.45;
        return art::Vec3{t * uy, -t * ux, 1};
    };
    controls::moulded_part(canvas, box, head, 3.0, art::kBlackPlastic, ridge);
}

template <int Position>
void draw_key_at(Canvas& canvas) {
    draw_key(canvas, Position);
}

// ---------------------------------------------------------------------------
// The GPS button: a black push button with a grey satellite dish.

void draw_gps_button(Canvas& canvas) {
    const double w = kSmallToggleSize.width, h = kSmallToggleSize.height;
    art::ButtonStyle style = art::kBlackButton;
    style.cap = {{26, 26, 28}, 0.70, 0.45, 0.12, 14, 0.0};
    art::push_button(canvas, {0, 0, w, h}, false, "", 6, style);
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::set_source(cr, {184, 186, 188});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dish's bowl, open to the upper right, its feed standing out of it.
    const double bx = w * 0.45, by = h * 0.55;
    cairo_new_path(cr);
    cairo_arc(cr, bx, by, 4.4, art::radians(45), art::radians(225));
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + 3.4, by - 3.4);
    cairo_stroke(cr);
    cairo_arc(cr, bx + 3.8, by - 3.8, 1.0, 0, 2 * art::kPi);
    cairo_fill(cr);
    // Its mast and foot.
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, bx - 1.5, by + 1.5);
    cairo_line_to(cr, bx - 2.5, h * 0.80);
    cairo_move_to(cr, bx - 5.0, h * 0.80);
    cairo_line_to(cr, bx, h * 0.80);
    cairo_stroke(cr);
}

void draw_nothing(Canvas&) {}

using namespace controls;
static_assert(declared_as(kBmpFuelSelectorWell, kFuelSelectorSize) && declared_as(kBmpFuelHandleDown, kFuelSelectorSize) &&
              declared_as(kBmpFuelHandleLeft, kFuelSelectorSize) && declared_as(kBmpFuelHandleRight, kFuelSelectorSize));
static_assert(declared_as(kBmpKeyLock, kKeyLockSize));
static_assert(declared_as(kBmpKeyOff, kKeySize) && declared_as(kBmpKeyStart, kKeySize));
static_assert(declared_as(kBmpToggleSpot, kToggleSpotSize) && declared_as(kBmpToggleDownSpot, kSmallToggleSize) &&
              declared_as(kBmpGpsButton, kSmallToggleSize));
// The handle's point stays inside the picture whichever way it points.
static_assert(kFuelHubY + kFuelHandleReach < kFuelSelectorSize.height && kFuelHubY - kFuelHandleReach > 0);

constexpr art::Drawing kDrawings[] = {
    {kBmpFuelSelectorWell, draw_nothing},
    {kBmpFuelHandleDown, draw_fuel_down},
    {kBmpFuelHandleLeft, draw_fuel_left},
    {kBmpFuelHandleRight, draw_fuel_right},
    {kBmpToggleSpot, draw_nothing},
    {kBmpToggleDownSpot, draw_nothing},
    {kBmpGpsButton, draw_gps_button},
    {kBmpKeyLock, draw_lock_face},
    {kBmpKeyOff, draw_key_at<sim::kMagnetoOff>},
    {kBmpKeyRight, draw_key_at<sim::kMagnetoRight>},
    {kBmpKeyLeft, draw_key_at<sim::kMagnetoLeft>},
    {kBmpKeyBoth, draw_key_at<sim::kMagnetoBoth>},
    {kBmpKeyStart, draw_key_at<sim::kMagnetoStart>},
};

}  // namespace

std::vector<art::Drawing> controls::selector_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
