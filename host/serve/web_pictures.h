// Pictures made small for the pages. The GPS map, sent twice a second: a
// palette of at most 256 colours with their alpha (libimagequant), written
// as an 8-bit PNG at zlib's best compression, a few kilobytes where the
// full-colour PNG is tens. The windows' pictures, the largest files a page
// fetches: WebP (libwebp), lossy colour at a high quality over lossless
// alpha, a tenth of the PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string>

namespace panel::serve {

// The whole image (ARGB32) as a palette PNG; throws std::runtime_error when
// the reduction fails.
std::string palette_png(cairo_surface_t* image, int colours = 128);

// The image (ARGB32) as an 8-bit palette PNG holding exactly its pixels,
// when it has at most 256 colours (with their alpha), as the modules'
// bitmaps have; nothing when it has more.
std::optional<std::string> exact_palette_png(cairo_surface_t* image);

// The whole image (ARGB32) as WebP at `quality` (0 to 100) with its alpha
// kept exactly; throws std::runtime_error when the encoder fails.
std::string webp_picture(cairo_surface_t* image, float quality = 90);

// Appends `v` in four bytes, the most significant first: a PNG's lengths,
// and a bitmap bundle's.
void put_be32(std::string& out, uint32_t v);

}  // namespace panel::serve
