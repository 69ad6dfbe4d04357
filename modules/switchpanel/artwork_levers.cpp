// The engine controls' artwork: the throttle, propeller and mixture push-pull
// controls and the primer.
//
// The controls are seen from the pilot's seat, a little from above: a knob
// pulled out towards the pilot shows lower on the panel, with more of its
// chrome shaft between it and the bushing. Each control's knob moves along
// its shaft's line on the screen, which is the line its slider moves along
// (layout.h): straight up for the throttle, up and to the left for the
// propeller and, more so, for the mixture, as the quadrant's perspective
// gives. The bushing and the shaft are one picture, the knob another:
//
//   bushing   on the shaft's line, beyond the knob's rear at full in, so that
//             it still shows over the knob pushed all the way in;
//   shaft     from the bushing to a point the knob covers wherever it stands:
//             inside the knob's outline both pulled out and pushed in;
//   knob      a short cylinder on the shaft's end: its top side and its
//             front face, in the shape and colour pilots know it by: the
//             throttle a smooth black knob, the propeller a black one with
//             a wavy rim (told apart by touch), the mixture a red one ribbed
//             round its edge, each with its name on its face.
//
// The primer is the same kind of control, pushed in or pulled out.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "art/draw.h"
#include "modules/switchpanel/artwork_parts.h"

namespace switchpanel {
namespace {

using art::Align;
using art::Canvas;
using art::Point;
using art::Rect;
using art::Shade;
using art::Vec3;

// The view: a round face square to the shaft shows squashed along the
// shaft's line, and a length along the shaft shows shortened.
constexpr double kSquash = 0.80;  // cosine of how far the pilot looks down on the controls
constexpr double kRise = 0.60;    // its sine

enum class Grip { kSmooth, kWavy, kRibbed, kKnurled };

struct KnobLook {
    double radius;       // the face's radius across the shaft
    double depth;        // the knob's length along the shaft, on the screen
    Grip grip;
    art::Material body;
    const char* name;    // on the face; null for none
    double name_size;
};

constexpr art::Material kRedKnob{{170, 26, 22}, 0.55, 0.60, 0.50, 22, 0.0};
constexpr art::Material kPropellerBlack{{34, 34, 38}, 0.55, 0.60, 0.50, 22, 0.0};
constexpr art::Material kThrottleBlack{{40, 40, 43}, 0.60, 0.70, 0.55, 16, 0.0};

constexpr KnobLook kThrottleKnob{26, 22, Grip::kSmooth, kThrottleBlack, "THROTTLE", 5.6};
constexpr KnobLook kPropellerKnob{26, 20, Grip::kWavy, kPropellerBlack, "PROP", 7.0};
constexpr KnobLook kMixtureKnob{25, 20, Grip::kRibbed, kRedKnob, "MIXTURE", 5.6};
constexpr KnobLook kPrimerKnob{12.5, 9, Grip::kKnurled, art::kAluminium, nullptr, 0};

constexpr double kShaftRadius = 3.4;
constexpr double kBushingRadius = 11;
constexpr double kPrimerBarrelRadius = 5.0;

// One control, in the pixels of its pictures: the shaft's line, and where
// the knob's face is pulled all the way out (lever position 0).
struct Control {
    Point face_out;   // the face's centre pulled out, in the bushing picture's pixels
    Point knob_at;    // where the knob's picture lies, pulled out
    Point travel;     // how the knob moves from pulled out to pushed in
    double gap;       // from the knob's rear pushed in to the bushing
    double shaft_end; // where the shaft stops, from the face pulled out along the shaft
    KnobLook knob;
};

double length(Point v) { return std::hypot(v.x, v.y); }
// Along the shaft towards the panel; straight up where the control has no travel.
Point along(const Control& c) {
    const double l = length(c.travel);
    return l > 0 ? Point{c.travel.x / l, c.travel.y / l} : Point{0, -1};
}
// Across the shaft, to the right.
Point across(Point u) { return {-u.y, u.x}; }

Point bushing_of(const Control& c) {
    const Point u = along(c);
    const double reach = c.knob.depth + length(c.travel) + c.gap;
    return {c.face_out.x + u.x * reach, c.face_out.y + u.y * reach};
}

// The knob's rim: its radius at `phi` (radians, clockwise from the top of
// the face) as a fraction of the full radius.
double rim(Grip grip, double phi) {
    switch (grip) {
        case Grip::kSmooth:
            return 1.0;
        case Grip::kWavy:
            return 0.93 + 0.07 * std::cos(8 * phi);
        case Grip::kRibbed: {
            // Flat-topped ribs with narrow grooves between them.
            const double c = std::cos(22 * phi);
            return 0.955 + 0.045 * std::clamp(c * 2.2, -1.0, 1.0);
        }
        case Grip::kKnurled:
            return 0.97 + 0.03 * std::cos(36 * phi);
    }
    return 1.0;
}

// The outward direction of the rim at `phi`, in the face's plane (radians).
double rim_normal(Grip grip, double phi) {
    const double h = 1e-3;
    const double slope = (rim(grip, phi + h) - rim(grip, phi - h)) / (2 * h) / rim(grip, phi);
    return phi - std::atan(slope);
}

// The face's plane on the screen. Faces and bushings are square to the
// panel, so their across-direction stays level on the screen whatever the
// shaft's slant; only their height shows shortened.
constexpr Vec3 kAcross{1, 0, 0};
constexpr Vec3 kFaceUp{0, -kSquash, kRise};
constexpr Vec3 kFaceFront{0, kRise, kSquash};

// The normal of a surface in the face's plane turned `tilt` (radians) from
// facing the pilot towards the direction `psi` (radians, clockwise from up).
Vec3 face_normal(double psi, double tilt) {
    const double s = std::sin(tilt), c = std::cos(tilt);
    const Vec3 out{kAcross.x * std::sin(psi) + kFaceUp.x * std::cos(psi),
                   kAcross.y * std::sin(psi) + kFaceUp.y * std::cos(psi),
                   kAcross.z * std::sin(psi) + kFaceUp.z * std::cos(psi)};
    return art::normalised(
        {kFaceFront.x * c + out.x * s, kFaceFront.y * c + out.y * s, kFaceFront.z * c + out.z * s});
}

// Draws the knob whose face centre is at `face`, its shaft's line along `u`.
void draw_knob(Canvas& canvas, Point face, Point u, const KnobLook& k) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double r = k.radius;
    // Whether the screen offset (dx, dy) from the face's centre lies on the face.
    const auto inside = [&](double dx, double dy) {
        const double fx = dx, fy = -dy / kSquash;
        return std::hypot(fx, fy) <= r * rim(k.grip, std::atan2(fx, fy));
    };
    const double bevel = std::max(1.5, r * 0.10);

