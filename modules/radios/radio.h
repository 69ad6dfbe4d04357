// What every gauge file of the radio stack shares: the framework's record
// builders, the host's numbers, and the stack's display text.
#pragma once

#include "framework/numbers/autopilot.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/radios.h"
#include "framework/records.h"

namespace radios {

using namespace sim;

// Every display of the radio stack is drawn in "Quartz" on black, one
// centred line; the colours are each display's own.
struct DisplayText {
    PIXPOINT position;
    PIXSIZE size;
    uint32_t image_flags;
    const FAILURE_RECORD* failures;
    uint32_t tokens[3];
    uint32_t foreground;
    uint32_t highlight;
    uint32_t max_length;
    const HIGHLIGHT* highlights;
    StringCallback callback;
    uint32_t special_flags = 0;
    ELEMENT_HEADER** children = nullptr;
};

constexpr ELEMENT_STRING display_string(GAUGEHDR* gauge, const DisplayText& t) {
    return text_string(gauge, {.font = "Quartz", .foreground = t.foreground, .highlight = t.highlight},
                       {.position = t.position,
                        .size = t.size,
                        .max_length = t.max_length,
                        .tokens = {t.tokens[0], t.tokens[1], t.tokens[2]},
                        .callback = t.callback,
                        .image_flags = t.image_flags,
                        .failures = t.failures,
                        .highlights = t.highlights,
                        .special_flags = t.special_flags,
                        .children = t.children});
}

}  // namespace radios
