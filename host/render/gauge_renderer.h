// Draws gauges and panel windows from what the headless core computed.
#pragma once

#include <cairo.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/gauge_state.h"
#include "host/panel_config.h"
#include "host/panel_host.h"
#include "host/render/moving_map.h"
#include "host/render/surfaces.h"

namespace panel::render {

// A picture beyond the host's limits (limits.h): its size or its scale.
struct PictureError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct DrawOptions {
    bool night = false;
    // The host's highlight selection.
    int32_t selection = 0;
};

class Renderer {
public:
    // Draws the gauge in its own pixels (its face bitmap's size) on `cr`.
    void draw_gauge(cairo_t* cr, const GaugeState& gauge, const DrawOptions& options);

    // The gauge alone, scaled: an image of (face size x scale).
    Surface gauge_image(const GaugeState& gauge, double scale, const DrawOptions& options);

    // A panel window: its background and its gauges, each drawn at its own
    // size and scaled to its placement, the whole at `scale`.
    Surface window_image(PanelHost& host, const WindowConfig& window, double scale, const DrawOptions& options);

    // Every open window at its screen position, in section order, on one image.
    Surface panel_image(PanelHost& host, const PanelConfig& config, double scale, const DrawOptions& options);

    // For the live panel, which paints in the browser from the same
    // pictures: one module bitmap as made for drawing, with its clear
    // pixels clear (a mask as white where it is set), by day or at night;
    // null when the module has no such bitmap.
    Surface bitmap_image(const ModuleResources& resources, uint32_t id, SurfaceKind kind, bool night);
    // A window's background picture as drawn (window-sized or not), by day or at night.
    cairo_surface_t* window_background(const WindowConfig& window, bool night) {
        return background(window.background, night);
    }
    // The GPS map alone, window-sized, clear outside the unit's screen.
    Surface gps_map_image(PanelHost& host, const WindowConfig& window);

    // Forgets every surface made from module bitmaps (modules were reloaded).
    void forget_bitmaps() { surfaces_.clear(); }

private:
    void draw_element(cairo_t* cr, const GaugeState& gauge, const ElementState& e, const DrawOptions& options);
    void draw_window_into(cairo_t* cr, PanelHost& host, const WindowConfig& window, const DrawOptions& options);

    void draw_gps_map(cairo_t* cr, const PanelHost& host, const MapArea& area);
    // A window's background picture, as drawn by day or at night.
    cairo_surface_t* background(const std::string& path, bool night);
    // The part of a window its picture leaves see-through, in window pixels.
    MapArea see_through_area(const WindowConfig& window);

    SurfaceCache surfaces_;
    std::map<std::pair<std::string, bool>, Surface> backgrounds_;
    std::map<std::string, MapArea> see_through_;
};

// The night picture of a window background: "main.night.png" for "main.png".
std::string night_picture_path(const std::string& path);

// Reads a PNG file (`what` names it in messages), refusing one that is not
// a regular file, is too large a file, or holds too large a picture.
// Throws std::runtime_error naming the file and the cause.
Surface read_png(const std::string& path, const std::string& what);

// An image as the bytes of a PNG file.
std::string png_bytes(cairo_surface_t* image);

// Writes an image as a PNG file, making its directory if need be; throws
// std::runtime_error naming the file.
void write_png(cairo_surface_t* image, const std::string& path);

}  // namespace panel::render