    const double reach = r + k.depth + 2;
    const Rect box{face.x - reach, face.y - reach, 2 * reach, 2 * reach};
    art::shade_pixels(cr, box, [&](double x, double y) {
        const double dx = x - face.x, dy = y - face.y;
        if (inside(dx, dy)) {
            // The front face: nearly flat, rounding over at its rim.
            const double fx = dx, fy = -dy / kSquash;
            const double phi = std::atan2(fx, fy);
            const double edge = r * rim(k.grip, phi) - std::hypot(fx, fy);
            const double tilt = edge < bevel ? art::radians(70 * (1 - edge / bevel)) : art::radians(6) * (1 - edge / r);
            return art::lit(k.body, face_normal(rim_normal(k.grip, phi), tilt));
        }
        // The top side: the rim swept back along the shaft. The point lies on
        // it where, followed forward along the shaft, it meets the face.
        constexpr double kStep = 0.5;
        double t = kStep;
        while (t <= k.depth && !inside(dx - t * u.x, dy - t * u.y)) t += kStep;
        if (t > k.depth) return Shade{};
        double lo = t - kStep, hi = t;
        for (int i = 0; i < 12; ++i) {
            const double mid = (lo + hi) / 2;
            (inside(dx - mid * u.x, dy - mid * u.y) ? hi : lo) = mid;
        }
        const double fx = dx - hi * u.x, fy = -(dy - hi * u.y) / kSquash;
        const Shade s = art::lit(k.body, face_normal(rim_normal(k.grip, std::atan2(fx, fy)), art::kPi / 2));
        // The far end of the side falls into shade.
        return art::scaled(s, 1.0 - 0.25 * hi / k.depth);
    });

    if (k.name != nullptr) {
        // The name, printed across the face.
        art::Saved text(cr);
        cairo_translate(cr, face.x, face.y);
        cairo_scale(cr, 1, kSquash);
        art::engraved_label(canvas, k.name, 0, k.name_size * 0.36, k.name_size, Align::kCentre,
                            {{236, 236, 230}, "DejaVu Sans Condensed", true, 0.0, 0.0});
    }
}

// A chrome shaft of radius `radius` from `from` to `to`, lit as a cylinder.
void draw_shaft(Canvas& canvas, Point from, Point to, double radius, const art::Material& metal) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const Point d{to.x - from.x, to.y - from.y};
    const double l = length(d);
    const Point u{d.x / l, d.y / l}, v = across(u);
    const Rect box{std::min(from.x, to.x) - radius - 1, std::min(from.y, to.y) - radius - 1,
                   std::abs(d.x) + 2 * radius + 2, std::abs(d.y) + 2 * radius + 2};
    art::shade_pixels(cr, box, [&](double x, double y) {
        const double dx = x - from.x, dy = y - from.y;
        const double a = dx * u.x + dy * u.y, b = dx * v.x + dy * v.y;
        if (a < 0 || a > l || std::abs(b) > radius) return Shade{};
        const double q = b / radius, z = std::sqrt(std::max(0.0, 1 - q * q));
        // Round across its width, and tipped a little back towards the
        // panel where it faces the pilot, as the shaft runs away from him.
        return art::lit(metal, art::normalised({v.x * q - u.x * 0.25 * z, v.y * q - u.y * 0.25 * z, z}));
    });
}

