/*
 * Fits a string element's text into its box and draws it one character at a time. layout_on
 * selects the font from the element's face and weight and sizes it with fitting_size. It then
 * centres the line and rounds the baseline and each character's origin to whole pixels. draw_text
 * runs it on the target context, while layout_text runs it on a private 1x1 surface, so both get
 * the same positions. Each character is coloured on its own, so the selection can light single
 * characters.
 */
#include "host/render/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

namespace panel::render {
namespace {

void set_colour(cairo_t* cr, uint32_t colour) {
    // The low byte is red, so colours are laid out 0x00BBGGRR.
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

// Share of the box's width the widest text of the element's full length
// ("8" repeated) takes, and of its height the font's ascent takes.
constexpr double kWidthFill = 0.94;
constexpr double kHeightFill = 0.72;

// The font size at which a text of the element's full length fits its box.
double fitting_size(cairo_t* cr, const ELEMENT_STRING& element) {
    // A max_length of 0 is measured as one character.
    std::string widest(std::max<uint32_t>(element.max_length, 1), '8');
    cairo_set_font_size(cr, 100.0);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, widest.c_str(), &extents);
    // Sizes scale linearly from the 100 measurement. For example, a 50-pixel box whose "8888"
    // advances 240 at size 100 gives 100*50*0.94/240 ≈ 19.6 by width. The smaller of the width and
    // height fits wins. The checks on advance and ascent avoid dividing by zero.
    double by_width = extents.x_advance > 0 ? 100.0 * element.size.width * kWidthFill / extents.x_advance : 100.0;
    double glyph_height = font.ascent > 0 ? font.ascent : 100.0;
    double by_height = 100.0 * element.size.height * kHeightFill / glyph_height;
    return std::min(by_width, by_height);
}

// Lays the text out with the measures of `cr`'s target, leaving its font set.
TextLayout layout_on(cairo_t* cr, const ELEMENT_STRING& element, const std::string& text) {
    TextLayout layout;
    layout.family = font_family(element.font_face);
    layout.bold = element.font_weight >= 600;
    cairo_select_font_face(cr, layout.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           layout.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    layout.size = fitting_size(cr, element);
    cairo_set_font_size(cr, layout.size);
    cairo_text_extents_t whole;
    cairo_text_extents(cr, text.c_str(), &whole);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // Text wider than the box starts left of it, and draw_text's clip cuts off what overflows.
    double x = element.header.position.x + (element.size.width - whole.x_advance) / 2.0;
    // Cairo puts every glyph on the pixel grid: the origins are whole pixels.
    layout.baseline = std::floor(element.header.position.y + (element.size.height + font.ascent - font.descent) / 2.0 + 0.5);
    layout.x.reserve(text.size());
    // Each character advances by its own width measured alone. Pair kerning is therefore left out,
    // which matches draw_text showing the characters one by one at these origins.
    for (char ch : text) {
        layout.x.push_back(std::floor(x + 0.5));
        char one[2] = {ch, 0};
        cairo_text_extents_t glyph;
        cairo_text_extents(cr, one, &glyph);
        x += glyph.x_advance;
    }
    return layout;
}

// A context on a pixel of a gauge-sized picture's kind, to measure with.
class Measure {
public:
    // surface_ is declared before cr_, so it is created first and destroyed last, after the
    // context that draws on it.
    Measure()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), cairo_surface_destroy),
          cr_(cairo_create(surface_.get()), cairo_destroy) {}
    cairo_t* get() { return cr_.get(); }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

}  // namespace

bool text_highlighted(const HIGHLIGHT* list, int32_t selection, size_t index) {
    if (list == nullptr || selection == 0) return false;
    // The list ends at an entry whose selection, first and last are all zero. first and last are
    // inclusive character indices, and a selection of 0 lights nothing.
    for (; !(list->selection == 0 && list->first == 0 && list->last == 0); ++list) {
        auto i = static_cast<int32_t>(index);
        if (list->selection == selection && i >= list->first && i <= list->last) return true;
    }
    return false;
}

std::string font_family(const char* face) {
    // The face is a fixed-size field that may have no terminating zero, so the length stops at
    // kFontFaceSize.
    std::string name(face, strnlen(face, kFontFaceSize));
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The match ignores case. An unmatched name is returned with its original case.
    if (lower == "quartz") return "DSEG14 Classic";
    if (lower == "arial") return "Liberation Sans";
    return name;
}

TextLayout layout_text(const ELEMENT_STRING& element, const std::string& text) {
    // Each thread gets its own measuring context, so concurrent layouts never share one.
    thread_local Measure measure;
    return layout_on(measure.get(), element, text);
}

void draw_text(cairo_t* cr, const ELEMENT_STRING& element, const std::string& text, int32_t selection) {
    if (text.empty()) return;
    double x0 = element.header.position.x, y0 = element.header.position.y;
    double w = element.size.width, h = element.size.height;
    cairo_save(cr);
    // Only the colour bits are tested, so a black background draws nothing and whatever is beneath
    // shows through.
    if ((element.background & 0xFFFFFF) != 0) {
        set_colour(cr, element.background);
        cairo_rectangle(cr, x0, y0, w, h);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x0, y0, w, h);
    // The clip and colour source are undone by the cairo_restore at the end.
    cairo_clip(cr);
    TextLayout layout = layout_on(cr, element, text);
    for (size_t i = 0; i < text.size(); ++i) {
        char one[2] = {text[i], 0};
        set_colour(cr, text_highlighted(element.highlights, selection, i) ? element.highlight_colour : element.foreground);
        cairo_move_to(cr, layout.x[i], layout.baseline);
        cairo_show_text(cr, one);
    }
    cairo_restore(cr);
}

}  // namespace panel::render
