/*
 * Parses panel configuration text line by line into a PanelConfig. Parser keeps the windows in a
 * map by section number and a pointer to the window being filled, and passes keys of [LayoutNN]
 * sections to config::LayoutsBeingRead. Each window key goes through the kKeys table to a reader
 * that fills a WindowBeingRead. `finish` then checks sizes and idents, orders the windows, and
 * lets the layouts check themselves against those windows. Every fault throws through fail or
 * k.fail with the file and line, so the first fault ends the parse.
 */
#include "host/panel_config.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string_view>

#include "host/files.h"
#include "host/limits.h"
#include "host/module.h"
#include "host/number_text.h"
#include "host/panel_layout.h"

namespace panel {
namespace {

using limits::kScreenPosition;
using limits::kWindowSide;

using config::fail;
using config::Field;
using config::KeyLine;
using config::numbered;
using config::trim;

// A [WindowNN] section as its keys are read.
struct WindowBeingRead {
    // Fields whose key never appears keep WindowConfig's defaults, such as visible true and ident
    // 0.
    WindowConfig config;
    // The line of each key given so far.
    std::map<std::string, int> key_lines;
    // By slot number: gauge0 and gauge00 are the same slot.
    std::map<int, GaugePlacement> gauges;
};

// -- the keys --------------------------------------------------------------

void read_ident(const KeyLine& k, WindowBeingRead& w) {
    w.config.ident = static_cast<uint32_t>(k.integer(k.value, {"ident", 0, UINT32_MAX}));
}

void read_title(const KeyLine& k, WindowBeingRead& w) { w.config.title = k.value; }

void read_size(const KeyLine& k, WindowBeingRead& w) {
    // "size=1280,800" gives 1280 by 800. Neither side can be 0, which is why finish can treat
    // width 0 as "no size key".
    auto v = k.integers(k.value, {{"window width", 1, kWindowSide}, {"window height", 1, kWindowSide}}, 2, "size");
    w.config.width = v[0];
    w.config.height = v[1];
}

void read_position(const KeyLine& k, WindowBeingRead& w) {
    auto v = k.integers(k.value,
                        {{"position x", -kScreenPosition, kScreenPosition},
                         {"position y", -kScreenPosition, kScreenPosition}},
                        2, "position");
    w.config.x = v[0];
    w.config.y = v[1];
}

// A path relative to the configuration's directory.
void read_background(const KeyLine& k, WindowBeingRead& w) {
    // std::filesystem's `/` keeps an absolute value as it is. lexically_normal folds ".." without
    // touching the disk, so "panels/a.cfg" with "../img/b.png" gives "img/b.png".
    if (k.value.empty()) k.fail("background names no file");
    auto file = std::filesystem::path(k.path).parent_path() / k.value;
    w.config.background = file.lexically_normal().string();
}

void read_visible(const KeyLine& k, WindowBeingRead& w) {
    // Only the exact text "0" or "1"; "01" and "true" are refused.
    if (k.value != "0" && k.value != "1") k.fail("visible is 0 or 1");
    w.config.visible = k.value == "1";
}

// `Module!Gauge, x, y, width[, height]`.
GaugePlacement read_placement(const KeyLine& k) {
    // Without a comma, substr takes the whole value, so the gauge name is checked before the
    // missing-comma fault.
    auto comma = k.value.find(',');
    GaugePlacement placement;
    placement.gauge = trim(k.value.substr(0, comma));
    placement.line = k.line;
    const std::string& gauge = placement.gauge;
    // An empty name fails the find test before front() is reached. "Radios!" and "!Gauge" are
    // refused.
    if (gauge.find('!') == std::string::npos || gauge.front() == '!' || gauge.back() == '!')
        k.fail("gauge \"" + gauge + "\" is not named Module!Gauge");
    // The module is the text up to the first '!', and any later '!' stays in the gauge part. The
    // module must be a plain name, since only such names are loaded later.
    std::string module = gauge.substr(0, gauge.find('!'));
    if (!is_module_name(module)) k.fail(module_name_fault(module));
    if (comma == std::string::npos) k.fail("gauge needs x, y and width");
    // Three numbers are required and a fourth, the height, is optional.
    auto v = k.integers(k.value.substr(comma + 1),
                        {{"gauge x", -kScreenPosition, kScreenPosition},
                         {"gauge y", -kScreenPosition, kScreenPosition},
                         {"gauge width", 1, kWindowSide},
                         {"gauge height", 1, kWindowSide}},
                        3, "a gauge's x, y, width[, height]");
    placement.x = v[0];
    placement.y = v[1];
    placement.width = v[2];
    // An absent height leaves the optional empty: the face's own aspect.
    if (v.size() == 4) placement.height = v[3];
    return placement;
}

void read_gauge(const KeyLine& k, WindowBeingRead& w) {
    GaugePlacement placement = read_placement(k);
    // The slot is the key's number, so gauge0 and gauge00 both give 0. The second one is refused
    // here, because the duplicate-key check compares key text and lets it through.
    int slot = numbered(k.key, "gauge");
    if (auto taken = w.gauges.find(slot); taken != w.gauges.end())
        k.fail("key \"" + k.key + "\" is the same gauge slot as the key on line " + std::to_string(taken->second.line));
    w.gauges[slot] = placement;
}

// The kinds of section a configuration holds: panel windows, [WindowNN].
enum class Section { Window };

// A key: its name (followed by a number NN where `numbered`), the section it
// belongs to, and what reads its value.
struct Key {
    const char* name;
    Section section;
    bool numbered;
    void (*read)(const KeyLine&, WindowBeingRead&);
};

constexpr Key kKeys[] = {
    {"ident", Section::Window, false, read_ident},
    {"title", Section::Window, false, read_title},
    {"size", Section::Window, false, read_size},
    {"position", Section::Window, false, read_position},
    {"background", Section::Window, false, read_background},
    {"visible", Section::Window, false, read_visible},
    {"gauge", Section::Window, true, read_gauge},
};

// A numbered key matches when `numbered` finds a number after its name. Any other key must match
// its name exactly.
const Key* find_key(const std::string& name, Section section) {
    for (const Key& key : kKeys) {
        if (key.section == section && (key.numbered ? numbered(name, key.name) >= 0 : name == key.name)) return &key;
    }
    return nullptr;
}

// -- the file --------------------------------------------------------------

class Parser {
public:
    explicit Parser(std::string path) : path_(std::move(path)) {}

