/*
 * Paints the panel with cairo at three sizes: a gauge's elements onto its face, a window's
 * background with its gauge faces scaled into place, and the whole screen with the windscreen and
 * the open windows. How each element looks comes from element_picture. Bitmaps come from surfaces_
 * by resources, id, kind and lighting, while window backgrounds and GPS see-through areas are
 * cached here by path. Every picture size passes picture_size before a surface is made, and PNG
 * reading, encoding and writing helpers close the file.
 */
#include "host/render/gauge_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "host/files.h"
#include "host/limits.h"

#include "framework/numbers/windows.h"
#include "host/render/element_picture.h"
#include "host/render/moving_map.h"
#include "host/render/text.h"
#include "host/render/windscreen.h"

namespace panel::render {
namespace {

// Context destroys its cairo context when it leaves scope, so no exit path leaks one.
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A picture's size in whole pixels (at least 1), refused beyond the limits.
struct PictureSize {
    int width;
    int height;
};

PictureSize picture_size(double width, double height) {
    // Sizes round to whole pixels, at least 1: 0.4 by 99.6 gives 1x100.
    double w = std::max(1.0, std::round(width)), h = std::max(1.0, std::round(height));
    auto text = [&] { return std::to_string(static_cast<int64_t>(w)) + "x" + std::to_string(static_cast<int64_t>(h)); };
    // Written as !(w <= side) so that a NaN size is refused as well.
    if (!(w <= limits::kPictureSide) || !(h <= limits::kPictureSide))
        throw PictureError("a picture of " + text() + " pixels is beyond the limit of " +
                           std::to_string(limits::kPictureSide) + " pixels a side");
    // The product is formed in double, so it cannot overflow as int would.
    if (w * h > static_cast<double>(limits::kPicturePixels))
        throw PictureError("a picture of " + text() + " pixels is beyond the limit of " +
                           std::to_string(limits::kPicturePixels) + " pixels in all");
    return {static_cast<int>(w), static_cast<int>(h)};
}

void check_scale(double scale) {
    // The negated form also refuses NaN.
    if (!(scale > 0 && scale <= limits::kScale))
    {
        char text[64];
        std::snprintf(text, sizeof text, "scale %g is not above 0 and at most %g", scale, limits::kScale);
        throw PictureError(text);
    }
}

Surface new_image(PictureSize size) {
    // cairo gives an error surface rather than null, so the status tells whether it was made.
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    cairo_status_t status = cairo_surface_status(image.get());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(size.width) + "x" +
                                 std::to_string(size.height) + " pixels: " + cairo_status_to_string(status));
    return image;
}

Surface new_image(double width, double height) { return new_image(picture_size(width, height)); }

// Paints a picture made at its own size into a box, with good filtering.
void paint_scaled(cairo_t* cr, cairo_surface_t* picture, double x, double y, double width, double height) {
    // For example a 100x50 picture in a 200x100 box is scaled by 2. The rectangle is in the
    // picture's own units, so only the picture's area is filled.
    int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / w, height / h);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Dark grey panel paint, behind the gauges of a window without a picture.
constexpr double kPanelPaint[3] = {0.16, 0.17, 0.18};

bool is_regular_file(const std::string& path) {
    std::error_code ec;
    // The error_code form gives false for a missing or unreadable path instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}


}  // namespace

void Renderer::draw_gauge(cairo_t* cr, const GaugeState& gauge, const DrawOptions& options) {
    cairo_save(cr);
    // Clipped to the gauge's own size. Elements are drawn in table order, so later ones lie over
    // earlier ones.
    cairo_rectangle(cr, 0, 0, gauge.width(), gauge.height());
    cairo_clip(cr);
    for (const ElementState& e : gauge.elements()) draw_element(cr, gauge, e, options);
    cairo_restore(cr);
}

void Renderer::draw_element(cairo_t* cr, const GaugeState& gauge, const ElementState& e, const DrawOptions& options) {
    if (e.record->kind == kElementString) {
        // Texts are lit at night too.
        if (e.drawn) draw_text(cr, *reinterpret_cast<const ELEMENT_STRING*>(e.record), e.text, options.selection);
        return;
    }
    ElementPicture pic;
    if (!element_picture(e, pic)) return;
    // Night together with keeps_light picks which lit version of the bitmap surfaces_ returns.
    Lighting lighting{options.night, pic.keeps_light};
    SurfaceKind kind = pic.transparent ? SurfaceKind::Transparent : SurfaceKind::Opaque;
    const ModuleResources& resources = gauge.resources();
    cairo_surface_t* picture = surfaces_.get(resources, static_cast<uint32_t>(pic.bitmap), kind, lighting);
    // A bitmap the module lacks draws nothing.
    if (picture == nullptr) return;
    const auto companion = static_cast<uint32_t>(pic.bitmap + 1);

    cairo_save(cr);
    switch (pic.kind) {
        case ElementPicture::Kind::Needle:
            // The pivot inside the bitmap sits on the pivot on the face.
            cairo_translate(cr, pic.x, pic.y);
            cairo_rotate(cr, pic.degrees * M_PI / 180.0);
            cairo_set_source_surface(cr, picture, -pic.ox, -pic.oy);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            break;
        case ElementPicture::Kind::Strip: {
            cairo_surface_t* window = surfaces_.get(resources, companion, SurfaceKind::Transparent, lighting);
            if (window == nullptr) break;
            // The strip, seen only through the window's rectangle, then the window over it.
            cairo_rectangle(cr, pic.x, pic.y, cairo_image_surface_get_width(window), cairo_image_surface_get_height(window));
            cairo_clip(cr);
            cairo_set_source_surface(cr, picture, pic.x - pic.dx, pic.y - pic.dy);
            cairo_paint(cr);
            cairo_set_source_surface(cr, window, pic.x, pic.y);
            cairo_paint(cr);
            break;
        }
        case ElementPicture::Kind::Sprite: {
            cairo_surface_t* mask = surfaces_.get(resources, companion, SurfaceKind::Mask, lighting);
            cairo_surface_t* overlay = surfaces_.get(resources, companion, SurfaceKind::Overlay, lighting);
            // Both companion forms are needed; without either, the sprite is not drawn.
            if (mask == nullptr || overlay == nullptr) break;
            // The picture turned and scaled about its centre, shown where the
            // companion is near-black; the companion's other colours lie over it.
            cairo_push_group(cr);
            cairo_translate(cr, pic.cx, pic.cy);
            cairo_rotate(cr, pic.turn);
            cairo_scale(cr, pic.sx, pic.sy);
            cairo_set_source_surface(cr, picture, -cairo_image_surface_get_width(picture) / 2.0,
                                     -cairo_image_surface_get_height(picture) / 2.0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_pop_group_to_source(cr);
            // The mask limits the sprite to the companion's near-black part, and the overlay is
            // then painted over it.
            cairo_mask_surface(cr, mask, pic.x, pic.y);
            cairo_set_source_surface(cr, overlay, pic.x, pic.y);
            cairo_paint(cr);
            break;
        }
        case ElementPicture::Kind::Image:
            cairo_set_source_surface(cr, picture, pic.x, pic.y);
            cairo_paint(cr);
            break;
    }
    cairo_restore(cr);
}

Surface Renderer::gauge_image(const GaugeState& gauge, double scale, const DrawOptions& options) {
    // Drawn at the gauge's own size first. Scale 1.0 returns without check_scale, though the size
    // itself still passes picture_size.
    Surface native = new_image(gauge.width(), gauge.height());
    {
        Context cr(cairo_create(native.get()));
        draw_gauge(cr.get(), gauge, options);
    }
    if (scale == 1.0) return native;
    check_scale(scale);
    // For example a 200x150 gauge at scale 1.5 becomes 300x225.
    PictureSize size = picture_size(gauge.width() * scale, gauge.height() * scale);
    Surface scaled = new_image(size);
    Context cr(cairo_create(scaled.get()));
    paint_scaled(cr.get(), native.get(), 0, 0, size.width, size.height);
    return scaled;
}

void Renderer::draw_window_into(cairo_t* cr, PanelHost& host, const WindowConfig& window, const DrawOptions& options) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, window.width, window.height);
    cairo_clip(cr);
    // The map is drawn first and the background over it, so only the background's clear pixels
    // show the map.
    if (window.ident == ::sim::kWindowGps) {
        // The GPS's moving map, under the window's picture: it shows where
        // the picture is see-through (the unit's screen), or fills the
        // window that has no picture.
        MapArea area{0, 0, static_cast<double>(window.width), static_cast<double>(window.height)};
        if (!window.background.empty()) area = see_through_area(window);
        draw_gps_map(cr, host, area);
        if (!window.background.empty())
            paint_scaled(cr, background(window.background, options.night), 0, 0, window.width, window.height);
    } else if (window.background.empty()) {
        // A window without a picture is plain panel paint.
        double light = options.night ? kNightGreen : 1.0;
        // At night plain paint is dimmed by kNightGreen on all three channels.
        cairo_set_source_rgb(cr, kPanelPaint[0] * light, kPanelPaint[1] * light, kPanelPaint[2] * light);
        cairo_paint(cr);
    } else {
        paint_scaled(cr, background(window.background, options.night), 0, 0, window.width, window.height);
    }
    for (const GaugePlacement& placement : window.gauges) {
        GaugeState* gauge = host.gauge(placement.gauge);
        // An unknown gauge or one of zero width is skipped, which also keeps the division below
        // away from zero.
        if (gauge == nullptr || gauge->width() <= 0) continue;
        Surface face = gauge_image(*gauge, 1.0, options);
        // Without a height the gauge keeps its shape: a 200x100 gauge placed 300 wide is 150 high.
        double height = placement.height ? *placement.height
                                         : placement.width * static_cast<double>(gauge->height()) / gauge->width();
        paint_scaled(cr, face.get(), placement.x, placement.y, placement.width, height);
    }
    cairo_restore(cr);
}

