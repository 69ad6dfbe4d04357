// The demo aircraft's panel as its painting program sees it: the panel
// configuration (aircraft/demo/panel.cfg), which places every gauge, and
// each gauge's face size, read from the module files. Everything painted
// under or around a gauge is placed from here, so a gauge moved in the
// configuration takes its painted slot, scale or housing with it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "art/basics.h"
#include "framework/gauge.h"
#include "host/panel_config.h"

namespace demo {

// A gauge as placed in a window: its box in window pixels, and how many
// window pixels one pixel of its face takes across and down.
struct Placed {
    std::string gauge;
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double sx = 1;
    double sy = 1;

    // A point of the gauge's face, in window pixels.
    art::Point at(double fx, double fy) const { return {x + fx * sx, y + fy * sy}; }
    art::Point at(PIXPOINT p) const { return at(p.x, p.y); }
    // A box of the gauge's face, in window pixels.
    art::Rect rect(double fx, double fy, double fw, double fh) const { return {x + fx * sx, y + fy * sy, fw * sx, fh * sy}; }
    art::Rect rect(const MOUSE_BOX& b) const { return rect(b.x, b.y, b.width, b.height); }
    art::Rect box() const { return {x, y, w, h}; }
    art::Point centre() const { return {x + w / 2, y + h / 2}; }
    // The placement's scale where the face keeps its aspect.
    double scale() const { return sx; }
};

// A gauge's face: its size, and which of its pixels its root picture
// draws (1) and which it leaves see-through (0), row by row.
struct Face {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> drawn;
};

class Panel {
public:
    // The configuration, and the face size of every gauge it places ("Module!Gauge").
    Panel(panel::PanelConfig config, std::map<std::string, Face> faces);

    // Reads the configuration and the face sizes from the module files in
    // `modules_dir`; throws std::runtime_error naming what is wrong.
    static Panel load(const std::string& config_path, const std::string& modules_dir);

    const panel::PanelConfig& config() const { return config_; }
    // Throws std::out_of_range naming the ident when no window has it.
    const panel::WindowConfig& window(uint32_t ident) const;
    // The gauge's first placement in the window; throws std::out_of_range
    // naming window and gauge when it is not there.
    Placed gauge(uint32_t window, std::string_view name) const;
    bool has(uint32_t window, std::string_view name) const;
    // Every placement of the window, in key order.
    std::vector<Placed> gauges(uint32_t window) const;
    const Face& face(const std::string& gauge) const { return faces_.at(gauge); }
    // A point of window `from` in the pixels of window `to` (both at their
    // screen positions).
    art::Point translate(art::Point p, uint32_t from, uint32_t to) const;

private:
    Placed place(const panel::GaugePlacement& g) const;

    panel::PanelConfig config_;
    std::map<std::string, Face> faces_;
};

}  // namespace demo
