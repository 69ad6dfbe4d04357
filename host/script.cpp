/*
 * Runs panel test scripts line by line against a PanelHost. Each line is split into words.
 * ScriptRun::run either passes it to a shared command from script_command, with arguments read by
 * read_script_args, or handles the script-only expect, print and render forms itself. A failed
 * expectation returns a message and the run continues, counting it with any faults the host
 * reports for that line. A malformed line throws and ends the run. run_script_text returns 0 when
 * nothing failed, 1 on failures and 2 on a script error.
 */
#include "host/script.h"

#include <cfloat>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "host/commands.h"
#include "host/files.h"
#include "host/limits.h"
#include "host/number_text.h"
#include "host/validate.h"

namespace panel {
namespace {

// A script error: stops the run with exit code 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Words are tagged so that a quoted text is never taken for a keyword.
struct Word {
    std::string text;
    bool quoted = false;
};

std::vector<Word> split_words(const std::string& line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Word w{"", true};
            for (++i;; ++i) {
                // This throws invalid_argument, which run_script_text treats like a ScriptError
                // and stops with exit code 2.
                if (i >= line.size()) throw std::invalid_argument("unterminated text");
                if (line[i] == '"') break;
                if (line[i] == '\\') {
                    if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
                        throw std::invalid_argument("bad escape in text (only \\\" and \\\\)");
                    ++i;
                }
                w.text += line[i];
            }
            ++i;
            words.push_back(std::move(w));
        } else {
            Word w;
            // A # ends the word too: the comment starts there.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                w.text += line[i++];
            words.push_back(std::move(w));
        }
    }
    return words;
}

// Numbers of scripts, read by the host's one number reader; a malformed
// number or one outside its field's range is a script error.
double parse_number(const std::string& word, const std::string& field, double least = -DBL_MAX,
                    double most = DBL_MAX, bool least_excluded = false) {
    try {
        return read_number(word, field, least, most, least_excluded);
    } catch (const NumberError& e) {
        // Any NumberError becomes a ScriptError, so a bad number stops the script with exit code 2
        // instead of counting as a failed expectation.
        throw ScriptError(e.what());
    }
}

int64_t parse_integer(const std::string& word, const std::string& field, int64_t least, int64_t most) {
    try {
        return read_integer(word, field, least, most);
    } catch (const NumberError& e) {
        throw ScriptError(e.what());
    }
}

uint32_t parse_id(const std::string& word, const std::string& field) {
    // Ids span the whole unsigned 32-bit range and are read through the 64-bit reader, so
    // 4294967295 is accepted.
    return static_cast<uint32_t>(parse_integer(word, field, 0, UINT32_MAX));
}

std::string format_number(double v) {
    // Whole numbers print without a decimal point, so 3.0 gives "3". Others print to 10
    // significant digits, so 0.1 gives "0.1". The 1e15 bound keeps the int64 conversion in range.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
    std::ostringstream s;
    s << std::setprecision(10) << v;
    return s.str();
}

std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // This reverses split_words' escapes, so a quoted text in a failure message can be pasted
        // back into a script.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string event_text(const SentEvent& e) {
    // A parameter of 0 is written as the bare id, the same form expect_events reads as parameter
    // 0.
    return e.parameter == 0 ? std::to_string(e.id) : std::to_string(e.id) + ":" + std::to_string(e.parameter);
}

std::string window_call_text(const WindowCall& w) {
    static const char* const kinds[] = {"open", "close", "toggle"};
    return std::string(kinds[w.kind]) + ":" + std::to_string(w.window);
}

template <typename T, typename F>
std::string join(const std::vector<T>& items, F text) {
    // An empty list prints as "none", so a message never ends in an empty gap.
    if (items.empty()) return "none";
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += ' ';
        out += text(item);
    }
    return out;
}

// A script's session: the host, and the cycles one command may ask for.
class ScriptSession final : public CommandSession {
public:
    ScriptSession(PanelHost& host, int64_t max_cycles) : CommandSession(host), max_cycles_(max_cycles) {}
    int64_t max_cycles() const override { return max_cycles_; }

private:
    int64_t max_cycles_;
};

