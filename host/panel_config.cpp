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

namespace panel {
namespace {

using limits::kScreenPosition;
using limits::kWindowSide;

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// "NN" after a fixed prefix, as a number; -1 when the rest is not digits.
int numbered(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    std::string digits = name.substr(prefix.size());
    if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return std::stoi(digits);
}

class Parser {
public:
    explicit Parser(std::string path) : path_(std::move(path)) {}

    [[noreturn]] void fail(int line, const std::string& what) const {
        throw ConfigError(path_ + ":" + std::to_string(line) + ": " + what);
    }

    int64_t integer(const std::string& text, int line, const std::string& what, int64_t least, int64_t most) const {
        try {
            return read_integer(trim(text), what, least, most);
        } catch (const NumberError& e) {
            fail(line, e.what());
        }
    }

    // A list of numbers separated by commas, one field each; an empty part
    // (a trailing comma) is a missing number.
    struct Field {
        const char* name;
        int64_t least;
        int64_t most;
    };
    std::vector<int32_t> integers(const std::string& value, const std::vector<Field>& fields, size_t least, int line,
                                  const std::string& what) const {
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            size_t comma = value.find(',', start);
            parts.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        size_t most = fields.size();
        if (parts.size() < least || parts.size() > most)
            fail(line, what + " takes " + (least == most ? std::to_string(least) : std::to_string(least) + " or " +
                                                                                      std::to_string(most)) +
                           " numbers");
        std::vector<int32_t> out;
        for (size_t i = 0; i < parts.size(); ++i) {
            const Field& f = fields[i];
            out.push_back(static_cast<int32_t>(integer(parts[i], line, f.name, f.least, f.most)));
        }
        return out;
    }