void Renderer::draw_gps_map(cairo_t* cr, const PanelHost& host, const MapArea& area) {
    // A source that knows no position shows the map's empty grid.
    const MapAircraft aircraft = host.source().map_aircraft().value_or(MapAircraft{});
    const std::span<const MapPlace> places = host.source().map_places();
    draw_moving_map(cr, area, aircraft, places, automatic_map_range(aircraft, places));
}

// The map alone, on a clear picture of the window's size, in the area it takes in the window.
Surface Renderer::gps_map_image(PanelHost& host, const WindowConfig& window) {
    Surface image = new_image(window.width, window.height);
    Context cr(cairo_create(image.get()));
    MapArea area{0, 0, static_cast<double>(window.width), static_cast<double>(window.height)};
    if (!window.background.empty()) area = see_through_area(window);
    draw_gps_map(cr.get(), host, area);
    return image;
}

Surface Renderer::bitmap_image(const ModuleResources& resources, uint32_t id, SurfaceKind kind, bool night) {
    // Unlit: keeps_light is passed as false.
    cairo_surface_t* picture = surfaces_.get(resources, id, kind, {night, false});
    if (picture == nullptr) return nullptr;
    // A fresh copy the caller owns, apart from the surface cache.
    Surface image = new_image(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
    Context cr(cairo_create(image.get()));
    // A mask has only coverage, so it is painted as white through itself to be seen.
    if (kind == SurfaceKind::Mask) {
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_mask_surface(cr.get(), picture, 0, 0);
    } else {
        cairo_set_source_surface(cr.get(), picture, 0, 0);
        cairo_paint(cr.get());
    }
    return image;
}

MapArea Renderer::see_through_area(const WindowConfig& window) {
    // Cached by background path as fractions of the picture, so windows of any size scale them.
    // For example 0.25, 0.2, 0.5, 0.6 in a 400x300 window give x 100, y 60, w 200, h 180.
    auto it = see_through_.find(window.background);
    if (it == see_through_.end()) {
        // The screen is the see-through run of the day picture through its
        // middle, across and down (clear pixels elsewhere, such as rounded
        // corners, are not the screen). A picture clear at its middle has no
        // screen: the map fills it.
        cairo_surface_t* picture = background(window.background, false);
        int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        int stride = cairo_image_surface_get_stride(picture);
        const unsigned char* data = cairo_image_surface_get_data(picture);
        auto clear = [&](int x, int y) {
            // A pixel is clear when the alpha byte, the top 8 bits of an ARGB32 pixel, is zero.
            return (reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x] >> 24) == 0;
        };
        MapArea share{0, 0, 1, 1};
        const int mx = w / 2, my = h / 2;
        // Walks out from the middle along the middle row and column. For example in a picture 100
        // wide whose middle row is clear from column 20 to 79, left is 20 and right is 79, a share
        // of 60/100.
        if (w > 0 && h > 0 && clear(mx, my)) {
            int left = mx, right = mx, top = my, bottom = my;
            while (left > 0 && clear(left - 1, my)) --left;
            while (right + 1 < w && clear(right + 1, my)) ++right;
            while (top > 0 && clear(mx, top - 1)) --top;
            while (bottom + 1 < h && clear(mx, bottom + 1)) ++bottom;
            share = {static_cast<double>(left) / w, static_cast<double>(top) / h,
                     static_cast<double>(right - left + 1) / w, static_cast<double>(bottom - top + 1) / h};
        }
        it = see_through_.emplace(window.background, share).first;
    }
    const MapArea& s = it->second;
    return {s.x * window.width, s.y * window.height, s.w * window.width, s.h * window.height};
}

