// What a gauge shows, as the live panel's page paints it: the operations of
// the host's renderer in order (which bitmap where, turned how far; which
// text, laid out by the host's text layout: font size and each character's
// place), written as a JSON array of objects with named fields. The page
// paints them from the module's own bitmaps; the host evaluated the gauge
// once, at its update.
#pragma once

#include <string>
#include <vector>

#include "host/gauge_state.h"

namespace panel::serve {

// Appends the gauge's draw operations, as at its last update, to `out`:
// a JSON array (see PROTOCOL.md beside this file). `selection` is the host's
// highlight selection.
void append_draw_ops(std::string& out, const GaugeState& gauge, int32_t selection);

// A bitmap the page paints a gauge's operations from, in the kind it asks
// for (`opaque`, `transparent`, `mask` or `overlay`).
struct DrawBitmap {
    int32_t id;
    const char* kind;
};

// The bitmaps the gauge's operations paint from, as at its last update, in
// the order the page asks for them: each operation's own, then a strip's
// frame or a sprite's mask and overlay.
std::vector<DrawBitmap> draw_bitmaps(const GaugeState& gauge);

// Appends `text` as a JSON string. Bytes beyond ASCII are read as Latin-1,
// the character set of the modules' texts.
void append_json_string(std::string& out, std::string_view text);

}  // namespace panel::serve
