// What lies around the panel's windows on the screen: above the first
// window (the panel that every other window lies over) the windscreen, and
// the outside seen through it as sky, from the zenith's blue down to a pale
// horizon at the glareshield, darker at night; elsewhere the cockpit's
// shade. The live page paints the same colours (panel.css, `--sky-*`).
#pragma once

#include <cairo.h>

#include "host/panel_config.h"

namespace panel::render {

struct SkyColours {
    double zenith[3];
    double horizon[3];
    double cockpit[3];
};

constexpr SkyColours kDaySky{{0x3a / 255.0, 0x78 / 255.0, 0xc0 / 255.0},
                             {0xbf / 255.0, 0xd8 / 255.0, 0xec / 255.0},
                             {0x16 / 255.0, 0x18 / 255.0, 0x1b / 255.0}};
constexpr SkyColours kNightSky{{0x03 / 255.0, 0x05 / 255.0, 0x0c / 255.0},
                               {0x1c / 255.0, 0x25 / 255.0, 0x3a / 255.0},
                               {0x08 / 255.0, 0x09 / 255.0, 0x0b / 255.0}};

// Where the windscreen ends: the top of the first window (0 for none).
int64_t glareshield_y(const PanelConfig& config);

// Paints the screen from (0, 0) to `width` x `height` panel pixels: sky
// above the glareshield, cockpit shade below it.
void paint_windscreen(cairo_t* cr, const PanelConfig& config, double width, double height, bool night);

}  // namespace panel::render
