// The control yokes (windows 26 and 27): a ram's-horn yoke on a chrome
// column, seen from the pilot's seat, over a see-through window laid on the
// panel. The column leaves the panel at the bushing painted there (the
// panel's yoke spot) and comes towards the pilot to the yoke's hub, where
// the yoke's own spot lies; a click on either shows or hides the yoke.
// Both are placed from the configuration, so the column meets its bushing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
#include "framework/numbers/windows.h"

namespace demo {
namespace {

using art::Point;
using art::Rect;
using art::Shade;

// The yoke's moulding: dark grey plastic with a soft sheen; the grips'
// rubber a little darker and duller.
constexpr art::Material kYokePlastic{{52, 53, 56}, 0.55, 0.70, 0.55, 16, 0.0};
constexpr art::Material kGripRubber{{36, 36, 38}, 0.60, 0.65, 0.25, 8, 0.0};
constexpr art::Material kRed{{176, 34, 28}, 0.60, 0.60, 0.50, 20, 0.0};

// A round bar along a line of points, `radius[i]` thick at point i, lit as
// a cylinder; `grooves` rings per pixel of length (0 for none) darken it in
// bands, as on a grip.
void bar(art::Canvas& c, const std::vector<Point>& spine, const std::vector<double>& radius,
         const art::Material& material, double grooves = 0) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9, widest = 0;
    for (size_t i = 0; i < spine.size(); ++i) {
        left = std::min(left, spine[i].x);
        right = std::max(right, spine[i].x);
        top = std::min(top, spine[i].y);
        bottom = std::max(bottom, spine[i].y);
        widest = std::max(widest, radius[i]);
    }
    // Length along the spine at each point, for the grooves.
    std::vector<double> along(spine.size(), 0);
    for (size_t i = 1; i < spine.size(); ++i)
        along[i] = along[i - 1] + std::hypot(spine[i].x - spine[i - 1].x, spine[i].y - spine[i - 1].y);
    const Rect box{left - widest - 1, top - widest - 1, right - left + 2 * widest + 2, bottom - top + 2 * widest + 2};
    // Each span's box grown by its radius: a point outside it is not on that span.
    std::vector<Rect> reach(spine.size());
    for (size_t i = 0; i + 1 < spine.size(); ++i) {
        const double r = std::max(radius[i], radius[i + 1]);
        const double x0 = std::min(spine[i].x, spine[i + 1].x), y0 = std::min(spine[i].y, spine[i + 1].y);
        reach[i] = {x0 - r, y0 - r, std::abs(spine[i + 1].x - spine[i].x) + 2 * r,
                    std::abs(spine[i + 1].y - spine[i].y) + 2 * r};
    }
    art::shade_pixels(
        c.cr(), box,
        [&](double x, double y) -> Shade {
            double best = 1e18, best_r = 0, best_nx = 0, best_ny = 0, best_s = 0;
            for (size_t i = 0; i + 1 < spine.size(); ++i) {
                const Rect& near = reach[i];
                if (x < near.x || y < near.y || x > near.x + near.w || y > near.y + near.h) continue;
                const Point a = spine[i], b = spine[i + 1];
                const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
                const double t = l2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0) : 0;
                const double px = a.x + dx * t - x, py = a.y + dy * t - y;
                const double d2 = px * px + py * py;
                const double r = radius[i] + (radius[i + 1] - radius[i]) * t;
                if (d2 - r * r < best) {
                    best = d2 - r * r;
                    best_r = r;
                    const double l = std::sqrt(l2);
                    best_nx = l > 0 ? -dy / l : 0;
                    best_ny = l > 0 ? dx / l : 0;
                    best_s = along[i] + l * t;
                    // Which side of the spine the point lies on.
                    if ((x - (a.x + dx * t)) * best_nx + (y - (a.y + dy * t)) * best_ny < 0) {
                        best_nx = -best_nx;
                        best_ny = -best_ny;
                    }
                }
            }
            if (best >= 0) return {};
            const double d = std::sqrt(std::max(0.0, best + best_r * best_r));
            const double u = std::min(1.0, d / best_r);
            const art::Vec3 n = art::normalised({best_nx * u, best_ny * u, std::sqrt(1 - u * u)});
            Shade s = art::lit(material, n);
            if (grooves > 0) s = art::scaled(s, 0.78 + 0.22 * std::abs(std::sin(best_s * grooves * art::kPi)));
            return s;
        },
        3);
}