    PanelConfig parse(const std::string& text) {
        // A UTF-8 byte-order mark, as some editors write, is not part of the first line.
        std::string_view body = text;
        // Without this the mark would sit in front of the first section header and make it
        // unreadable.
        if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
        std::istringstream lines{std::string(body)};
        int line = 0;
        // Line numbers start at 1 and count blank and comment lines too, so messages match an
        // editor.
        for (std::string raw; std::getline(lines, raw);) read_line(raw, ++line);
        if (windows_.empty())
            fail(path_, std::max(line, 1), "no [WindowNN] section: the configuration places no panel window");
        return finish();
    }

private:
    void read_line(const std::string& raw, int line) {
        if (raw.find('\0') != std::string::npos) fail(path_, line, "the line holds a NUL byte");
        // Everything after the first ';' is a comment, even inside a title, so no value can hold a
        // ';'. '#' starts a comment only at the line's start.
        std::string text = trim(raw.substr(0, raw.find(';')));
        if (text.empty() || text[0] == '#') return;
        if (text.front() == '[') {
            open_section(text, line);
            return;
        }
        auto eq = text.find('=');
        // Only the first '=' splits the line, so a value may hold further '='.
        if (eq == std::string::npos) fail(path_, line, "expected key=value");
        read_key(KeyLine{path_, line, trim(text.substr(0, eq)), trim(text.substr(eq + 1))});
    }

    void open_section(const std::string& text, int line) {
        if (text.back() != ']') fail(path_, line, "section header without its closing ]");
        std::string name = trim(text.substr(1, text.size() - 2));
        // Layout sections are tried first. Their keys go to layouts_ until the next window
        // section.
        if (int layout = numbered(name, "Layout"); layout >= 0) {
            if (layouts_.has(layout)) fail(path_, line, "section [" + name + "] appears twice");
            layouts_.open(layout, line);
            current_ = nullptr;
            in_layout_ = true;
            return;
        }
        int number = numbered(name, "Window");
        if (number < 0)
            fail(path_, line, "unknown section [" + name + "] (sections are [WindowNN] and [LayoutNN])");
        // Section numbers compare as numbers, so [Window1] and [Window01] count as the same
        // section.
        if (windows_.count(number)) fail(path_, line, "section [" + name + "] appears twice");
        in_layout_ = false;
        // operator[] creates the window. The pointer stays valid as later sections are added,
        // since std::map never moves its nodes.
        current_ = &windows_[number];
        current_->config.section = number;
        current_->config.line = line;
    }

