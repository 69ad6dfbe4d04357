// Builders for gauge records, so that a gauge's tables read like the tables
// of the instrument: one record per line, in draw order, every host field
// zero. Each builder is constexpr: the records stay constant-initialised
// static data of the module that declares them.
//
//   ELEMENT_NEEDLE asi_needle = needle(&asi_gauge, {.bitmap = kBmpAsiNeedle, .pivot = {150, 150},
//                                                   .bitmap_pivot = {12, 5}, .token = sim::kVarAirspeed,
//                                                   .calibration = calibration(asi_scale), .rate_limit = 6,
//                                                   .image_flags = 0x3});
#pragma once

#include <cstddef>

#include "framework/gauge.h"

// A host variable reference: the token alone.
constexpr MODULE_VAR module_var(uint32_t token) {
    return MODULE_VAR{.token = token, .host_reference = nullptr, .host_type = 0, .value = {}, .previous_value = {}};
}

// The header every element starts with.
constexpr ELEMENT_HEADER element(uint32_t kind, int32_t bitmap, PIXPOINT position, GAUGEHDR* gauge, uint32_t image_flags,
                                 const FAILURE_RECORD* failures = nullptr, ELEMENT_HEADER** children = nullptr,
                                 uint32_t special_flags = 0, PIXPOINT offset = {}) {
    return ELEMENT_HEADER{.kind = kind, .bitmap = bitmap, .position = position, .previous_position = {},
                          .offset = offset, .gauge = gauge, .previous_element = nullptr, .children = children,
                          .failures = failures, .image_flags = image_flags, .special_flags = special_flags,
                          .host_reserved = 0};
}

// -- static images and icons ----------------------------------------------------

constexpr ELEMENT_STATIC_IMAGE static_image(GAUGEHDR* gauge, int32_t bitmap, PIXPOINT position, uint32_t image_flags,
                                            ELEMENT_HEADER** children = nullptr,
                                            const FAILURE_RECORD* failures = nullptr) {
    return ELEMENT_STATIC_IMAGE{element(kElementStaticImage, bitmap, position, gauge, image_flags, failures, children)};
}

// Icon k shows bitmap + k; a negative value shows none.
constexpr ELEMENT_ICON icon(GAUGEHDR* gauge, int32_t bitmap, uint32_t icon_count, PIXPOINT position,
                            uint32_t image_flags, const FAILURE_RECORD* failures, uint32_t token,
                            IconCallback callback, ELEMENT_HEADER** children = nullptr, uint32_t switch_type = 0) {
    return ELEMENT_ICON{.header = element(kElementIcon, bitmap, position, gauge, image_flags, failures, children),
                        .source = module_var(token), .host_reserved = 0, .switch_type = switch_type,
                        .host_conversion = {}, .icon_count = icon_count, .host_state = {}, .callback = callback};
}

// -- needles ----------------------------------------------------------------------

// A calibration table and its length, taken from the array itself.
struct Calibration {
    NONLINEARITY* table = nullptr;
    uint32_t entries = 0;
};

template <size_t N>
constexpr Calibration calibration(NONLINEARITY (&table)[N]) {
    return {table, static_cast<uint32_t>(N)};
}

struct NeedleSpec {
    int32_t bitmap;
    // Where the needle turns, on the face.
    PIXPOINT pivot;
    // The same point inside the needle bitmap: the centre of its drawn hub.
    PIXPOINT bitmap_pivot;
    uint32_t token;
    // None: the value is degrees, clockwise from the bitmap as drawn.
    Calibration calibration = {};
    // Most the needle moves per update (6 where the panel damps a needle), 0 for none.
    int32_t rate_limit = 0;
    NeedleCallback callback = nullptr;
    uint32_t image_flags = 0;
    const FAILURE_RECORD* failures = nullptr;
    ELEMENT_HEADER** children = nullptr;
};

constexpr ELEMENT_NEEDLE needle(GAUGEHDR* gauge, const NeedleSpec& n) {
    return ELEMENT_NEEDLE{
        .header = element(kElementNeedle, n.bitmap, n.pivot, gauge, n.image_flags, n.failures, n.children, 0,
                          n.bitmap_pivot),
        .source = module_var(n.token),
        .host_value = {},
        .calibration = n.calibration.table,
        .calibration_entries = n.calibration.entries,
        .rate_limit = n.rate_limit,
        .host_angle = {},
        .callback = n.callback,
    };
}