// A smooth curve through the points (each span a quadratic through the
// midpoints), sampled finely.
std::vector<Point> curve(const std::vector<Point>& knots, int steps = 12) {
    std::vector<Point> out{knots.front()};
    for (size_t i = 1; i + 1 < knots.size(); ++i) {
        const Point a = i == 1 ? knots[0] : Point{(knots[i - 1].x + knots[i].x) / 2, (knots[i - 1].y + knots[i].y) / 2};
        const Point b = knots[i];
        const Point e = i + 2 == knots.size() ? knots[i + 1]
                                              : Point{(knots[i].x + knots[i + 1].x) / 2, (knots[i].y + knots[i + 1].y) / 2};
        for (int s = 1; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            out.push_back({(1 - t) * (1 - t) * a.x + 2 * (1 - t) * t * b.x + t * t * e.x,
                           (1 - t) * (1 - t) * a.y + 2 * (1 - t) * t * b.y + t * t * e.y});
        }
    }
    return out;
}

std::vector<double> taper(size_t n, double from, double to) {
    std::vector<double> r(n);
    for (size_t i = 0; i < n; ++i) r[i] = from + (to - from) * (n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0);
    return r;
}

void paint_yoke(const Panel& panel, Painting& p, uint32_t yoke, uint32_t behind, const char* spot) {
    art::Canvas& c = p.day();
    // Where the column leaves the panel behind, and the hub in this window.
    const Point bushing = panel.translate(panel.gauge(behind, spot).centre(), behind, yoke);
    const Point hub = panel.gauge(yoke, spot).centre();

    // The column: a chrome tube growing wider as it comes towards the pilot.
    bar(c, {bushing, {hub.x, hub.y - 20}}, {15, 23}, art::kChrome);

    // The horns: from the hub out and down, round and up into the grips.
    const double span = 290;
    for (int side : {-1, 1}) {
        const double s = side;
        const std::vector<Point> arm = curve({{hub.x + s * 40, hub.y + 4},
                                              {hub.x + s * 120, hub.y + 30},
                                              {hub.x + s * (span - 10), hub.y + 40},
                                              {hub.x + s * span, hub.y - 10},
                                              {hub.x + s * (span - 12), hub.y - 95}});
        std::vector<double> r = taper(arm.size(), 17, 21);
        bar(c, arm, r, kYokePlastic);
        // The grip over the upright end, with finger grooves.
        const std::vector<Point> grip = curve({{hub.x + s * span, hub.y + 8},
                                               {hub.x + s * (span + 3), hub.y - 40},
                                               {hub.x + s * (span - 10), hub.y - 100}});
        bar(c, grip, taper(grip.size(), 23, 21), kGripRubber, 1.0 / 15);
    }
    // The grips' buttons: the microphone switch on the left horn's inside,
    // the electric trim rocker on its top; the autopilot disconnect on the right.
    art::knob_plain(c, hub.x - span + 16, hub.y - 48, 6.5, {kRed, kRed, 0.7, 40, 0, 0, 0.2, 0.6});
    art::push_button(c, {hub.x - span - 9, hub.y - 112, 18, 12}, false, "", 6);
    art::knob_plain(c, hub.x + span - 16, hub.y - 48, 6.5, {kRed, kRed, 0.7, 40, 0, 0, 0.2, 0.6});

    // The hub: a moulded centre plate with the maker's emblem.
    const Rect plate{hub.x - 66, hub.y - 40, 132, 78};
    art::box_shadow(c.cr(), plate, 16, 3, 6, 0.5);
    art::panel_face(c, plate, {{64, 65, 68}, {40, 41, 44}, 18.0, 2.5, 0.30, 0.6, 0.02, 1.0});
    art::knob_plain(c, hub.x, hub.y - 2, 22, {art::kChrome, art::kBlackPlastic, 0.78, 55, 0, 0.2, 0.1, 0.5});
    p.legend("SKYLARK", hub.x, hub.y + 31, 9.5, art::Align::kCentre, kPanelLegend);
}

}  // namespace

void paint_pilot_yoke(const Panel& panel, Painting& p) {
    paint_yoke(panel, p, sim::kWindowYoke, sim::kWindowMainPanel, "Controls!ToggleYoke");
}

void paint_second_yoke(const Panel& panel, Painting& p) {
    paint_yoke(panel, p, sim::kWindowYoke2, sim::kWindowSecondView, "Controls!ToggleYoke2");
}

}  // namespace demo
