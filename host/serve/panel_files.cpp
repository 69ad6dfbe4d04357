#include "host/serve/panel_files.h"

#include <fontconfig/fontconfig.h>

#include <charconv>
#include <vector>

#include "framework/numbers/windows.h"
#include "host/files.h"
#include "host/limits.h"
#include "host/serve/update_loop.h"

namespace panel::serve {
namespace {

// Largest font file the server sends.
constexpr size_t kFontBytes = 16u << 20;

// A number written one way only, without leading zeros, so that each
// picture has one name (and one place in the cache).
std::optional<uint32_t> whole_number(std::string_view text, uint32_t high) {
    if (text.size() > 1 && text[0] == '0') return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > high) return std::nullopt;
    return value;
}

std::string font_file(const char* pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted == nullptr) return {};
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    std::string file;
    FcChar8* path = nullptr;
    FcChar8* family = nullptr;
    FcChar8* asked = nullptr;
    // Only the family asked for: fontconfig falls back to any font at all.
    if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(wanted, FC_FAMILY, 0, &asked) == FcResultMatch &&
        FcStrCmpIgnoreCase(family, asked) == 0)
        file = reinterpret_cast<const char*>(path);
    if (found != nullptr) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return file;
}

std::string png(const render::Surface& image) { return render::png_bytes(image.get()); }

}  // namespace

PanelFiles::PanelFiles(UpdateLoop& loop) : loop_(loop), flight_(loop.flight()) {}

std::optional<Resource> PanelFiles::resource(std::string_view path) {
    // A fresh flight loaded the modules afresh: their bitmaps are new.
    if (flight_ != loop_.flight()) {
        flight_ = loop_.flight();
        renderer_.forget_bitmaps();
    }
    path = path.substr(0, path.find('?'));
    if (path == "/") return page_file("index.html");
    auto starts = [&](std::string_view prefix) { return path.substr(0, prefix.size()) == prefix; };
    if (starts("/bitmap/")) return bitmap(path.substr(8));
    if (starts("/background/")) return background(path.substr(12));
    if (starts("/map/")) {
        std::string_view seq = path.substr(5);
        if (seq.size() < 5 || seq.substr(seq.size() - 4) != ".png" || !whole_number(seq.substr(0, seq.size() - 4), UINT32_MAX))
            return std::nullopt;
        return map_picture();
    }
    if (starts("/fonts/")) return font(path.substr(7));
    if (path.find('/', 1) != std::string_view::npos) return std::nullopt;
    return page_file(path.substr(1));
}

std::optional<Resource> PanelFiles::bitmap(std::string_view rest) {
    // MODULE/ID/KIND[-night].png
    size_t a = rest.find('/'), b = a == std::string_view::npos ? a : rest.find('/', a + 1);
    if (b == std::string_view::npos || rest.size() < b + 5 || rest.substr(rest.size() - 4) != ".png") return std::nullopt;
    std::string key(rest);
    if (auto it = cache_.find("bitmap/" + key); it != cache_.end()) return it->second;
    const Module* module = loop_.host().module(std::string(rest.substr(0, a)));
    auto id = whole_number(rest.substr(a + 1, b - a - 1), static_cast<uint32_t>(limits::kBitmapIdMax));
    std::string_view kind_name = rest.substr(b + 1, rest.size() - b - 5);
    bool night = kind_name.size() > 6 && kind_name.substr(kind_name.size() - 6) == "-night";
    if (night) kind_name.remove_suffix(6);
    std::optional<render::SurfaceKind> kind;
    if (kind_name == "opaque") kind = render::SurfaceKind::Opaque;
    if (kind_name == "transparent") kind = render::SurfaceKind::Transparent;
    if (kind_name == "overlay") kind = render::SurfaceKind::Overlay;
    if (kind_name == "mask") kind = render::SurfaceKind::Mask;
    if (module == nullptr || !id || !kind) return std::nullopt;
    render::Surface image = renderer_.bitmap_image(module->resources(), *id, *kind, night);
    if (!image) return std::nullopt;
    return cache_.emplace("bitmap/" + key, Resource{png(image), "image/png", true}).first->second;
}

std::optional<Resource> PanelFiles::background(std::string_view rest) {
    // IDENT.png or IDENT-night.png
    if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png") return std::nullopt;
    std::string_view name = rest.substr(0, rest.size() - 4);
    bool night = name.size() > 6 && name.substr(name.size() - 6) == "-night";
    if (night) name.remove_suffix(6);
    auto ident = whole_number(name, UINT32_MAX);
    const WindowConfig* window = ident ? loop_.config().window(*ident) : nullptr;
    if (window == nullptr || window->background.empty()) return std::nullopt;
    std::string key = "background/" + std::string(rest);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    return cache_.emplace(key, Resource{render::png_bytes(renderer_.window_background(*window, night)), "image/png", true})
        .first->second;
}

std::optional<Resource> PanelFiles::map_picture() {
    const WindowConfig* window = loop_.config().window(::sim::kWindowGps);
    if (window == nullptr) return std::nullopt;
    // Drawn once for each position the frames announce, whoever asks.
    if (map_drawn_seq_ != loop_.map_seq() || map_png_.empty()) {
        map_png_ = png(renderer_.gps_map_image(loop_.host(), *window));
        map_drawn_seq_ = loop_.map_seq();
    }
    return Resource{map_png_, "image/png", false};
}

std::optional<Resource> PanelFiles::font(std::string_view name) {
    const char* pattern = name == "quartz.ttf"      ? "DSEG14 Classic:style=Regular"
                          : name == "sans.ttf"      ? "Liberation Sans:style=Regular"
                          : name == "sans-bold.ttf" ? "Liberation Sans:style=Bold"
                                                    : nullptr;
    if (pattern == nullptr) return std::nullopt;
    std::string key = "fonts/" + std::string(name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::string file = font_file(pattern);
    if (file.empty()) return std::nullopt;
    std::vector<uint8_t> bytes = read_regular_file(file, kFontBytes, "font");
    return cache_.emplace(key, Resource{std::string(bytes.begin(), bytes.end()), "font/ttf", true}).first->second;
}

}  // namespace panel::serve
