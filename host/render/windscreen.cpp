/*
 * Paints the backdrop around the panel's windows. Above the glareshield, the top of the first
 * window, it paints a vertical gradient from zenith to horizon. Below it, it paints the cockpit
 * shade, with separate day and night colours.
 */
#include "host/render/windscreen.h"

#include <algorithm>

namespace panel::render {

int64_t glareshield_y(const PanelConfig& config) {
    // A negative top is clamped to 0, and a panel with no windows has no sky.
    return config.windows.empty() ? 0 : std::max<int64_t>(0, config.windows.front().y);
}

void paint_windscreen(cairo_t* cr, const PanelConfig& config, double width, double height, bool night) {
    const SkyColours& c = night ? kNightSky : kDaySky;
    // Clamping to height means a first window below the screen makes the whole screen sky.
    const double glare = std::min<double>(static_cast<double>(glareshield_y(config)), height);
    cairo_save(cr);
    cairo_set_source_rgb(cr, c.cockpit[0], c.cockpit[1], c.cockpit[2]);
    cairo_rectangle(cr, 0, glare, width, height - glare);
    cairo_fill(cr);
    if (glare > 0) {
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, glare);
        cairo_pattern_add_color_stop_rgb(sky, 0, c.zenith[0], c.zenith[1], c.zenith[2]);
        cairo_pattern_add_color_stop_rgb(sky, 1, c.horizon[0], c.horizon[1], c.horizon[2]);
        cairo_set_source(cr, sky);
        cairo_rectangle(cr, 0, 0, width, glare);
        cairo_fill(cr);
        cairo_pattern_destroy(sky);
    }
    cairo_restore(cr);
}

}  // namespace panel::render
