// Pictures that travel often, made small: a picture reduced to a palette
// of at most 256 colours with their alpha (libimagequant), written as an
// 8-bit PNG at zlib's best compression. The GPS map goes to the pages so:
// a few kilobytes where the full-colour PNG is tens.
#pragma once

#include <cairo.h>

#include <string>

namespace panel::serve {

// The whole image (ARGB32) as a palette PNG; throws std::runtime_error when
// the reduction fails.
std::string palette_png(cairo_surface_t* image, int colours = 128);

}  // namespace panel::serve
