#include "host/serve/draw_ops.h"

#include <cmath>
#include <cstdio>

#include "host/render/text.h"

namespace panel::serve {
namespace {

void append_number(std::string& out, double value) {
    char text[32];
    int n = std::snprintf(text, sizeof text, "%.7g", std::isfinite(value) ? value : 0.0);
    out.append(text, static_cast<size_t>(n));
}

void append_numbers(std::string& out, std::initializer_list<double> values) {
    for (double v : values) {
        out += ',';
        append_number(out, v);
    }
}

void append_colour(std::string& out, uint32_t colour) {
    // A colour reference holds red in its low byte.
    char text[16];
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    out += text;
}

// The page's bitmap flags: bit 0 pure black is clear, bit 1 keeps its light at night.
int bitmap_flags(const ELEMENT_HEADER& record) {
    return ((record.image_flags & kImageTransparent) ? 1 : 0) | ((record.image_flags & kImageKeepsLight) ? 2 : 0);
}

void append_text(std::string& out, const ELEMENT_STRING& element, const std::string& text, int32_t selection) {
    out += "[\"text\"";
    append_numbers(out, {static_cast<double>(element.header.position.x), static_cast<double>(element.header.position.y),
                         static_cast<double>(element.size.width), static_cast<double>(element.size.height)});
    out += ',';
    append_json_string(out, text);
    out += ',';
    append_json_string(out, render::font_family(element.font_face));
    out += element.font_weight >= 600 ? ",true," : ",false,";
    append_colour(out, element.foreground);
    out += ',';
    if ((element.background & 0xFFFFFF) != 0)
        append_colour(out, element.background);
    else
        out += "null";
    out += ',';
    append_colour(out, element.highlight_colour);
    out += ",[";
    bool first = true;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!render::text_highlighted(element.highlights, selection, i)) continue;
        if (!first) out += ',';
        first = false;
        append_number(out, static_cast<double>(i));
    }
    out += "],";
    append_number(out, element.max_length);
    out += ']';
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    out += '"';
}

void append_draw_ops(std::string& out, const GaugeState& gauge, int32_t selection) {
    out += '[';
    bool first = true;
    auto begin = [&](const char* op) {
        if (!first) out += ',';
        first = false;
        out += "[\"";
        out += op;
        out += '"';
    };
    for (const ElementState& e : gauge.elements()) {
        // As the renderer: only what the update decided is drawn (which
        // includes that the module holds the picture).
        if (!e.drawn) continue;
        const ELEMENT_HEADER& record = *e.record;
        if (record.kind == kElementString) {
            if (e.text.empty()) continue;
            if (!first) out += ',';
            first = false;
            append_text(out, *reinterpret_cast<const ELEMENT_STRING*>(&record), e.text, selection);
            continue;
        }
        const Placement& p = e.placement;
        if (p.bitmap < 0) continue;
        const double id = p.bitmap, flags = bitmap_flags(record);
        const double x = record.position.x, y = record.position.y;
        switch (record.kind) {
            case kElementNeedle:
                begin("needle");
                append_numbers(out, {id, flags, x, y, static_cast<double>(record.offset.x),
                                     static_cast<double>(record.offset.y), std::fmod(p.shown_angle, 360.0)});
                break;
            case kElementSlider:
                begin("image");
                append_numbers(out, {id, flags, x + p.dx, y + p.dy});
                break;
            case kElementMovingImage:
                // The window the strip is seen through: found at load.
                if (e.held_bitmap(1) == nullptr) continue;
                begin("strip");
                append_numbers(out, {id, flags, x, y, p.dx, p.dy});
                break;
            case kElementSprite: {
                // The companion that masks and overlays it: found at load.
                if (e.held_bitmap(1) == nullptr) continue;
                auto* sprite = reinterpret_cast<const ELEMENT_SPRITE*>(&record);
                begin("sprite");
                append_numbers(out, {id, flags, x, y, p.cx, p.cy, p.turn, sprite->texture_scale_x,
                                     sprite->texture_scale_y});
                break;
            }
            default:  // static images and icons
                begin("image");
                append_numbers(out, {id, flags, x, y});
                break;
        }
        out += ']';
    }
    out += ']';
}

}  // namespace panel::serve