cairo_surface_t* Renderer::background(const std::string& path, bool night) {
    // Day and night versions of one path are cached apart.
    auto key = std::make_pair(path, night);
    auto it = backgrounds_.find(key);
    if (it != backgrounds_.end()) return it->second.get();
    // At night a window shows its night picture (main.night.png beside
    // main.png) where it has one, as painted: the panel's own lighting.
    std::string night_path = night ? night_picture_path(path) : std::string();
    // The night picture is used only when it exists as a regular file.
    bool painted_night = !night_path.empty() && is_regular_file(night_path);
    Surface png = read_png(painted_night ? night_path : path, "window background picture");
    // As a picture the host owns: pure black is transparent, and at night a
    // panel without a night picture is dark.
    int w = cairo_image_surface_get_width(png.get()), h = cairo_image_surface_get_height(png.get());
    // Copied into an ARGB32 image of the host, so the pixels can be changed below in one known
    // format.
    Surface picture = new_image(w, h);
    {
        Context cr(cairo_create(picture.get()));
        cairo_set_source_surface(cr.get(), png.get(), 0, 0);
        cairo_paint(cr.get());
    }
    // Flush before touching the data directly, and mark it dirty afterwards, so cairo sees the
    // changes.
    cairo_surface_flush(picture.get());
    unsigned char* data = cairo_image_surface_get_data(picture.get());
    int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            // Fully opaque pure black becomes a fully clear pixel.
            if ((p >> 24) == 0xFF && (p & 0xFFFFFF) == 0) {
                row[x] = 0;
            } else if (night && !painted_night) {
                auto r = static_cast<uint32_t>(((p >> 16) & 0xFF) * kNightRed);
                auto g = static_cast<uint32_t>(((p >> 8) & 0xFF) * kNightGreen);
                auto b = static_cast<uint32_t>((p & 0xFF) * kNightBlue);
                row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
            }
        }
    }
    cairo_surface_mark_dirty(picture.get());
    // backgrounds_ owns the surface; the pointer stays valid while the renderer keeps its cache,
    // since map nodes do not move.
    return backgrounds_.emplace(key, std::move(picture)).first->second.get();
}

