/*
 * Builds the demo panel's geometry from its configuration file and the module files. load() opens
 * every listed module to get each gauge's face size and a mask of the pixels its root picture
 * draws. It then checks that every placement names a known gauge. After that, the lookup methods
 * turn placements into window-pixel boxes and scales.
 */
#include "aircraft/demo/art/panel.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "host/module.h"
#include "host/systems/systems.h"

namespace demo {

Panel::Panel(panel::PanelConfig config, std::map<std::string, Face> faces)
    : config_(std::move(config)), faces_(std::move(faces)) {}

Panel Panel::load(const std::string& config_path, const std::string& modules_dir) {
    panel::PanelConfig config = panel::read_panel_config(config_path);
    std::map<std::string, Face> faces;
    // Each module file is found at modules_dir/name plus the module suffix.
    for (const std::string& module : config.modules()) {
        // Opening a module file validates it and lists its gauges; nothing of
        // the module runs.
        std::unique_ptr<panel::Module> file =
            panel::Module::open(modules_dir + "/" + module + panel::kModuleFileSuffix, panel::panel_catalogue());
        const std::vector<GAUGEHDR*>& headers = file->gauges();
        const std::vector<panel::GaugeSummary>& summaries = file->summaries();
        // Summaries and headers are paired by index, stopping at the shorter list.
        for (size_t i = 0; i < summaries.size() && i < headers.size(); ++i) {
            const panel::GaugeSummary& g = summaries[i];
            Face face{g.face_width, g.face_height, {}};
            // The root picture: pure black is see-through where it is drawn
            // with the transparency flag.
            const ELEMENT_HEADER* root = headers[i]->elements[0];
            const panel::Bitmap* picture = file->resources().bitmap(static_cast<uint32_t>(root->bitmap));
            const bool see_through = (root->image_flags & kImageTransparent) != 0;
            // An opaque root marks every pixel drawn (1). A transparent root starts all
            // see-through (0) and is then filled in from the picture.
            face.drawn.assign(static_cast<size_t>(face.width) * static_cast<size_t>(face.height), see_through ? 0 : 1);
            // With no picture, or where the face is larger than the picture, those pixels stay 0.
            if (picture != nullptr && see_through) {
                for (int32_t y = 0; y < std::min(face.height, picture->height); ++y)
                    for (int32_t x = 0; x < std::min(face.width, picture->width); ++x)
                        face.drawn[static_cast<size_t>(y * face.width + x)] = picture->rgb_at(x, y) != 0;
            }
            // A gauge name seen again in a later module replaces the earlier face.
            faces[g.name] = std::move(face);
        }
    }
    // Every placement is checked up front, so place() can use faces_.at without a lookup failing
    // later. The error message gives file:line.
    for (const panel::WindowConfig& w : config.windows) {
        for (const panel::GaugePlacement& g : w.gauges) {
            if (!faces.count(g.gauge))
                throw std::runtime_error(config_path + ":" + std::to_string(g.line) + ": no module has the gauge \"" +
                                         g.gauge + "\"");
        }
    }
    return Panel(std::move(config), std::move(faces));
}

const panel::WindowConfig& Panel::window(uint32_t ident) const {
    const panel::WindowConfig* w = config_.window(ident);
    if (w == nullptr) throw std::out_of_range(config_.path + ": no window has ident " + std::to_string(ident));
    return *w;
}

Placed Panel::place(const panel::GaugePlacement& g) const {
    const Face& face = faces_.at(g.gauge);
    Placed p;
    p.gauge = g.gauge;
    p.x = g.x;
    p.y = g.y;
    p.w = g.width;
    // For example, a face of 200×100 placed 300 wide with no height gives h=150 and sx=sy=1.5. The
    // same placement with height 120 gives sy=1.2 instead.
    p.sx = static_cast<double>(g.width) / face.width;
    p.h = g.height ? *g.height : g.width * static_cast<double>(face.height) / face.width;
    p.sy = p.h / face.height;
    return p;
}

// Returns the first matching placement only.
Placed Panel::gauge(uint32_t ident, std::string_view name) const {
    for (const panel::GaugePlacement& g : window(ident).gauges) {
        if (g.gauge == name) return place(g);
    }
    throw std::out_of_range(config_.path + ": window " + std::to_string(ident) + " has no gauge \"" +
                            std::string(name) + "\"");
}

// Unlike window() and gauge(), this returns false instead of throwing for an unknown window.
bool Panel::has(uint32_t ident, std::string_view name) const {
    const panel::WindowConfig* w = config_.window(ident);
    if (w == nullptr) return false;
    for (const panel::GaugePlacement& g : w->gauges) {
        if (g.gauge == name) return true;
    }
    return false;
}

std::vector<Placed> Panel::gauges(uint32_t ident) const {
    std::vector<Placed> all;
    for (const panel::GaugePlacement& g : window(ident).gauges) all.push_back(place(g));
    return all;
}

// For example, with window `from` at (100,50) and window `to` at (300,0), the point (10,10)
// becomes (-190,60).
art::Point Panel::translate(art::Point p, uint32_t from, uint32_t to) const {
    const panel::WindowConfig& a = window(from);
    const panel::WindowConfig& b = window(to);
    return {p.x + a.x - b.x, p.y + a.y - b.y};
}

}  // namespace demo