    void read_key(const KeyLine& k) {
        // Layout keys bypass the window checks below; layouts_ checks them itself.
        if (in_layout_) return layouts_.read_key(k);
        if (current_ == nullptr) k.fail("key \"" + k.key + "\" outside a [WindowNN] section");
        if (auto first = current_->key_lines.find(k.key); first != current_->key_lines.end())
            k.fail("key \"" + k.key + "\" is given twice in this window (first on line " +
                   std::to_string(first->second) + ")");
        // The line is recorded before the key's name is looked up, but an unknown key fails right
        // after, so this record is never used.
        current_->key_lines[k.key] = k.line;
        const Key* key = find_key(k.key, Section::Window);
        if (key == nullptr) k.fail("unknown key \"" + k.key + "\"");
        key->read(k, *current_);
    }

    // The windows in the order of their section numbers, each with its gauges in the order of their keys.
    PanelConfig finish() {
        PanelConfig config;
        config.path = path_;
        for (auto& [number, window] : windows_) {
            // Width is 0 only when the window has no size key, since size accepts nothing below 1.
            if (window.config.width == 0) {
                char name[32];
                // A section read as [Window5] is named [Window05] in the message.
                std::snprintf(name, sizeof name, "[Window%02d]", number);
                fail(path_, window.config.line, std::string(name) + " has no size");
            }
            // w.gauges is keyed by slot, so the gauges come out in ascending slot number.
            for (auto& [slot, placement] : window.gauges) window.config.gauges.push_back(placement);
            config.windows.push_back(window.config);
        }
        // Two windows without an ident key both have ident 0 and are refused here. The message is
        // placed on the later window's line and names the earlier one's.
        check_idents(config.windows);
        // Layouts are checked last, against the finished windows, so they can refer to windows of
        // any section.
        config.layouts = layouts_.finish(path_, config.windows);
        return config;
    }

    void check_idents(const std::vector<WindowConfig>& windows) const {
        for (size_t i = 0; i < windows.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (windows[i].ident == windows[j].ident)
                    fail(path_, windows[i].line, "ident " + std::to_string(windows[i].ident) +
                                                     " is already the ident of the window on line " +
                                                     std::to_string(windows[j].line));
            }
        }
    }

    std::string path_;
    std::map<int, WindowBeingRead> windows_;
    WindowBeingRead* current_ = nullptr;
    config::LayoutsBeingRead layouts_;
    bool in_layout_ = false;
};

}  // namespace

std::vector<std::string> PanelConfig::modules() const {
    std::vector<std::string> names;
    for (const auto& w : windows) {
        for (const auto& g : w.gauges) {
            // Every gauge name was checked to hold a '!' when read, so this is the module part.
            std::string module = g.gauge.substr(0, g.gauge.find('!'));
            // Duplicates are skipped, keeping each module at its first use: windows in section
            // order, gauges in slot order.
            if (std::find(names.begin(), names.end(), module) == names.end()) names.push_back(module);
        }
    }
    return names;
}

const WindowConfig* PanelConfig::window(uint32_t ident) const {
    for (const auto& w : windows) {
        // After parsing the idents are distinct, so there is at most one match.
        if (w.ident == ident) return &w;
    }
    return nullptr;
}

PanelConfig parse_panel_config(const std::string& text, const std::string& path) { return Parser(path).parse(text); }

PanelConfig read_panel_config(const std::string& path) {
    std::string text;
    try {
        text = read_text_file(path, limits::kTextFileBytes, "panel configuration");
    } catch (const FileError& e) {
        // File faults become ConfigError, so callers catch a single type for both reading and
        // parsing.
        throw ConfigError(e.what());
    }
    return parse_panel_config(text, path);
}

PanelConfig::Screen PanelConfig::screen() const {
    // Starts at 1x1 so an empty result is never zero-sized. The origin stays at (0, 0) even when a
    // window has a negative position.
    Screen s{1, 1};
    for (const WindowConfig& w : windows) {
        // Summed in 64 bits, so x plus width cannot overflow int32.
        s.width = std::max<int64_t>(s.width, int64_t{w.x} + w.width);
        s.height = std::max<int64_t>(s.height, int64_t{w.y} + w.height);
    }
    return s;
}

}  // namespace panel
