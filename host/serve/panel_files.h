// What the live panel serves over HTTP: the page's files (built into the
// host), the modules' bitmaps as PNG, the windows' backgrounds, the GPS
// window's moving map and the fonts the panel's texts use. Bitmaps,
// backgrounds and fonts are made once and kept.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/render/gauge_renderer.h"

namespace panel::serve {

class UpdateLoop;

// A file the server sends: its bytes and their type.
struct Resource {
    std::string body;
    std::string content_type;
    // Bitmaps, backgrounds and fonts do not change while the server runs.
    bool immutable = false;
};

// The page's files, built into the host.
std::optional<Resource> page_file(std::string_view path);

class PanelFiles {
public:
    explicit PanelFiles(UpdateLoop& loop);

    // A file of the page, a bitmap, a background, the map, a font; nothing
    // for any other path.
    std::optional<Resource> resource(std::string_view path);

private:
    std::optional<Resource> bitmap(std::string_view rest);
    std::optional<Resource> background(std::string_view rest);
    std::optional<Resource> map_picture();
    std::optional<Resource> font(std::string_view name);

    UpdateLoop& loop_;
    render::Renderer renderer_;
    // The flight whose module bitmaps the renderer holds.
    uint64_t flight_ = 0;
    uint64_t map_drawn_seq_ = 0;
    std::string map_png_;
    std::map<std::string, Resource> cache_;
};

}  // namespace panel::serve