    PanelConfig parse(const std::string& text) {
        PanelConfig config;
        config.path = path_;
        std::map<int, WindowConfig> windows;
        std::map<int, std::map<int, GaugePlacement>> gauges;
        std::map<int, std::map<std::string, int>> seen_keys;
        WindowConfig* current = nullptr;
        // gaugeNN keys by slot number: gauge0 and gauge00 are the same slot.
        std::map<int, std::map<int, int>> slot_lines;
        // A UTF-8 byte-order mark, as some editors write, is not part of the first line.
        std::string_view body = text;
        if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
        std::istringstream lines{std::string(body)};
        int line_number = 0;
        for (std::string raw; std::getline(lines, raw);) {
            ++line_number;
            if (raw.find('\0') != std::string::npos) fail(line_number, "the line holds a NUL byte");
            std::string line = trim(raw.substr(0, raw.find(';')));
            if (line.empty() || line[0] == '#') continue;
            if (line.front() == '[') {
                if (line.back() != ']') fail(line_number, "section header without its closing ]");
                std::string name = trim(line.substr(1, line.size() - 2));
                int number = numbered(name, "Window");
                if (number < 0) fail(line_number, "unknown section [" + name + "] (sections are [WindowNN])");
                if (windows.count(number)) fail(line_number, "section [" + name + "] appears twice");
                current = &windows[number];
                current->section = number;
                current->line = line_number;
                continue;
            }
            auto eq = line.find('=');
            if (eq == std::string::npos) fail(line_number, "expected key=value");
            std::string key = trim(line.substr(0, eq));
            std::string value = trim(line.substr(eq + 1));
            if (current == nullptr) fail(line_number, "key \"" + key + "\" outside a [WindowNN] section");
            if (seen_keys[current->section].count(key))
                fail(line_number, "key \"" + key + "\" is given twice in this window (first on line " +
                                      std::to_string(seen_keys[current->section][key]) + ")");
            seen_keys[current->section][key] = line_number;
            if (key == "ident") {
                current->ident = static_cast<uint32_t>(integer(value, line_number, "ident", 0, UINT32_MAX));
            } else if (key == "title") {
                current->title = value;
            } else if (key == "size") {
                auto v = integers(value, {{"window width", 1, kWindowSide}, {"window height", 1, kWindowSide}}, 2,
                                  line_number, "size");
                current->width = v[0];
                current->height = v[1];
            } else if (key == "position") {
                auto v = integers(value,
                                  {{"position x", -kScreenPosition, kScreenPosition},
                                   {"position y", -kScreenPosition, kScreenPosition}},
                                  2, line_number, "position");
                current->x = v[0];
                current->y = v[1];
            } else if (key == "background") {
                if (value.empty()) fail(line_number, "background names no file");
                auto file = std::filesystem::path(path_).parent_path() / value;
                current->background = file.lexically_normal().string();
            } else if (key == "visible") {
                if (value != "0" && value != "1") fail(line_number, "visible is 0 or 1");
                current->visible = value == "1";
            } else if (int number = numbered(key, "gauge"); number >= 0) {
                auto comma = value.find(',');
                GaugePlacement placement;
                placement.gauge = trim(value.substr(0, comma));
                placement.line = line_number;
                if (placement.gauge.find('!') == std::string::npos || placement.gauge.front() == '!' ||
                    placement.gauge.back() == '!')
                    fail(line_number, "gauge \"" + placement.gauge + "\" is not named Module!Gauge");
                std::string module = placement.gauge.substr(0, placement.gauge.find('!'));
                if (!is_module_name(module)) fail(line_number, module_name_fault(module));
                if (comma == std::string::npos) fail(line_number, "gauge needs x, y and width");
                auto v = integers(value.substr(comma + 1),
                                  {{"gauge x", -kScreenPosition, kScreenPosition},
                                   {"gauge y", -kScreenPosition, kScreenPosition},
                                   {"gauge width", 1, kWindowSide},
                                   {"gauge height", 1, kWindowSide}},
                                  3, line_number, "a gauge's x, y, width[, height]");
                placement.x = v[0];
                placement.y = v[1];
                placement.width = v[2];
                if (v.size() == 4) placement.height = v[3];
                auto& slots = slot_lines[current->section];
                if (slots.count(number))
                    fail(line_number, "key \"" + key + "\" is the same gauge slot as the key on line " +
                                          std::to_string(slots[number]));
                slots[number] = line_number;
                gauges[current->section][number] = placement;
            } else {
                fail(line_number, "unknown key \"" + key + "\"");
            }
        }
        if (windows.empty()) fail(std::max(line_number, 1), "no [WindowNN] section: the configuration places no panel window");
        for (auto& [number, window] : windows) {
            if (window.width == 0) {
                char name[32];
                std::snprintf(name, sizeof name, "[Window%02d]", number);
                fail(window.line, std::string(name) + " has no size");
            }
            for (auto& [key, placement] : gauges[number]) window.gauges.push_back(placement);
            config.windows.push_back(window);
        }
        for (size_t i = 0; i < config.windows.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (config.windows[i].ident == config.windows[j].ident)
                    fail(config.windows[i].line, "ident " + std::to_string(config.windows[i].ident) +
                                                     " is already the ident of the window on line " +
                                                     std::to_string(config.windows[j].line));
            }
        }
        return config;
    }

private:
    std::string path_;
};

}  // namespace

std::vector<std::string> PanelConfig::modules() const {
    std::vector<std::string> names;
    for (const auto& w : windows) {
        for (const auto& g : w.gauges) {
            std::string module = g.gauge.substr(0, g.gauge.find('!'));
            if (std::find(names.begin(), names.end(), module) == names.end()) names.push_back(module);
        }
    }
    return names;
}

const WindowConfig* PanelConfig::window(uint32_t ident) const {
    for (const auto& w : windows) {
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
        throw ConfigError(e.what());
    }
    return parse_panel_config(text, path);
}

PanelConfig::Screen PanelConfig::screen() const {
    Screen s{1, 1};
    for (const WindowConfig& w : windows) {
        s.width = std::max<int64_t>(s.width, int64_t{w.x} + w.width);
        s.height = std::max<int64_t>(s.height, int64_t{w.y} + w.height);
    }
    return s;
}

}  // namespace panel