class ScriptRun {
public:
    ScriptRun(PanelHost& host, const ScriptOptions& options, std::ostream& out)
        : host_(host), options_(options), out_(out), session_(host, options.max_cycles) {}

    // Runs one line; returns a failed expectation's message, or "".
    std::string run(const std::vector<Word>& words) {
        // words_ points at the caller's vector only while this line runs. word and expect_words
        // read it, so they are valid only during run.
        words_ = &words;
        const std::string& command = word(0);
        // Shared commands are tried before the script-only names below, and they receive plain
        // texts, so quoting means nothing to them.
        if (const Command* c = script_command(command)) {
            std::vector<std::string> texts;
            for (size_t i = 1; i < words.size(); ++i) texts.push_back(words[i].text);
            try {
                return c->run(session_, read_script_args(*c, command, texts, session_)).failed;
            } catch (const CommandError& e) {
                throw ScriptError(e.what());
            }
        }
        if (command == "expect") return expect();
        if (command == "print") return print();
        if (command == "render") return render();
        throw ScriptError("unknown command \"" + command + "\"");
    }

private:
    const std::string& word(size_t i) const {
        // Error messages name the line's first word, the command.
        if (i >= words_->size()) throw ScriptError("\"" + (*words_)[0].text + "\" needs more words");
        return (*words_)[i].text;
    }
    void expect_words(size_t least, size_t most) const {
        if (words_->size() < least) throw ScriptError("\"" + (*words_)[0].text + "\" needs more words");
        if (words_->size() > most) throw ScriptError("too many words for \"" + (*words_)[0].text + "\"");
    }
    double number(size_t i, const std::string& field) const { return parse_number(word(i), field); }
    // A tolerance of an expectation: not negative.
    double tolerance(size_t i) const {
        // Without a tolerance, values must match to within 1e-9, so numbers computed in floating
        // point still equal their written decimals.
        if (words_->size() <= i) return 1e-9;
        double t = number(i, "tolerance");
        if (t < 0) throw ScriptError("tolerance " + word(i) + " is negative");
        return t;
    }

    GaugeState& gauge(size_t i) const {
        try {
            return *find_gauge(host_, word(i));
        } catch (const CommandError& e) {
            throw ScriptError(e.what());
        }
    }

    // Element N, with an optional axis: "3", "3.x".
    const ElementState& element(const GaugeState& g, const std::string& ref, char* axis = nullptr) const {
        // For example, "3.x" gives element 3 on axis x, and "3" gives element 3 with no axis. A
        // dot is accepted only when the caller asks for an axis, and it must be followed by
        // exactly one of x, y or r.
        std::string number_text = ref;
        if (axis != nullptr) *axis = 0;
        auto dot = ref.find('.');
        if (dot != std::string::npos) {
            if (axis == nullptr || dot + 2 != ref.size() || std::string("xyr").find(ref[dot + 1]) == std::string::npos)
                throw ScriptError("bad element \"" + ref + "\"");
            *axis = ref[dot + 1];
            number_text = ref.substr(0, dot);
        }
        // Element numbers start at 1. They are read within the int32 range first, so an absurd
        // number gets a range message instead of overflowing.
        int64_t n = parse_integer(number_text, "element", INT32_MIN, INT32_MAX);
        if (n < 1 || static_cast<size_t>(n) > g.elements().size())
            throw ScriptError(g.full_name() + " has no element " + number_text + " (it has " +
                              std::to_string(g.elements().size()) + ")");
        return g.elements()[static_cast<size_t>(n - 1)];
    }

