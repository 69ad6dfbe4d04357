/*
 * Reads the [LayoutNN] sections of a panel configuration in two stages. open and read_key take
 * each section's keys as they come, check each key on its own (unknown, repeated, out of range,
 * badly formed) and note the line of every key in key_lines for later messages. finish runs once
 * the panel's windows are known. It walks layouts_ in section-number order and checks what needs
 * the whole panel: a name and at least one window, windows the panel has, a fill window the layout
 * shows, and names and screens not already taken by an earlier layout. Every problem is reported
 * through fail with a file line.
 */
#include "host/panel_layout.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "host/limits.h"

namespace panel::config {

// The only words the screens key accepts; finish lets each word belong to at most one layout.
const std::vector<std::string> kLayoutScreens = {"phone", "tablet-portrait", "tablet-landscape", "desktop"};

namespace {

// The same 32 that the message for a bad name states.
constexpr size_t kLayoutNameLength = 32;

// A layout's name goes into the page's address as it is.
bool plain_name(const std::string& name) {
    // isalnum follows the current locale, and the cast to unsigned char keeps it defined for bytes
    // above 127. For example "night-1" passes, while "a b" and "" fail.
    return !name.empty() && name.size() <= kLayoutNameLength &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::string section_name(int number) {
    char name[32];
    // For example 7 gives "[Layout07]", and 123 gives "[Layout123]"; 32 bytes hold any int.
    std::snprintf(name, sizeof name, "[Layout%02d]", number);
    return name;
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    // For kLayoutScreens this gives "phone, tablet-portrait, tablet-landscape, desktop".
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

}  // namespace

void LayoutsBeingRead::open(int number, int line) {
    // operator[] makes the entry on a first header and returns the existing one on a repeated
    // number, so keys would merge into it; has lets the caller tell. A pointer into a std::map
    // stays valid as later layouts are added.
    current_ = &layouts_[number];
    current_->config.section = number;
    current_->config.line = line;
}

void LayoutsBeingRead::read_key(const KeyLine& k) {
    // Needs an earlier open: current_ is null until then.
    Layout& layout = *current_;
    // This compares the key text exactly, so window0 and window00 pass here; the slot check
    // further down catches them.
    if (auto first = layout.key_lines.find(k.key); first != layout.key_lines.end())
        k.fail("key \"" + k.key + "\" is given twice in this layout (first on line " + std::to_string(first->second) +
               ")");
    layout.key_lines[k.key] = k.line;
    LayoutConfig& c = layout.config;
    if (k.key == "name") {
        if (!plain_name(k.value))
            k.fail("layout name \"" + k.value + "\" is not a plain name (1 to 32 letters, digits, - and _)");
        c.name = k.value;
    } else if (k.key == "fill") {
        c.fill = static_cast<uint32_t>(k.integer(k.value, {"fill", 0, UINT32_MAX}));
        layout.fill_line = k.line;
    } else if (k.key == "screens") {
        // The loop runs while start <= size, so the piece after the last comma is checked too.
        // "phone,desktop" gives "phone" then "desktop". "phone," ends with an empty piece, which
        // is no screen and fails. With no comma left, find returns npos and min clamps it to the
        // end; start then passes the size and the loop stops.
        for (size_t start = 0; start <= k.value.size();) {
            size_t comma = std::min(k.value.find(',', start), k.value.size());
            std::string screen = trim(k.value.substr(start, comma - start));
            if (std::find(kLayoutScreens.begin(), kLayoutScreens.end(), screen) == kLayoutScreens.end())
                k.fail("screen \"" + screen + "\" is none of " + joined(kLayoutScreens));
            if (std::find(c.screens.begin(), c.screens.end(), screen) != c.screens.end())
                k.fail("screen \"" + screen + "\" is named twice");
            c.screens.push_back(screen);
            start = comma + 1;
        }
    } else if (int slot = numbered(k.key, "window"); slot >= 0) {
        // Slots come from the number in the key, so two spellings of one number clash here.
        if (auto taken = layout.windows.find(slot); taken != layout.windows.end())
            k.fail("key \"" + k.key + "\" is the same window slot as the key on line " +
                   std::to_string(taken->second.line));
        // One number is the ident alone, and three are ident, x and y; the range of each is
        // checked by position in the list.
        auto v = k.integers(k.value,
                            {{"window ident", 0, UINT32_MAX},
                             {"layout x", -limits::kScreenPosition, limits::kScreenPosition},
                             {"layout y", -limits::kScreenPosition, limits::kScreenPosition}},
                            1, "a layout's window[, x, y]");
        // An x without a y is refused.
        if (v.size() == 2) k.fail("a layout's window takes its ident alone or with both x and y");
        // The ident whole: the list holds 32-bit numbers.
        const std::string ident = k.value.substr(0, k.value.find(','));
        // x and y stay empty unless both were given.
        LayoutWindow w{static_cast<uint32_t>(k.integer(ident, {"window ident", 0, UINT32_MAX})), {}, {}, k.line};
        if (v.size() == 3) {
            w.x = v[1];
            w.y = v[2];
        }
        // Keyed by slot, so finish sees the windows in slot order.
        layout.windows[slot] = w;
    } else {
        k.fail("unknown key \"" + k.key + "\" in a layout");
    }
}

std::vector<LayoutConfig> LayoutsBeingRead::finish(const std::string& path,
                                                   const std::vector<WindowConfig>& windows) const {
    // A linear search of the panel's windows by ident.
    auto has_window = [&](uint32_t ident) {
        return std::any_of(windows.begin(), windows.end(), [&](const WindowConfig& w) { return w.ident == ident; });
    };
    std::vector<LayoutConfig> out;
    for (const auto& [number, layout] : layouts_) {
        LayoutConfig c = layout.config;
        // Name and windows are the only keys a layout must have.
        if (c.name.empty()) fail(path, c.line, section_name(number) + " has no name");
        if (layout.windows.empty()) fail(path, c.line, section_name(number) + " shows no window");
        for (const auto& [slot, w] : layout.windows) {
            if (!has_window(w.ident))
                fail(path, w.line,
                     "layout \"" + c.name + "\" shows window " + std::to_string(w.ident) +
                         ", which the panel does not have");
            // c.windows fills in slot order, so the earlier line belongs to the lower slot showing
            // the same ident.
            for (const LayoutWindow& earlier : c.windows)
                if (earlier.ident == w.ident)
                    fail(path, w.line,
                         "window " + std::to_string(w.ident) + " is already in this layout (line " +
                             std::to_string(earlier.line) + ")");
            c.windows.push_back(w);
        }
        // fill is optional; when given, it must name a window this layout shows, and the error
        // points at the fill key's own line.
        if (c.fill &&
            std::none_of(c.windows.begin(), c.windows.end(), [&](const LayoutWindow& w) { return w.ident == *c.fill; }))
            fail(path, layout.fill_line,
                 "layout \"" + c.name + "\" fills the screen with window " + std::to_string(*c.fill) +
                     ", which it does not show");
        // Compared only with layouts of lower section numbers. A name found here is not empty, so
        // its name key was read and key_lines holds a line for it.
        for (const LayoutConfig& earlier : out) {
            if (earlier.name == c.name)
                fail(path, layout.key_lines.at("name"),
                     "layout name \"" + c.name + "\" is already the name of the layout on line " +
                         std::to_string(earlier.line));
            for (const std::string& screen : c.screens)
                if (std::find(earlier.screens.begin(), earlier.screens.end(), screen) != earlier.screens.end())
                    fail(path, layout.key_lines.at("screens"),
                         "screen \"" + screen + "\" already has layout \"" + earlier.name + "\" (line " +
                             std::to_string(earlier.line) + ")");
        }
        // out keeps section-number order, the order later layouts are checked against.
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace panel::config