// The bushing the shaft comes out of: a chrome collar on the panel, seen
// squashed like the knob's face, with a dark hole.
void draw_bushing(Canvas& canvas, Point at, double radius, double hole) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::shade_pixels(cr, {at.x - radius - 1, at.y - radius - 1, 2 * radius + 2, 2 * radius + 2},
                      [&](double x, double y) {
                          const double fx = x - at.x, fy = -(y - at.y) / kSquash;
                          const double d = std::hypot(fx, fy);
                          if (d > radius) return Shade{};
                          if (d < hole) return art::shade_of({12, 12, 13});
                          // A rounded collar: rising from the hole, rolling off at its rim.
                          const double t = (d - hole) / (radius - hole);
                          return art::lit(art::kChrome, face_normal(std::atan2(fx, fy), art::radians(-50 + 110 * t)));
                      });
}

// ---------------------------------------------------------------------------
// The three levers

Point point(PIXPOINT p) { return {px(p.x), px(p.y)}; }

constexpr Control control(const layout::Lever& lever, Point face_out, double gap, double shaft_end, KnobLook knob) {
    return {face_out, {px(lever.knob_rest.x), px(lever.knob_rest.y)},
            {layout::travel_x(lever), layout::travel_y(lever)}, gap, shaft_end, knob};
}

// Each knob's face pulled out, placed so that the bushing falls inside the
// lever's click area and the knob inside its picture at both ends of its travel.
constexpr Control kThrottle = control(layout::kThrottle, {32, 146}, 30, 36, kThrottleKnob);
constexpr Control kPropeller = control(layout::kPropeller, {53, 139}, 28, 28, kPropellerKnob);
constexpr Control kMixture = control(layout::kMixture, {95, 146}, 27, 31, kMixtureKnob);

void draw_bushing_and_shaft(Canvas& canvas, const Control& c) {
    const Point u = along(c);
    const Point bushing = bushing_of(c);
    const Point end{c.face_out.x + u.x * c.shaft_end, c.face_out.y + u.y * c.shaft_end};
    draw_bushing(canvas, bushing, kBushingRadius, kShaftRadius + 1.6);
    draw_shaft(canvas, bushing, end, kShaftRadius, art::kChrome);
}

void draw_knob_picture(Canvas& canvas, const Control& c) {
    draw_knob(canvas, {c.face_out.x - c.knob_at.x, c.face_out.y - c.knob_at.y}, along(c), c.knob);
}

void draw_throttle_shaft(Canvas& canvas) { draw_bushing_and_shaft(canvas, kThrottle); }
void draw_throttle_knob(Canvas& canvas) { draw_knob_picture(canvas, kThrottle); }
void draw_propeller_shaft(Canvas& canvas) { draw_bushing_and_shaft(canvas, kPropeller); }
void draw_propeller_knob(Canvas& canvas) { draw_knob_picture(canvas, kPropeller); }
void draw_mixture_shaft(Canvas& canvas) { draw_bushing_and_shaft(canvas, kMixture); }
void draw_mixture_knob(Canvas& canvas) { draw_knob_picture(canvas, kMixture); }

// ---------------------------------------------------------------------------
// The primer: its plunger in the middle of its click area, pulled out a
// little way on its barrel, and its name below.

constexpr PIXPOINT kPrimerBushing = box_centre(layout::kPrimerPlunger);
constexpr double kPrimerInGap = 4;   // knob's rear to the bushing, pushed in
constexpr double kPrimerPull = 13;   // how far it shows pulled out
constexpr double kPrimerLegendSize = 8;

void draw_primer(Canvas& canvas, bool out) {
    const Point u{0, -1};
    const Point bushing = point(kPrimerBushing);
    const double back = kPrimerKnob.depth + kPrimerInGap + (out ? kPrimerPull : 0);
    const Point face{bushing.x, bushing.y + back};
    draw_bushing(canvas, bushing, kPrimerKnob.radius * 0.85, kPrimerBarrelRadius + 1.2);
    if (out) draw_shaft(canvas, bushing, {face.x, face.y - kPrimerKnob.depth}, kPrimerBarrelRadius, art::kChrome);
    draw_knob(canvas, face, u, kPrimerKnob);
    const double legend_y = layout::kPrimerPlunger.y + layout::kPrimerPlunger.height + 4 + kPrimerLegendSize;
    art::engraved_label(canvas, "PRIMER", bushing.x, legend_y, kPrimerLegendSize, Align::kCentre, art::kEngravedSmall);
}

void draw_primer_in(Canvas& canvas) { draw_primer(canvas, false); }
void draw_primer_out(Canvas& canvas) { draw_primer(canvas, true); }

constexpr art::Drawing kDrawings[] = {
    {kBmpThrottleShaft, draw_throttle_shaft},
    {kBmpThrottleKnob, draw_throttle_knob},
    {kBmpPropellerShaft, draw_propeller_shaft},
    {kBmpPropellerKnob, draw_propeller_knob},
    {kBmpMixtureShaft, draw_mixture_shaft},
    {kBmpMixtureKnob, draw_mixture_knob},
    {kBmpPrimerBackground, plain_black},
    {kBmpPrimerIn, draw_primer_in},
    {kBmpPrimerOut, draw_primer_out},
};

}  // namespace

std::vector<art::Drawing> lever_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace switchpanel