    // expect WHAT ...: one form a line, each checking one thing the panel shows.
    struct ExpectForm {
        const char* what;
        size_t least, most;  // words of the whole line
        std::string (ScriptRun::*check)();
    };
    std::string expect() {
        // least and most count the whole line, including "expect" and the form's name. For
        // example, expect text GAUGE 3 "abc" has five words.
        static constexpr ExpectForm kExpectForms[] = {
            {"text", 5, 5, &ScriptRun::expect_text},
            {"value", 5, 6, &ScriptRun::expect_value},
            {"drawn", 4, 4, &ScriptRun::expect_drawn},
            {"undrawn", 4, 4, &ScriptRun::expect_drawn},
            {"shown", 4, 4, &ScriptRun::expect_shown},
            {"hidden", 4, 4, &ScriptRun::expect_shown},
            {"events", 2, SIZE_MAX, &ScriptRun::expect_events},
            {"windows", 2, SIZE_MAX, &ScriptRun::expect_windows},
            {"var", 4, 5, &ScriptRun::expect_var},
            {"window", 4, 4, &ScriptRun::expect_window},
        };
        const std::string& what = word(1);
        for (const ExpectForm& form : kExpectForms) {
            if (what != form.what) continue;
            // Pairs such as drawn and undrawn share one check, which reads word(1) to know which
            // state is wanted.
            expect_words(form.least, form.most);
            return (this->*form.check)();
        }
        throw ScriptError("unknown expectation \"" + what + "\"");
    }

    std::string expect_text() {
        GaugeState& g = gauge(2);
        const ElementState& e = element(g, word(3));
        if (e.record->kind != kElementString) throw ScriptError("element " + word(3) + " is not a string");
        // Requiring quotes keeps an empty text, or one with spaces, unambiguous. Word 4 is sure to
        // exist because the form allows exactly five words.
        if (!(*words_)[4].quoted) throw ScriptError("the expected text must be in double quotes");
        if (e.text != word(4)) return "expected text " + quote(word(4)) + ", got " + quote(e.text);
        return {};
    }

    std::string expect_value() {
        GaugeState& g = gauge(2);
        char axis = 0;
        const ElementState& e = element(g, word(3), &axis);
        double got = value_of(e, axis, word(3));
        double want = number(4, "value");
        // Writing the test as !(<=) makes a NaN value fail instead of pass.
        if (!(std::fabs(got - want) <= tolerance(5)))
            return "expected value " + format_number(want) + ", got " + format_number(got);
        return {};
    }

    // drawn / undrawn
    std::string expect_drawn() {
        const std::string& what = word(1);
        const ElementState& e = element(gauge(2), word(3));
        if (e.drawn != (what == "drawn")) return "expected " + what + ", got " + (e.drawn ? "drawn" : "undrawn");
        return {};
    }

    // shown / hidden
    std::string expect_shown() {
        const std::string& what = word(1);
        const ElementState& e = element(gauge(2), word(3));
        // Hidden is read from the element record's image flags, not from whether the element was
        // drawn, which is what expect_drawn checks.
        bool hidden = (e.record->image_flags & kImageHidden) != 0;
        if (hidden != (what == "hidden")) return "expected " + what + ", got " + (hidden ? "hidden" : "shown");
        return {};
    }

    std::string expect_events() {
        std::vector<SentEvent> want;
        for (size_t i = 2; i < words_->size(); ++i) {
            const std::string& w = word(i);
            auto colon = w.find(':');
            uint32_t id = parse_id(w.substr(0, colon), "event");
            // "12" means event 12 with parameter 0, and "12:3" means parameter 3. A line with no
            // event words expects no events at all.
            uint32_t param = colon == std::string::npos ? 0 : parse_id(w.substr(colon + 1), "event parameter");
            want.push_back({id, param});
        }
        // Taking the events clears them, so each expect events checks only what was sent since the
        // previous one.
        std::vector<SentEvent> got = host_.take_events();
        if (got != want) return "expected events " + join(want, event_text) + ", got " + join(got, event_text);
        return {};
    }

    std::string expect_windows() {
        std::vector<WindowCall> want;
        for (size_t i = 2; i < words_->size(); ++i) {
            const std::string& w = word(i);
            auto colon = w.find(':');
            std::string kind = w.substr(0, colon);
            if (colon == std::string::npos || (kind != "open" && kind != "close" && kind != "toggle"))
                throw ScriptError("bad window call \"" + w + "\" (open:ID, close:ID or toggle:ID)");
            // The form check above guarantees a colon and one of the three kinds.
            WindowCall::Kind k = kind == "open" ? WindowCall::Open : kind == "close" ? WindowCall::Close : WindowCall::Toggle;
            want.push_back({k, parse_id(w.substr(colon + 1), "window")});
        }
        // As with events, taking the calls means each check covers only the calls since the last
        // one.
        std::vector<WindowCall> got = host_.take_window_calls();
        if (got != want)
            return "expected windows " + join(want, window_call_text) + ", got " + join(got, window_call_text);
        return {};
    }

