// The trim wheel seen edge on through its slot: a black wheel whose rim
// carries raised ribs across it, curving away into the slot at both ends.
//
// The rim is lit per pixel: where it faces the pilot it catches the light on
// every rib's leading edge; towards the ends it turns away and falls into
// the slot's shade. Each picture turns the rim a fifth of a rib further
// towards the wheel's first end (see trim_wheel.h).
#include <algorithm>
#include <cmath>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/shared/trim_wheel/trim_wheel.h"
#include "modules/shared/trim_wheel/trim_wheel_art.h"

namespace trim_wheel {
namespace {

// Black moulded plastic with a soft sheen on the ribs.
constexpr art::Material kRim{{48, 48, 51}, 0.45, 0.70, 0.45, 14, 0.0};

// A rib's profile across one pitch, phase 0 to 1 along the rim: how far its
// surface turns from the rim's (degrees, + towards the far end) and how much
// light reaches it. The rib stands over the first 60% of the pitch, with
// bevelled flanks; the groove behind it lies in shade.
struct RibSurface {
    double turn;
    double light;
};

RibSurface rib_at(double phase) {
    constexpr double kRise = 0.10, kTop = 0.50, kFall = 0.60;
    if (phase < kRise) return {-55 * (1 - phase / kRise), 1.0};
    if (phase < kTop) return {4 * std::sin(art::kPi * (phase - kRise) / (kTop - kRise)), 1.0};
    if (phase < kFall) return {55 * (phase - kTop) / (kFall - kTop), 0.9};
    return {0, 0.30};
}

void draw_wheel(art::Canvas& canvas, Lie lie, int picture) {
    const bool vertical = lie == Lie::kVertical;
    const double length = vertical ? canvas.height() : canvas.width();
    const double half = length / 2;
    const double radius = half / std::sin(art::radians(kReach));
    const double middle = (kRimFrom + kRimTo) / 2, half_width = (kRimTo - kRimFrom) / 2;
    const double turn = picture * kTurnPerPicture;

    art::shade_pixels(canvas.cr(), {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())},
                      [&](double x, double y) {
                          const double along = vertical ? y : x, across = vertical ? x : y;
                          const double u = (across - middle) / half_width, v = (along - half) / radius;
                          if (std::abs(u) > 1 || std::abs(v) >= 1) return art::Shade{};
                          // The rim's own angle here, 0 facing the pilot.
                          const double a = std::asin(v) * 180 / art::kPi;
                          const double phase = std::fmod(a + turn + 3600, kRibPitch) / kRibPitch;
                          const RibSurface rib = rib_at(phase);
                          const double t = art::radians(a + rib.turn);
                          // Crowned across the rim, rolling off at its edges.
                          const double edge = std::max(0.0, std::abs(u) - 0.84) / 0.16;
                          const double side = (0.22 * std::abs(u) + 1.6 * edge) * (u < 0 ? -1 : 1);
                          const art::Vec3 n = vertical ? art::Vec3{side, std::sin(t), std::cos(t)}
                                                       : art::Vec3{std::sin(t), side, std::cos(t)};
                          art::Shade s = art::scaled(art::lit(kRim, art::normalised(n)), rib.light);
                          // Deeper into the slot the rim falls into shade.
                          return art::scaled(s, 0.30 + 0.70 * std::max(0.0, 1 - v * v));
                      });
}

void draw_well(art::Canvas&) {}

template <Lie L, int Picture>
void draw_picture(art::Canvas& canvas) {
    draw_wheel(canvas, L, Picture);
}

template <Lie L>
std::vector<art::Drawing> wheel_drawings(uint32_t well) {
    return {{well, draw_well},
            {well + 1, draw_picture<L, 0>},
            {well + 2, draw_picture<L, 1>},
            {well + 3, draw_picture<L, 2>},
            {well + 4, draw_picture<L, 3>},
            {well + 5, draw_picture<L, 4>}};
}
static_assert(kPictures == 5);

}  // namespace

std::vector<art::Drawing> drawings(Lie lie, uint32_t well) {
    return lie == Lie::kVertical ? wheel_drawings<Lie::kVertical>(well) : wheel_drawings<Lie::kHorizontal>(well);
}

}  // namespace trim_wheel