// -- strings ----------------------------------------------------------------------

// A module's look for its texts, set once: font, colours and drawing options.
struct TextStyle {
    const char* font;
    uint32_t foreground;
    uint32_t background = rgb(0, 0, 0);  // black: transparent
    uint32_t highlight = rgb(255, 255, 255);
    uint32_t weight = 400;
    uint32_t charset = 1;
    uint32_t draw_flags = 0x25;  // one line, centred both ways
};

// One text box: where, how long, what it reads and who writes it.
struct TextBox {
    PIXPOINT position;
    PIXSIZE size;
    uint32_t max_length;
    // Up to three inputs of the callback; 0 for an unused slot.
    uint32_t tokens[3] = {0, 0, 0};
    StringCallback callback = nullptr;
    uint32_t image_flags = 0;
    const FAILURE_RECORD* failures = nullptr;
    const HIGHLIGHT* highlights = nullptr;
    uint32_t special_flags = 0;
    ELEMENT_HEADER** children = nullptr;
};

constexpr ELEMENT_STRING text_string(GAUGEHDR* gauge, const TextStyle& style, const TextBox& t) {
    ELEMENT_STRING s{
        .header = element(kElementString, -1, t.position, gauge, t.image_flags, t.failures, t.children, t.special_flags),
        .source = {module_var(t.tokens[0]), module_var(t.tokens[1]), module_var(t.tokens[2])},
        .host_value = {},
        .text = nullptr,
        .host_previous_text = 0,
        .size = t.size,
        .host_surface = 0,
        .foreground = style.foreground,
        .background = style.background,
        .highlight_colour = style.highlight,
        .host_font = 0,
        .font_face = {},
        .font_weight = style.weight,
        .charset = style.charset,
        .draw_flags = style.draw_flags,
        .max_length = t.max_length,
        .host_length = 0,
        .highlights = t.highlights,
        .host_selection = 0,
        .callback = t.callback,
    };
    // The name NUL-padded; one that would not fit is cut, keeping the final NUL.
    for (uint32_t i = 0; i + 1 < kFontFaceSize && style.font != nullptr && style.font[i] != '\0'; ++i) {
        s.font_face[i] = style.font[i];
    }
    return s;
}

// -- sliders, moving images and sprites -------------------------------------------

struct SliderAxisSpec {
    // 0: the axis stays put.
    uint32_t token = 0;
    // Pixels of displacement per unit of the value.
    double scale = 0;
    SliderCallback callback = nullptr;
};

struct SliderSpec {
    int32_t bitmap;
    PIXPOINT position;
    SliderAxisSpec x = {};
    SliderAxisSpec y = {};
    uint32_t image_flags = 0;
    const FAILURE_RECORD* failures = nullptr;
    ELEMENT_HEADER** children = nullptr;
};

constexpr SLIDER_AXIS slider_axis(const SliderAxisSpec& a) {
    return SLIDER_AXIS{.source = module_var(a.token), .host_reserved = 0, .callback = a.callback, .scale = a.scale,
                       .host_value = 0};
}

constexpr ELEMENT_SLIDER slider(GAUGEHDR* gauge, const SliderSpec& s) {
    return ELEMENT_SLIDER{
        .header = element(kElementSlider, s.bitmap, s.position, gauge, s.image_flags, s.failures, s.children),
        .x = slider_axis(s.x),
        .y = slider_axis(s.y),
    };
}

struct MovingAxisSpec {
    uint32_t token = 0;
    // The value is held within minimum..maximum; both 0: the axis does not move.
    double minimum = 0;
    double maximum = 0;
    MovingImageCallback callback = nullptr;
};

// The strip (bitmap) seen through its window (bitmap + 1) at `position`.
struct MovingImageSpec {
    int32_t bitmap;
    PIXPOINT position;
    MovingAxisSpec x = {};
    MovingAxisSpec y = {};
    uint32_t image_flags = 0;
    const FAILURE_RECORD* failures = nullptr;
    ELEMENT_HEADER** children = nullptr;
};

