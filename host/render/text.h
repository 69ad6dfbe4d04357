// Drawing a string element's text: its font, its box, its colours and the
// characters the host's selection highlights.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "framework/gauge.h"

namespace panel::render {

// The installed font that stands for a gauge's font name: "Quartz" is
// drawn with DSEG14 Classic, "arial" with Liberation Sans; other names as they are.
std::string font_family(const char* face);

// Whether the host's selection lights character `index` of a string with
// these highlights.
bool text_highlighted(const HIGHLIGHT* list, int32_t selection, size_t index);

// Where a string element's text goes, as the host draws it: the font at a
// pixel size that fits the element's full length into its box, the line
// centred in the box, each character's origin on a whole pixel.
struct TextLayout {
    std::string family;
    bool bold = false;
    // The font's pixel size.
    double size = 0;
    // The baseline, in gauge coordinates.
    double baseline = 0;
    // Each character's origin on the baseline, one for each byte of the text.
    std::vector<double> x;
};

// Lays `text` out in the element's box (gauge coordinates) with cairo's
// measures at gauge pixels, as draw_text draws it.
TextLayout layout_text(const ELEMENT_STRING& element, const std::string& text);

// Draws `text` in the element's box (gauge coordinates), centred on one line,
// sized to fit the box. A black background is transparent; another colour
// fills the box behind a non-empty text only.
void draw_text(cairo_t* cr, const ELEMENT_STRING& element, const std::string& text, int32_t selection);

}  // namespace panel::render