    std::string expect_var() {
        uint32_t token = parse_id(word(2), "token");
        const VariableInfo* info = host_.catalogue().variable(token);
        if (info == nullptr) throw ScriptError("token " + word(2) + " is not a host variable");
        double got = host_.variables().get(token);
        double want = number(3, "value");
        // A 32-bit variable holds 0xFFFFFFFF as -1: a number written above
        // the signed range means its bit pattern, as `var` takes it.
        double compared = want;
        // A number written above the signed range but within the unsigned range is compared as its
        // two's-complement value. For example, 4294967295 for a 32-bit variable is compared as -1,
        // while the message still shows the number as written.
        if (info->type != VarType::Float64 && want == std::trunc(want) && want > INT32_MAX && want <= UINT32_MAX)
            compared -= 4294967296.0;
        if (!(std::fabs(got - compared) <= tolerance(4)))
            return "expected var " + word(2) + " " + format_number(want) + ", got " + format_number(got);
        return {};
    }

    std::string expect_window() {
        const std::string& state = word(3);
        if (state != "open" && state != "closed") throw ScriptError("window state must be open or closed");
        bool open = host_.window_open(parse_id(word(2), "window"));
        if (open != (state == "open"))
            return "expected window " + word(2) + " " + state + ", got " + (open ? "open" : "closed");
        return {};
    }

    double value_of(const ElementState& e, char axis, const std::string& ref) const {
        uint32_t kind = e.record->kind;
        // Sliders and moving images have x and y axes, sprites also have r, and every other kind
        // has only a value.
        bool axes = kind == kElementSlider || kind == kElementMovingImage || kind == kElementSprite;
        if (axes && axis == 0)
            throw ScriptError("element " + ref + " is a " + element_kind_name(kind) + ": name its axis (.x, .y" +
                              (kind == kElementSprite ? ", .r)" : ")"));
        if (!axes && axis != 0) throw ScriptError("element " + ref + " is a " + element_kind_name(kind) + " and has no axes");
        if (axis == 'r' && kind != kElementSprite) throw ScriptError("only sprites have a rotation axis");
        switch (axis) {
            case 'x': return e.x;
            case 'y': return e.y;
            case 'r': return e.r;
            // Only axis 0 reaches the default, after the checks above, and it returns the plain
            // value.
            default: return e.value;
        }
    }

    std::string print() {
        expect_words(2, 2);
        if (word(1) == "events") return print_events();
        GaugeState& g = gauge(1);
        out_ << g.full_name() << "\n";
        // Each element prints as one line: its number, its kind padded to 13 characters, then
        // kind-specific fields.
        for (const ElementState& e : g.elements()) {
            out_ << "  " << std::setw(2) << e.number << " " << std::left << std::setw(13)
                 << element_kind_name(e.record->kind) << std::right;
            switch (e.record->kind) {
                case kElementSlider:
                case kElementMovingImage:
                    out_ << "x " << format_number(e.x) << "  y " << format_number(e.y);
                    break;
                case kElementSprite:
                    out_ << "x " << format_number(e.x) << "  y " << format_number(e.y) << "  r " << format_number(e.r);
                    break;
                case kElementStaticImage:
                    out_ << "bitmap " << e.record->bitmap;
                    break;
                default:
                    out_ << "value " << format_number(e.value);
            }
            if (e.record->kind == kElementString) {
                // Frequencies and codes read best as their digits.
                const VariableInfo* source = host_.catalogue().variable(reinterpret_cast<ELEMENT_STRING*>(e.record)->source[0].token);
                if (source != nullptr && source->type == VarType::Bcd)
                    out_ << " (0x" << std::hex << static_cast<uint32_t>(e.value) << std::dec << ")";
                out_ << "  text " << quote(e.text);
            }
            if (e.record->image_flags & kImageHidden) out_ << "  (hidden)";
            if (e.failure != FailureAction::None) out_ << "  (failed, action " << static_cast<int>(e.failure) << ")";
            out_ << "\n";
        }
        return {};
    }