Surface Renderer::window_image(PanelHost& host, const WindowConfig& window, double scale, const DrawOptions& options) {
    check_scale(scale);
    Surface image = new_image(window.width * scale, window.height * scale);
    Context cr(cairo_create(image.get()));
    // The context is scaled, so the window is drawn in its own units.
    cairo_scale(cr.get(), scale, scale);
    draw_window_into(cr.get(), host, window, options);
    return image;
}

Surface Renderer::panel_image(PanelHost& host, const PanelConfig& config, double scale, const DrawOptions& options) {
    check_scale(scale);
    const PanelConfig::Screen screen = config.screen();
    Surface image = new_image(static_cast<double>(screen.width) * scale, static_cast<double>(screen.height) * scale);
    Context cr(cairo_create(image.get()));
    cairo_scale(cr.get(), scale, scale);
    // The windscreen goes first, then the open windows in configuration order, so later windows
    // lie over earlier ones.
    paint_windscreen(cr.get(), config, static_cast<double>(screen.width), static_cast<double>(screen.height),
                     options.night);
    for (const WindowConfig& w : config.windows) {
        if (!host.window_open(w.ident)) continue;
        cairo_save(cr.get());
        // Each window is drawn at its own position on the screen.
        cairo_translate(cr.get(), w.x, w.y);
        draw_window_into(cr.get(), host, w, options);
        cairo_restore(cr.get());
    }
    return image;
}

