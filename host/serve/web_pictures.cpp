/*
 * Turns a Cairo ARGB32 surface into a compact picture: a palette PNG of its exact colours, a
 * palette PNG reduced by libimagequant, or WebP. Each public function first undoes Cairo's
 * premultiplied alpha with straight_rgba, so every encoder gets straight RGBA bytes. The two PNG
 * paths build a palette of 0xRRGGBBAA words and one index byte per pixel, then pass both to
 * write_palette_png, which frames each chunk with chunk and put_be32. Library failures throw
 * std::runtime_error; only the exact path reports too many colours, and it does so by returning
 * nothing.
 */
#include "host/serve/web_pictures.h"

#include <libimagequant.h>
#include <webp/encode.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace panel::serve {
namespace {

// One deleter overloaded for each libimagequant handle, so a LiqPtr of any of the three types is
// freed by its matching destroy call on every exit, throws included.
struct LiqDeleter {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};
template <typename T>
using LiqPtr = std::unique_ptr<T, LiqDeleter>;

// Appends one PNG chunk. The length counts only the data, but the CRC covers the four type bytes
// and the data together, so the two are joined into body first; type must point at four
// characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put_be32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put_be32(out,
          static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// Cairo keeps its colours multiplied by alpha, one 32-bit word a pixel.
std::vector<uint8_t> straight_rgba(cairo_surface_t* image, int width, int height) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            // Each word holds alpha in its top byte and red, green and blue below it; c = 0, 1, 2
            // shifts by 16, 8, 0.
            const uint32_t a = p >> 24;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = (p >> (16 - 8 * c)) & 0xff;
                // Divides the premultiplied value by alpha, rounding: v = 64, a = 128 gives (16320
                // + 64) / 128 = 128. Fully clear pixels become black, so there is no division by
                // zero.
                out[c] = static_cast<uint8_t>(a == 0 ? 0 : (v * 255 + a / 2) / a);
            }
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return rgba;
}

// An 8-bit palette PNG: each row's indices, the palette's colours and alphas.
std::string write_palette_png(int width, int height, const uint8_t* indices, const std::vector<uint32_t>& rgba) {
    // Each row is one filter byte plus width index bytes, so width 3 and height 2 take 8 bytes.
    std::vector<uint8_t> rows(static_cast<size_t>(width + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Each row after its filter byte (none).
        rows[static_cast<size_t>(y) * (width + 1)] = 0;
        std::copy_n(indices + static_cast<size_t>(y) * width, width, &rows[static_cast<size_t>(y) * (width + 1) + 1]);
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put_be32(header, static_cast<uint32_t>(width));
    put_be32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no filter, no interlace
    chunk(png, "IHDR", header);
    std::string plte, trns;
    for (uint32_t c : rgba) {
        // Palette words are 0xRRGGBBAA: the top three bytes go to PLTE in order and the alpha byte
        // to tRNS, so the two chunks keep the same entry count.
        for (int shift : {24, 16, 8}) plte += static_cast<char>((c >> shift) & 0xff);
        trns += static_cast<char>(c & 0xff);
    }
    chunk(png, "PLTE", plte);
    chunk(png, "tRNS", trns);
    // compressBound gives the worst-case deflated size; compress2 overwrites size with the bytes
    // it actually used, and the resize trims the rest.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("palette picture: compression failed");
    deflated.resize(size);
    chunk(png, "IDAT", deflated);
    chunk(png, "IEND", "");
    return png;
}

}  // namespace

void put_be32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

std::optional<std::string> exact_palette_png(cairo_surface_t* image) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    std::vector<uint8_t> rgba = straight_rgba(image, width, height);
    std::vector<uint32_t> palette;
    std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
    uint32_t last = 0;
    uint8_t last_index = 0;
    for (size_t i = 0; i < indices.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Clear pixels are all one colour.
        const uint32_t c = p[3] == 0 ? 0 : (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
        // Runs of one colour reuse last_index and skip the linear search. The empty test matters
        // for the first pixel: last starts at 0, so a clear first pixel would otherwise take index
        // 0 without entering the palette.
        if (palette.empty() || c != last) {
            auto it = std::find(palette.begin(), palette.end(), c);
            if (it == palette.end()) {
                // Capping the palette at 256 entries keeps every index within a byte; the 257th
                // distinct colour gives up and returns nothing.
                if (palette.size() == 256) return std::nullopt;
                it = palette.insert(palette.end(), c);
            }
            last = c;
            last_index = static_cast<uint8_t>(it - palette.begin());
        }
        indices[i] = last_index;
    }
    return write_palette_png(width, height, indices.data(), palette);
}

std::string palette_png(cairo_surface_t* image, int colours) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    std::vector<uint8_t> rgba = straight_rgba(image, width, height);

    LiqPtr<liq_attr> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), colours) != LIQ_OK || liq_set_speed(attr.get(), 8) != LIQ_OK)
        throw std::runtime_error("palette picture: the colour reduction cannot be set up");
    // The image reads from rgba, which is declared earlier and so is destroyed after input.
    LiqPtr<liq_image> input(liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
    liq_result* raw = nullptr;
    if (!input || liq_image_quantize(input.get(), attr.get(), &raw) != LIQ_OK)
        throw std::runtime_error("palette picture: the colour reduction failed");
    LiqPtr<liq_result> result(raw);
    liq_set_dithering_level(result.get(), 0.5f);
    std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
    if (liq_write_remapped_image(result.get(), input.get(), indices.data(), indices.size()) != LIQ_OK)
        throw std::runtime_error("palette picture: the colour reduction failed");
    // The palette belongs to result; it is copied out as 0xRRGGBBAA words, the layout
    // write_palette_png expects, before result is destroyed.
    const liq_palette* palette = liq_get_palette(result.get());
    std::vector<uint32_t> entries;
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        entries.push_back(uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a);
    }
    return write_palette_png(width, height, indices.data(), entries);
}

std::string webp_picture(cairo_surface_t* image, float quality) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    std::vector<uint8_t> rgba = straight_rgba(image, width, height);
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw std::runtime_error("WebP picture: the encoder cannot be set up");
    config.quality = quality;
    config.alpha_quality = 100;
    // exact keeps the RGB values under fully transparent pixels; with alpha_quality 100, alpha is
    // encoded losslessly.
    config.exact = 1;
    config.method = 4;
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool ok = WebPPictureImportRGBA(&picture, rgba.data(), width * 4) && WebPEncode(&config, &picture);
    // The bytes are copied into a string before the writer is cleared, and both picture and writer
    // are freed before a failure throws.
    std::string out = ok ? std::string(reinterpret_cast<const char*>(writer.mem), writer.size) : std::string();
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!ok) throw std::runtime_error("WebP picture: the encoder failed");
    return out;
}

}  // namespace panel::serve
