/*
 * Helpers for the section readers of a panel configuration: trimming a value, taking the number
 * from a numbered key, and reading one number or a comma list of numbers from a key=value line.
 * Every fault is thrown as a ConfigError whose message starts "path:line: ".
 */
#include "host/config_lines.h"

#include <algorithm>
#include <cctype>

#include "host/number_text.h"

namespace panel::config {

std::string trim(const std::string& s) {
    // Only spaces, tabs and carriage returns are trimmed; an all-blank string gives an empty one.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// With prefix "Gauge", "Gauge12" gives 12. "Gauge", "Gauge12345" and "Gauge1a" each give -1. The
// four-digit limit keeps stoi in range.
int numbered(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    std::string digits = name.substr(prefix.size());
    if (digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return std::stoi(digits);
}

void fail(const std::string& path, int line, const std::string& what) {
    throw ConfigError(path + ":" + std::to_string(line) + ": " + what);
}

int64_t KeyLine::integer(const std::string& text, const Field& field) const {
    try {
        // The text is trimmed first, so " 5" reads as 5.
        return read_integer(trim(text), field.name, field.least, field.most);
    } catch (const NumberError& e) {
        fail(e.what());
    }
}

std::vector<int32_t> KeyLine::integers(const std::string& text, const std::vector<Field>& fields, size_t least,
                                       const std::string& what) const {
    std::vector<std::string> parts;
    // "1,,3" splits into three parts with an empty middle one, and an empty text into one empty
    // part; integer then refuses each empty part.
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    size_t most = fields.size();
    // With least 2 and three fields, a wrong count is reported as "takes 2 or 3 numbers".
    if (parts.size() < least || parts.size() > most)
        fail(what + " takes " +
             (least == most ? std::to_string(least) : std::to_string(least) + " or " + std::to_string(most)) +
             " numbers");
    std::vector<int32_t> out;
    for (size_t i = 0; i < parts.size(); ++i) out.push_back(static_cast<int32_t>(integer(parts[i], fields[i])));
    return out;
}

}  // namespace panel::config