std::string night_picture_path(const std::string& path) {
    std::filesystem::path p(path);
    std::string extension = p.extension().string();
    // "panels/main.png" gives "panels/main.night.png", and a name with no extension gets ".night".
    return p.replace_extension(".night" + extension).string();
}

Surface read_png(const std::string& path, const std::string& what) {
    std::vector<uint8_t> bytes;
    try {
        bytes = read_regular_file(path, limits::kPictureFileBytes, what);
    } catch (const FileError& e) {
        throw std::runtime_error(e.what());
    }
    // The size in the header first, so that a small file cannot make the
    // drawing library set aside room for a huge picture.
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the signature, the first chunk's length and type, and the width and height
    // that follow.
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        throw std::runtime_error(path + ": the " + what + " is not a PNG file");
    // PNG numbers are big-endian: the width is at byte 16 and the height at byte 20.
    auto be32 = [&](size_t at) {
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    };
    try {
        // Called only for its checks; the size is not used.
        picture_size(be32(16), be32(20));
    } catch (const PictureError& e) {
        throw std::runtime_error(path + ": the " + what + " is too large: " + e.what());
    }
    struct Cursor {
        const std::vector<uint8_t>* bytes;
        size_t at;
    } cursor{&bytes, 0};
    // Serves the bytes already read. A request past the end is a read error and not a short read,
    // and the captureless lambda converts to the function pointer cairo wants.
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* c = static_cast<Cursor*>(closure);
        if (c->bytes->size() - c->at < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, c->bytes->data() + c->at, length);
        c->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    Surface png(cairo_image_surface_create_from_png_stream(read, &cursor));
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": cannot read the " + what + ": " +
                                 cairo_status_to_string(cairo_surface_status(png.get())));
    return png;
}

std::string png_bytes(cairo_surface_t* image) {
    std::string bytes;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        // Appending never fails, so only cairo's own status can stop the encoding.
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_status_t status = cairo_surface_write_to_png_stream(image, append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot encode a picture: ") + cairo_status_to_string(status));
    return bytes;
}

void write_png(cairo_surface_t* image, const std::string& path) {
    check_path(path, "picture");
    // An error surface is refused before any directory is made.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": cannot write the picture: " + cairo_status_to_string(cairo_surface_status(image)));
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A failure to make the directories is ignored here; the write below then reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": cannot write the picture: " + cairo_status_to_string(status));
}

}  // namespace panel::render