    // The events sent since the last `expect events`, with their names; they
    // stay for the next `expect events`.
    std::string print_events() {
        // events() reads without taking, so the events stay for the next expect events.
        const std::vector<SentEvent>& events = host_.events();
        out_ << "events:";
        if (events.empty()) out_ << " none";
        out_ << "\n";
        for (const SentEvent& e : events) {
            const KeyEventInfo* info = host_.catalogue().event(e.id);
            out_ << "  " << event_text(e) << "  " << (info ? info->name : "(not a host event)") << "\n";
        }
        return {};
    }

    std::string render() {
        expect_words(3, 4);
        GaugeState& g = gauge(1);
        // The scale must be above 0 and at most kScale, and defaults to 1. The arguments are
        // checked before the renderer, so argument errors are reported even in a build without
        // drawing.
        double scale = words_->size() == 4 ? parse_number(word(3), "render scale", 0, limits::kScale, true) : 1.0;
        if (!options_.renderer) throw ScriptError("render: this panel host was built without drawing");
        try {
            options_.renderer(host_, g, word(2), scale);
        } catch (const std::exception& e) {
            // Any exception from the renderer becomes a script error, so the run stops with exit
            // code 2.
            throw ScriptError(std::string("render: ") + e.what());
        }
        return {};
    }

    PanelHost& host_;
    const ScriptOptions& options_;
    std::ostream& out_;
    ScriptSession session_;
    const std::vector<Word>* words_ = nullptr;
};

}  // namespace

std::vector<std::string> split_script_line(const std::string& line) {
    std::vector<std::string> out;
    // The quoted flag is dropped here, so callers see only the texts.
    for (auto& w : split_words(line)) out.push_back(std::move(w.text));
    return out;
}

int run_script_text(const std::string& text, const std::string& file, PanelHost& host, const ScriptOptions& options,
                    std::ostream& out, std::ostream& err) {
    ScriptRun run(host, options, out);
    // A UTF-8 byte-order mark, as some editors write, is not part of the first line.
    std::istringstream lines(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
    int failures = 0;
    size_t line_number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++line_number;
        std::string where = file + ":" + std::to_string(line_number) + ": ";
        try {
            std::vector<Word> words = split_words(line);
            if (words.empty()) continue;
            // Because split_words marks quoted words, a quoted first word cannot pose as a command
            // name.
            if (words[0].quoted) throw ScriptError("a line starts with a command, not a text");
            std::string failed = run.run(words);
            if (!failed.empty()) {
                err << where << failed << "\n";
                ++failures;
            }
            // What module code did wrong while this line ran fails the script too.
            for (const std::string& fault : host.take_faults()) {
                err << where << fault << "\n";
                ++failures;
            }
            // What the aircraft told the pilot while this line flew it.
            for (const std::string& message : host.take_messages()) out << where << "aircraft: " << message << "\n";
        } catch (const ScriptError& e) {
            err << where << e.what() << "\n";
            // The first script error ends the script, and the lines after it do not run.
            return 2;
        } catch (const std::invalid_argument& e) {
            err << where << e.what() << "\n";
            return 2;
        }
    }
    return failures == 0 ? 0 : 1;
}

int run_scripts(const std::vector<std::string>& files, const ScriptOptions& options, std::ostream& out,
                std::ostream& err) {
    int result = 0;
    for (const std::string& file : files) {
        std::string text;
        try {
            text = read_text_file(file, limits::kTextFileBytes, "panel script");
        } catch (const FileError& e) {
            err << e.what() << "\n";
            return 2;
        }
        // Each file gets a fresh host, so no state carries from one script to the next.
        PanelHost host(options.modules_dir, options.make_source());
        int code = run_script_text(text, file, host, options, out, err);
        if (code == 2) return 2;
        // Taking the maximum means any file with failures makes the result 1.
        result = std::max(result, code);
    }
    return result;
}

}  // namespace panel
