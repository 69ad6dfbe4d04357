#include "host/serve/draw_ops.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "host/render/element_picture.h"
#include "host/render/text.h"

namespace panel::serve {
namespace {

void append_number(std::string& out, double value) {
    char text[32];
    int n = std::snprintf(text, sizeof text, "%.7g", std::isfinite(value) ? value : 0.0);
    out.append(text, static_cast<size_t>(n));
}

// Appends `,"name":value` for each field, the value to the nearest
// multiple of its step (none: as it is).
struct Field {
    const char* name;
    double value;
    double step = 0;
};
void append_fields(std::string& out, std::initializer_list<Field> fields) {
    for (const Field& f : fields) {
        out += ",\"";
        out += f.name;
        out += "\":";
        append_number(out, f.step > 0 ? std::round(f.value / f.step) * f.step : f.value);
    }
}

// How finely a moving part's place is sent: its tip or edge to about a
// twentieth of a pixel (a needle's tip 150 px from its pivot, a ball's edge
// 150 px from its centre). A gauge whose parts drift by less than that, as
// a fuel needle does from frame to frame, is not sent again until the drift
// shows; the page's picture stays within a twentieth of a pixel of the
// host's.
constexpr double kDegreesStep = 0.02;
constexpr double kRadiansStep = 0.0003;
constexpr double kPixelStep = 0.05;

void append_numbers(std::string& out, const std::vector<double>& values) {
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        append_number(out, values[i]);
    }
    out += ']';
}

void append_colour(std::string& out, uint32_t colour) {
    // A colour reference holds red in its low byte.
    char text[16];
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    out += text;
}

void append_text(std::string& out, const ELEMENT_STRING& element, const std::string& text, int32_t selection) {
    render::TextLayout layout = render::layout_text(element, text);
    out += "{\"op\":\"text\",\"text\":";
    append_json_string(out, text);
    out += ",\"font\":";
    append_json_string(out, layout.family);
    out += layout.bold ? ",\"bold\":true" : ",\"bold\":false";
    append_fields(out, {{"size", layout.size}, {"baseline", layout.baseline}});
    out += ",\"x\":";
    append_numbers(out, layout.x);
    out += ",\"box\":";
    append_numbers(out, {static_cast<double>(element.header.position.x), static_cast<double>(element.header.position.y),
                         static_cast<double>(element.size.width), static_cast<double>(element.size.height)});
    out += ",\"fg\":";
    append_colour(out, element.foreground);
    out += ",\"bg\":";
    if ((element.background & 0xFFFFFF) != 0)
        append_colour(out, element.background);
    else
        out += "null";
    out += ",\"hl\":";
    append_colour(out, element.highlight_colour);
    std::vector<double> lit;
    for (size_t i = 0; i < text.size(); ++i)
        if (render::text_highlighted(element.highlights, selection, i)) lit.push_back(static_cast<double>(i));
    out += ",\"lit\":";
    append_numbers(out, lit);
    out += '}';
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
    for (const ElementState& e : gauge.elements()) {
        if (e.record->kind == kElementString) {
            if (!e.drawn || e.text.empty()) continue;
            if (!first) out += ',';
            first = false;
            append_text(out, *reinterpret_cast<const ELEMENT_STRING*>(e.record), e.text, selection);
            continue;
        }
        render::ElementPicture pic;
        if (!render::element_picture(e, pic)) continue;
        if (!first) out += ',';
        first = false;
        using Kind = render::ElementPicture::Kind;
        const char* op = pic.kind == Kind::Needle  ? "needle"
                         : pic.kind == Kind::Strip ? "strip"
                         : pic.kind == Kind::Sprite ? "sprite"
                                                    : "image";
        out += "{\"op\":\"";
        out += op;
        out += '"';
        // The page's bitmap flags: bit 0 pure black is clear, bit 1 keeps its light at night.
        const double flags = (pic.transparent ? 1 : 0) | (pic.keeps_light ? 2 : 0);
        append_fields(out, {{"id", static_cast<double>(pic.bitmap)}, {"flags", flags}, {"x", pic.x}, {"y", pic.y}});
        switch (pic.kind) {
            case Kind::Needle:
                append_fields(out, {{"ox", pic.ox}, {"oy", pic.oy}, {"degrees", pic.degrees, kDegreesStep}});
                break;
            case Kind::Strip: append_fields(out, {{"dx", pic.dx, kPixelStep}, {"dy", pic.dy, kPixelStep}}); break;
            case Kind::Sprite:
                append_fields(out, {{"cx", pic.cx, kPixelStep},
                                    {"cy", pic.cy, kPixelStep},
                                    {"radians", pic.turn, kRadiansStep},
                                    {"sx", pic.sx},
                                    {"sy", pic.sy}});
                break;
            case Kind::Image: break;
        }
        out += '}';
    }
    out += ']';
}

std::vector<DrawBitmap> draw_bitmaps(const GaugeState& gauge) {
    using Kind = render::ElementPicture::Kind;
    std::vector<DrawBitmap> bitmaps;
    for (const ElementState& e : gauge.elements()) {
        render::ElementPicture pic;
        if (e.record->kind == kElementString || !render::element_picture(e, pic)) continue;
        bitmaps.push_back({pic.bitmap, pic.transparent ? "transparent" : "opaque"});
        if (pic.kind == Kind::Strip) bitmaps.push_back({pic.bitmap + 1, "transparent"});
        if (pic.kind == Kind::Sprite) {
            bitmaps.push_back({pic.bitmap + 1, "mask"});
            bitmaps.push_back({pic.bitmap + 1, "overlay"});
        }
    }
    return bitmaps;
}

}  // namespace panel::serve
