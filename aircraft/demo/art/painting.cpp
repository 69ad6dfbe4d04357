/*
 * Keeps two pictures of the same size, a day picture and a glow picture, and a list of flood
 * lights, and makes a night picture from them. Each lit item is drawn twice, once with its own
 * style on the day picture and once in plain white on the glow picture. night() walks every pixel:
 * it scales each day channel by the night colour and the light along that row, then adds the
 * glow's brightness times the warm legend colour.
 */
#include "aircraft/demo/art/painting.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/numbers/lighting.h"

namespace demo {
namespace {

// The cockpit's night light on the panel paint: the light the host dims the
// gauges by, so that panel and gauges agree at night.
using sim::kNightBlue;
using sim::kNightGreen;
using sim::kNightRed;
// The light of the legends: warm white, from the lamps behind the panel.
constexpr double kLegendRed = 250, kLegendGreen = 196, kLegendBlue = 140;

// Rows are found through the surface stride rather than the width, because cairo may pad each row.
// Each pixel is read as one 32-bit word.
uint32_t* row_of(cairo_surface_t* s, int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
}

}  // namespace

// Only ink, shadow and highlight change, so the glow letters keep the exact font, size and shape
// of the day letters. The white ink makes night() see a full brightness of 1 inside them.
art::LabelStyle glowing(const art::LabelStyle& style) {
    art::LabelStyle g = style;
    g.ink = {255, 255, 255};
    g.shadow_alpha = 0;
    g.highlight_alpha = 0;
    return g;
}

Painting::Painting(int width, int height) : day_(width, height), glow_(width, height) {}

// The day picture is drawn first and the glow picture second, so `draw` must be callable twice and
// draw the same shape both times.
void Painting::lit(const std::function<void(art::Canvas&, const art::LabelStyle&)>& draw,
                   const art::LabelStyle& style) {
    draw(day_, style);
    draw(glow_, glowing(style));
}

void Painting::legend(std::string_view text, double x, double y, double size, art::Align align,
                      const art::LabelStyle& style) {
    lit([&](art::Canvas& c, const art::LabelStyle& s) { art::engraved_label(c, text, x, y, size, align, s); }, style);
}

// The day plate gets everything. The glow copy has a transparent plate and edge and no rivets, so
// only the white letters reach the glow picture.
void Painting::placard(const art::Rect& area, std::string_view text, double size, const art::PlacardStyle& style) {
    art::placard(day_, area, text, size, style);
    // At night only the letters light: the plate stays dark.
    art::PlacardStyle letters = style;
    letters.plate = art::kTransparentBlack;
    letters.edge = art::kTransparentBlack;
    letters.text = glowing(style.text);
    letters.rivets = false;
    art::placard(glow_, area, text, size, letters);
}

// Reads day_ and glow_ and writes a new canvas, so the painting itself is left as it was.
art::Canvas Painting::night() const {
    const int w = width(), h = height();
    art::Canvas out(w, h);
    cairo_surface_t* day = day_.surface();
    cairo_surface_t* glow = glow_.surface();
    cairo_surface_t* night = out.surface();
    // Cairo needs a flush before its pixel data is read or written directly, and a mark_dirty
    // after writing.
    cairo_surface_flush(day);
    cairo_surface_flush(glow);
    cairo_surface_flush(night);
    std::vector<double> light(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        // The night light along this row: the cockpit's own, and the floods'.
        std::fill(light.begin(), light.end(), 1.0);
        for (const Flood& f : floods_) {
            const double dy = (y + 0.5 - f.cy) / f.ry;
            // Rows outside the ellipse's vertical span skip the whole flood.
            if (std::abs(dy) >= 1) continue;
            for (int x = 0; x < w; ++x) {
                const double dx = (x + 0.5 - f.cx) / f.rx;
                const double d = dx * dx + dy * dy;
                // The light falls off as (1-d)² over the normalised squared distance. For strength
                // 0.9 the centre gets 1.9. Halfway out along an axis, d=0.25, so it adds
                // 0.9×0.5625≈0.51.
                if (d < 1) light[static_cast<size_t>(x)] += f.strength * (1 - d) * (1 - d);
            }
        }
        const uint32_t* d = row_of(day, y);
        const uint32_t* g = row_of(glow, y);
        uint32_t* n = row_of(night, y);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = d[x] & 0xFFFFFF;
            // Only a pixel whose RGB is exactly zero is kept as pure black. The clamp below never
            // lets any other pixel reach 0, so drawn pixels can never be taken for see-through.
            if (p == 0) {
                n[x] = 0xFF000000u;  // see-through stays see-through
                continue;
            }
            const double l = light[static_cast<size_t>(x)];
            // The lowest byte is blue in cairo's native ARGB word. On the white glow it equals the
            // overall brightness, including the partial values of anti-aliased letter edges.
            const double lit = (g[x] & 0xFF) / 255.0;
            auto channel = [&](int shift, double factor, double legend) {
                // The dimmed day value plus the legend glow, rounded and clamped to 1..255. A very
                // dark channel that would round to 0 becomes 1.
                const double v = ((p >> shift) & 0xFF) * factor * l + lit * legend;
                return static_cast<uint32_t>(std::clamp(std::lround(v), 1L, 255L));
            };
            // The alpha is forced opaque. Each channel goes back to its own byte position.
            n[x] = 0xFF000000u | channel(16, kNightRed, kLegendRed) << 16 | channel(8, kNightGreen, kLegendGreen) << 8 |
                   channel(0, kNightBlue, kLegendBlue);
        }
    }
    cairo_surface_mark_dirty(night);
    return out;
}

}  // namespace demo
