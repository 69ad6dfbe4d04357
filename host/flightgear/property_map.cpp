/*
 * Reads a FlightGear mapping file into a PropertyMap, and converts values between FlightGear
 * properties and the panel's variables. parse_property_map feeds each numbered line to a Reader,
 * which splits it into words, checks it and appends a variable, event or failure row, giving each
 * distinct property path one index in map_.paths. finish then demands a row for every catalogue
 * variable, key event and failure key, and checks that each write event's variable has a property
 * it can be converted back to. Conversion::to_variable and to_property apply a row's linear,
 * table, MHz or BCD rule in each direction.
 */
#include "host/flightgear/property_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "framework/numbers/failures.h"
#include "host/files.h"
#include "host/limits.h"
#include "host/script.h"

namespace panel::flightgear {
namespace {

// Digits of a whole number as BCD, four bits a digit.
double to_bcd(double value) {
    // Negative values become 0 and the rest are rounded. For example, 1234 becomes 0x1234, which
    // is 4660.
    auto n = static_cast<uint64_t>(std::llround(std::max(0.0, value)));
    uint64_t bcd = 0;
    // The shift limit keeps at most eight digits, and higher digits are dropped.
    for (int shift = 0; n > 0 && shift < 32; shift += 4, n /= 10) bcd |= (n % 10) << shift;
    return static_cast<double>(bcd);
}

double from_bcd(double value) {
    auto bcd = static_cast<uint64_t>(std::max(0.0, value));
    uint64_t n = 0, place = 1;
    // Each four-bit group is multiplied by its decimal place. For example, 4660 (0x1234) gives
    // 1234.
    for (; bcd > 0; bcd >>= 4, place *= 10) n += (bcd & 0xF) * place;
    return static_cast<double>(n);
}

// The words of a line as a panel script's: spaces apart, "quoted" with \"
// and \\ escapes, # on a comment.
std::vector<std::string> words_of(const std::string& line, const std::string& where) {
    try {
        return split_script_line(line);
    } catch (const std::invalid_argument& e) {
        // The splitter's error gains the file-and-line prefix and becomes a MapError.
        throw MapError(where + e.what());
    }
}

double number(const std::string& text, const std::string& what, const std::string& where) {
    size_t used = 0;
    double value = 0;
    try {
        // stod throws when no number starts the text. That case is turned into used 0 and refused
        // below.
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Trailing text is refused: "1.5x" uses 3 of its 4 characters. inf and nan fail isfinite.
    if (used == 0 || used != text.size() || !std::isfinite(value))
        throw MapError(where + what + " \"" + text + "\" is not a number");
    return value;
}

class Reader {
public:
    Reader(const std::string& file, const Catalogue& catalogue) : catalogue_(catalogue) { map_.file = file; }

    void line(const std::string& text, int number) {
        line_ = number;
        // Every error on this line is prefixed "FILE:N: " through fail.
        where_ = map_.file + ":" + std::to_string(number) + ": ";
        std::vector<std::string> w = words_of(text, where_);
        // Blank and comment-only lines give no words and are skipped.
        if (w.empty()) return;
        if (w[0] == "aircraft") {
            if (w.size() != 2) fail("aircraft takes one name");
            map_.aircraft = w[1];
        } else if (w[0] == "var") {
            variable(w);
        } else if (w[0] == "event") {
            event(w);
        } else if (w[0] == "failure") {
            failure(w);
        } else {
            fail("unknown row \"" + w[0] + "\" (aircraft, var, event or failure)");
        }
    }

    PropertyMap finish() {
        where_ = map_.file + ": ";
        if (map_.aircraft.empty()) fail("no \"aircraft NAME\" row");
        std::string missing;
        for (const VariableInfo& v : catalogue_.variables())
            if (!variable_lines_.count(v.token)) missing += std::string(missing.empty() ? "" : ", ") + "variable \"" + v.name + "\"";
        for (const KeyEventInfo& e : catalogue_.events())
            if (!event_lines_.count(e.id)) missing += std::string(missing.empty() ? "" : ", ") + "event \"" + e.name + "\"";
        for (uint32_t key = ::sim::kFailFirst; key <= ::sim::kFailLast; ++key)
            if (!failure_lines_.count(key)) missing += std::string(missing.empty() ? "" : ", ") + "failure " + std::to_string(key);
        // All absent rows are gathered into one message instead of failing at the first.
        if (!missing.empty()) fail("no row for " + missing);
        // A write needs the variable's property and a way back to it.
        for (const EventRow& e : map_.events) {
            if (e.action != EventRow::Action::Write) continue;
            // The pointer is never null here, because the check above ensured a row for every
            // catalogue variable, and a write's variable came from the catalogue.
            const VariableRow* v = map_.variable(e.variable);
            // A host row has no property, and a flags row has no way back since to_property gives
            // nothing for it.
            if (!v->property || v->conversion.kind == Conversion::Kind::Flags)
                throw MapError(map_.file + ":" + std::to_string(e.line) + ": event \"" + catalogue_.event(e.id)->name +
                               "\" writes variable \"" + catalogue_.variable(e.variable)->name +
                               "\", which has no property to write (line " + std::to_string(v->line) + ")");
        }
        return std::move(map_);
    }

private:
    [[noreturn]] void fail(const std::string& cause) const { throw MapError(where_ + cause); }

    size_t property(const std::string& path) {
        if (path.empty() || path[0] != '/' || path.size() > 512 ||
            path.find_first_of(" \"'\\?#%") != std::string::npos)
            fail("\"" + path + "\" is not a property path (it starts with /)");
        // A path named again reuses its index, so every row naming it shares one position in
        // map_.paths.
        auto it = std::find(map_.paths.begin(), map_.paths.end(), path);
        if (it != map_.paths.end()) return static_cast<size_t>(it - map_.paths.begin());
        map_.paths.push_back(path);
        return map_.paths.size() - 1;
    }

    const VariableInfo& variable_named(const std::string& name) {
        for (const VariableInfo& v : catalogue_.variables())
            if (name == v.name || name == std::to_string(v.token)) return v;
        fail("no variable \"" + name + "\" in the panel's catalogue");
    }
    const KeyEventInfo& event_named(const std::string& name) {
        for (const KeyEventInfo& e : catalogue_.events())
            if (name == e.name || name == std::to_string(e.id)) return e;
        fail("no key event \"" + name + "\" in the panel's catalogue");
    }

    void once(std::map<uint32_t, int>& lines, uint32_t number, const std::string& what) {
        // Only the first row is recorded, and a duplicate's error names that earlier line.
        auto [it, fresh] = lines.emplace(number, line_);
        if (!fresh) fail(what + " has a row already, at line " + std::to_string(it->second));
    }

    std::string reason(const std::vector<std::string>& w, size_t at) {
        // host must be followed by exactly one non-empty word.
        if (w.size() != at + 1 || w[at].empty()) fail("host needs one quoted reason");
        return w[at];
    }

    void variable(const std::vector<std::string>& w) {
        if (w.size() < 3) fail("var needs a variable and a property (or host \"reason\")");
        const VariableInfo& info = variable_named(w[1]);
        once(variable_lines_, info.token, std::string("variable \"") + info.name + "\"");
        VariableRow row;
        row.token = info.token;
        row.line = line_;
        if (w[2] == "host") {
            row.host_reason = reason(w, 3);
        } else if (w[2] == "flags") {
            row.conversion.kind = Conversion::Kind::Flags;
            if (w.size() < 4) fail("flags needs PATH=VALUE for each property");
            for (size_t i = 3; i < w.size(); ++i) {
                // The last '=' splits each word, so the value is what follows it. The first flag's
                // property becomes the row's property.
                size_t eq = w[i].rfind('=');
                if (eq == std::string::npos) fail("flags needs PATH=VALUE, not \"" + w[i] + "\"");
                row.conversion.flags.emplace_back(property(w[i].substr(0, eq)),
                                                  number(w[i].substr(eq + 1), "flag value", where_));
            }
            row.property = row.conversion.flags.front().first;
        } else {
            row.property = property(w[2]);
            for (size_t i = 3; i < w.size(); ++i) option(row.conversion, w[i]);
        }
        map_.variables.push_back(std::move(row));
    }

    void option(Conversion& c, const std::string& word) {
        // mhz, bcd and table each set the kind, so the last such word wins. scale and offset
        // matter only while the kind stays linear.
        if (word == "mhz") {
            c.kind = Conversion::Kind::Mhz;
            return;
        }
        if (word == "bcd") {
            c.kind = Conversion::Kind::Bcd;
            return;
        }
        size_t eq = word.find('=');
        if (eq == std::string::npos) fail("unknown conversion \"" + word + "\"");
        std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        if (key == "scale") {
            c.scale = number(value, "scale", where_);
            // Zero is refused because to_property divides by scale.
            if (c.scale == 0) fail("scale 0 loses the value");
        } else if (key == "offset") {
            c.offset = number(value, "offset", where_);
        } else if (key == "min") {
            c.min = number(value, "min", where_);
        } else if (key == "max") {
            c.max = number(value, "max", where_);
        } else if (key == "table") {
            c.kind = Conversion::Kind::Table;
            std::stringstream entries(value);
            std::string entry;
            // Entries are comma-separated PROPERTY:VARIABLE pairs. For example, "0:1,1:2" gives
            // two entries.
            while (std::getline(entries, entry, ',')) {
                size_t colon = entry.find(':');
                if (colon == std::string::npos) fail("table entry \"" + entry + "\" is not PROPERTY:VARIABLE");
                c.table.emplace_back(number(entry.substr(0, colon), "table entry", where_),
                                     number(entry.substr(colon + 1), "table entry", where_));
            }
            if (c.table.empty()) fail("table has no entries");
        } else if (key == "while") {
            // The last colon splits, so the value is what follows it.
            size_t colon = value.rfind(':');
            if (colon == std::string::npos) fail("while needs PATH:VALUE, not \"" + value + "\"");
            c.while_true.emplace(property(value.substr(0, colon)), number(value.substr(colon + 1), "while value", where_));
        } else {
            fail("unknown conversion \"" + key + "\" (scale, offset, min, max, table, mhz, bcd, while)");
        }
        // Checked after every option, so "min=5 max=3" fails when max is read.
        if (c.min && c.max && *c.min > *c.max) fail("min is above max");
    }

    void event(const std::vector<std::string>& w) {
        if (w.size() < 3) fail("event needs an event and an action");
        const KeyEventInfo& info = event_named(w[1]);
        once(event_lines_, info.id, std::string("event \"") + info.name + "\"");
        EventRow row;
        row.id = info.id;
        row.line = line_;
        const std::string& action = w[2];
        // Each action takes an exact count of words, counting "event" and its name.
        auto count = [&](size_t n, const char* usage) {
            if (w.size() != n) fail(action + " takes " + usage);
        };
        if (action == "host") {
            row.host_reason = reason(w, 3);
        } else if (action == "write") {
            count(4, "the variable whose new value it writes");
            row.action = EventRow::Action::Write;
            const VariableInfo& v = variable_named(w[3]);
            row.variable = v.token;
        } else if (action == "toggle") {
            count(4, "a property");
            row.action = EventRow::Action::Toggle;
            row.property = property(w[3]);
        } else if (action == "set") {
            count(5, "a property and a value");
            row.action = EventRow::Action::Set;
            row.property = property(w[3]);
            row.amount = number(w[4], "value", where_);
        } else if (action == "step") {
            // For example, "event NAME step /p 1 0 10 wrap" is eight words.
            count(8, "a property, an amount, min, max and wrap or clamp");
            row.action = EventRow::Action::Step;
            row.property = property(w[3]);
            row.amount = number(w[4], "amount", where_);
            row.min = number(w[5], "min", where_);
            row.max = number(w[6], "max", where_);
            if (row.min >= row.max) fail("step's min must be below its max");
            if (w[7] != "wrap" && w[7] != "clamp") fail("step ends in wrap or clamp, not \"" + w[7] + "\"");
            row.wrap = w[7] == "wrap";
        } else if (action == "command") {
            count(4, "a FlightGear command name");
            row.action = EventRow::Action::Command;
            row.command = w[3];
        } else {
            fail("unknown action \"" + action + "\" (write, toggle, set, step, command or host)");
        }
        map_.events.push_back(std::move(row));
    }

    void failure(const std::vector<std::string>& w) {
        if (w.size() < 3) fail("failure needs a key and a property (or host \"reason\")");
        double key = number(w[1], "failure key", where_);
        // The key must be a whole number in the catalogue's failure range. "3.0" is accepted as 3.
        if (key != std::floor(key) || key < ::sim::kFailFirst || key > ::sim::kFailLast)
            fail("failure key " + w[1] + " is not one of 2 to 21");
        auto k = static_cast<uint32_t>(key);
        once(failure_lines_, k, "failure " + w[1]);
        FailureRow row;
        row.key = k;
        row.line = line_;
        if (w[2] == "host") {
            row.host_reason = reason(w, 3);
        } else {
            if (w.size() != 3) fail("failure takes one property");
            row.property = property(w[2]);
        }
        map_.failures.push_back(std::move(row));
    }

    const Catalogue& catalogue_;
    PropertyMap map_;
    int line_ = 0;
    std::string where_;
    std::map<uint32_t, int> variable_lines_, event_lines_, failure_lines_;
};

}  // namespace

double Conversion::to_variable(double property) const {
    double v = property;
    switch (kind) {
        case Kind::Linear: v = property * scale + offset; break;
        // For example, property 118.25 times 100 is 11825, which modulo 10000 is 1825, and that
        // becomes BCD 0x1825.
        case Kind::Mhz: v = to_bcd(std::fmod(std::max(0.0, property) * 100.0, 10000.0)); break;
        case Kind::Bcd: v = to_bcd(property); break;
        case Kind::Table: {
            auto best = std::min_element(table.begin(), table.end(), [&](const auto& a, const auto& b) {
                // The entry whose property side is nearest wins, and the first wins a tie.
                return std::fabs(a.first - property) < std::fabs(b.first - property);
            });
            v = best->second;
            break;
        }
        case Kind::Flags: break;
    }
    // The limits clamp every kind, flags included, in the variable direction only.
    if (min) v = std::max(v, *min);
    if (max) v = std::min(v, *max);
    return v;
}

std::optional<double> Conversion::to_property(double variable) const {
    switch (kind) {
        case Kind::Linear: return (variable - offset) / scale;
        // This undoes the MHz conversion: BCD 0x1825 gives 1825, divided by 100 is 18.25, and 100
        // is added for 118.25.
        case Kind::Mhz: return 100.0 + from_bcd(variable) / 100.0;
        case Kind::Bcd: return from_bcd(variable);
        case Kind::Table: {
            auto best = std::min_element(table.begin(), table.end(), [&](const auto& a, const auto& b) {
                // The entry nearest by its variable side wins, and its property side is returned.
                return std::fabs(a.second - variable) < std::fabs(b.second - variable);
            });
            return best->first;
        }
        // Flags have no single property to write, and finish refuses write events for them.
        case Kind::Flags: return std::nullopt;
    }
    return std::nullopt;
}

const VariableRow* PropertyMap::variable(uint32_t token) const {
    // A linear search returns the first matching row, or nullptr if none matches.
    for (const VariableRow& row : variables)
        if (row.token == token) return &row;
    return nullptr;
}

const EventRow* PropertyMap::event(uint32_t id) const {
    for (const EventRow& row : events)
        if (row.id == id) return &row;
    return nullptr;
}

PropertyMap parse_property_map(const std::string& text, const std::string& file, const Catalogue& catalogue) {
    Reader reader(file, catalogue);
    std::istringstream lines(text);
    std::string line;
    // Lines are numbered from 1 so errors can name them.
    for (int number = 1; std::getline(lines, line); ++number) reader.line(line, number);
    return reader.finish();
}

PropertyMap read_property_map(const std::string& path, const Catalogue& catalogue) {
    std::string text;
    try {
        // The file size is bounded by limits::kTextFileBytes. A read failure is rethrown as
        // MapError so callers catch one type.
        text = read_text_file(path, limits::kTextFileBytes, "FlightGear mapping");
    } catch (const std::exception& e) {
        throw MapError(e.what());
    }
    return parse_property_map(text, path, catalogue);
}

}  // namespace panel::flightgear