constexpr MOVING_AXIS moving_axis(const MovingAxisSpec& a) {
    return MOVING_AXIS{.source = module_var(a.token), .host_before = 0, .minimum = a.minimum, .maximum = a.maximum,
                       .host_after = 0};
}

constexpr ELEMENT_MOVING_IMAGE moving_image(GAUGEHDR* gauge, const MovingImageSpec& m) {
    return ELEMENT_MOVING_IMAGE{
        .header = element(kElementMovingImage, m.bitmap, m.position, gauge, m.image_flags, m.failures, m.children),
        .x = moving_axis(m.x),
        .y = moving_axis(m.y),
        .host_offset = {},
        .callback_x = m.x.callback,
        .callback_y = m.y.callback,
    };
}

struct SpriteAxisSpec {
    uint32_t token = 0;
    // Pixels (or rotation units) per unit of the value; -1 turns the other way.
    double scale = 0;
};

// A 256x256 picture (bitmap) with its face-sized companion (bitmap + 1),
// centred on position + offset, shifted and turned by its three axes.
struct SpriteSpec {
    int32_t bitmap;
    PIXPOINT position;
    PIXPOINT offset;
    SpriteAxisSpec x = {};
    SpriteAxisSpec y = {};
    SpriteAxisSpec rotation = {};
    float texture_scale_x = 1.0f;
    float texture_scale_y = 1.0f;
    // The one callback slot the panel uses (the last): its result drives the y axis.
    SpriteCallback y_callback = nullptr;
    uint32_t image_flags = 0;
    const FAILURE_RECORD* failures = nullptr;
    ELEMENT_HEADER** children = nullptr;
};

constexpr SPRITE_AXIS sprite_axis(const SpriteAxisSpec& a) {
    return SPRITE_AXIS{.source = module_var(a.token), .host_reserved = 0, .scale = a.scale};
}

constexpr ELEMENT_SPRITE sprite(GAUGEHDR* gauge, const SpriteSpec& s) {
    return ELEMENT_SPRITE{
        .header = element(kElementSprite, s.bitmap, s.position, gauge, s.image_flags, s.failures, s.children, 0,
                          s.offset),
        .x = sprite_axis(s.x),
        .y = sprite_axis(s.y),
        .rotation = sprite_axis(s.rotation),
        .texture_scale_x = s.texture_scale_x,
        .texture_scale_y = s.texture_scale_y,
        .host_state = {},
        .callbacks = {nullptr, nullptr, s.y_callback},
    };
}

// -- mouse rectangles -------------------------------------------------------------

// Mouse flags of the panel: a plain click, a stepping area that repeats while
// held, and a drag area whose handler also hears the pointer move.
constexpr uint32_t kClick = kMousePress;
constexpr uint32_t kStep = kMousePress | kMouseRepeat;
constexpr uint32_t kDrag = kMousePress | kMouseMove;

// A parent: its members follow up to the matching mouse_end_parent(). With no
// members it only gives its box a help text.
constexpr MOUSERECT mouse_parent(MOUSE_BOX box, uint32_t help_id = 0) {
    return MOUSERECT{.type = kMouseParent, .box = box, .cursor = kCursorNone, .help_id = help_id, .flags = 0,
                     .event_id = 0, .handler = nullptr, .host_reserved = 0};
}

// A child that makes the host send an event.
constexpr MOUSERECT mouse_event(MOUSE_BOX box, int32_t cursor, uint32_t flags, uint32_t event_id,
                                uint32_t help_id = 0) {
    return MOUSERECT{.type = kMouseChild, .box = box, .cursor = cursor, .help_id = help_id, .flags = flags,
                     .event_id = event_id, .handler = nullptr, .host_reserved = 0};
}

// A child that calls the module's handler.
constexpr MOUSERECT mouse_handler(MOUSE_BOX box, int32_t cursor, uint32_t flags, MouseHandler handler,
                                  uint32_t help_id = 0) {
    return MOUSERECT{.type = kMouseChild, .box = box, .cursor = cursor, .help_id = help_id, .flags = flags,
                     .event_id = 0, .handler = handler, .host_reserved = 0};
}
