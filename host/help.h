// What the pointer shows over a gauge: the tooltip text of each help id the
// panel's mouse rectangles carry, and the name of each cursor.
#pragma once

#include <cstdint>
#include <span>

namespace panel {

struct HelpText {
    uint32_t id;
    const char* text;
};

// Every help id of the panel with the English text its tooltip shows.
std::span<const HelpText> help_texts();
// The tooltip text of a help id, or null for 0 and for an id the table does not list.
const char* help_text(uint32_t id);

// The cursor shown over a rectangle: "step up" (1), "step down" (2),
// "hand" (5), or null for none (-1) and for a number the host does not draw.
const char* cursor_name(int32_t cursor);

}  // namespace panel
