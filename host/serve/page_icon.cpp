/*
 * Draws the panel's icon with cairo into an ARGB image of the requested size and returns it as PNG
 * bytes. favicon_ico wraps a 32-pixel PNG in a Windows icon file. All drawing is done in a fixed
 * 64-unit square that icon_png scales to the requested size. The little-endian writers build the
 * icon file's header.
 */
#include "host/serve/page_icon.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "host/render/gauge_renderer.h"

namespace panel::serve {
namespace {

// Traces four quarter arcs clockwise, each centred radius in from a corner: side 64, radius 12
// puts centres at (52,12), (52,52), (12,52), (12,12). The new sub-path keeps cairo from joining
// the first arc to an earlier current point.
void rounded_square(cairo_t* cr, double side, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, side - radius, radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, side - radius, side - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, radius, side - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, radius, radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Drawn on a 64-unit square, as icon.svg.
void draw_icon(cairo_t* cr) {
    rounded_square(cr, 64, 12);
    cairo_set_source_rgb(cr, 0x1a / 255.0, 0x1e / 255.0, 0x23 / 255.0);
    cairo_fill(cr);
    // A disc of radius 25 is filled, then a clip of radius 21 leaves a 4-unit ring around whatever
    // is painted inside.
    cairo_arc(cr, 32, 32, 25, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0x0b / 255.0, 0x0d / 255.0, 0x10 / 255.0);
    cairo_fill(cr);
    // The save/restore pair scopes the clip, so the stroke drawn afterwards is not cut to the
    // disc.
    cairo_save(cr);
    cairo_arc(cr, 32, 32, 21, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0x3a / 255.0, 0x78 / 255.0, 0xc0 / 255.0);
    // The upper fill covers y 0 to 34 and the lower one y 34 to 64. The 2-unit band from 33 to 35
    // is drawn last, over the seam.
    cairo_rectangle(cr, 0, 0, 64, 34);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0x8a / 255.0, 0x5a / 255.0, 0x2b / 255.0);
    cairo_rectangle(cr, 0, 34, 64, 30);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 33, 64, 2);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 18, 34);
    cairo_line_to(cr, 27, 34);
    cairo_line_to(cr, 32, 38);
    cairo_line_to(cr, 37, 34);
    cairo_line_to(cr, 46, 34);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0xf2 / 255.0, 0xc2 / 255.0, 0x30 / 255.0);
    cairo_stroke(cr);
}

// Writes the low byte first: 0x0120 gives 0x20, then 0x01.
void put_le16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

void put_le32(std::string& out, uint32_t v) {
    put_le16(out, static_cast<uint16_t>(v & 0xffff));
    put_le16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string icon_png(int size) {
    // The scale maps the 64-unit drawing onto the surface: size 32 gives 0.5. The context is
    // destroyed before encoding, and the surface only after png_bytes returns.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(image);
    cairo_scale(cr, size / 64.0, size / 64.0);
    draw_icon(cr);
    cairo_destroy(cr);
    std::string png = render::png_bytes(image);
    cairo_surface_destroy(image);
    return png;
}

std::string favicon_ico() {
    constexpr int kSide = 32;
    const std::string png = icon_png(kSide);
    std::string ico;
    // The directory: reserved, type 1 (icon), one image.
    put_le16(ico, 0);
    put_le16(ico, 1);
    put_le16(ico, 1);
    // Its entry: width, height, no palette, reserved, planes, bits per
    // pixel, the image's size and where it starts (after this header).
    ico += static_cast<char>(kSide);
    ico += static_cast<char>(kSide);
    ico += '\0';
    ico += '\0';
    put_le16(ico, 1);
    put_le16(ico, 32);
    put_le32(ico, static_cast<uint32_t>(png.size()));
    // The image starts after the 6-byte directory and its single 16-byte entry, at byte 22.
    put_le32(ico, 6 + 16);
    return ico + png;
}

}  // namespace panel::serve
