/*
 * Builds the one table of commands that scripts and pages both run, and turns their written words
 * into checked Arg values before a command's function sees them. script_command or message_command
 * finds a Command by its word or type. read_script_args or read_message_args then reads each
 * ArgRule in order through read_arg, throwing CommandError at the first fault. The command's run
 * function takes the session and those Args by position, so a[i] is always the i-th rule of its
 * entry. The base CommandSession refuses the loop commands, so only a session that overrides them
 * pauses, steps, sets a speed, watches or runs a scenario.
 */
#include "host/commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "framework/numbers/failures.h"
#include "host/limits.h"
#include "host/number_text.h"
#include "host/validate.h"

namespace panel {

// The base session has no update loop, so each of these throws; a session with one overrides them.
void CommandSession::pause(bool) { throw CommandError("only the live panel pauses"); }
void CommandSession::step() { throw CommandError("only the live panel steps"); }
void CommandSession::speed(double) { throw CommandError("only the live panel runs at a speed"); }
void CommandSession::watch(std::vector<uint32_t>) { throw CommandError("only the live panel watches variables"); }
// Any name is refused here and the output string is left untouched.
int CommandSession::scenario(const std::string& name, std::string&) {
    throw CommandError("no scenario \"" + name + "\"");
}

// For the pause rule, whose words are "true" and "false", a false value gives "false".
std::string flag_word(const ArgRule& rule, bool value) { return value ? rule.yes : rule.no; }

// Steps are joined in table order; %g drops trailing zeros, so a step of 2.0 is written "2" and
// 0.25 "0.25".
std::string limits::speed_steps_text() {
    std::string text;
    for (double step : kSpeedSteps) {
        char written[32];
        std::snprintf(written, sizeof written, "%g", step);
        // The separator goes only before the second and later steps, so an empty table gives an
        // empty string.
        text += (text.empty() ? "" : ", ") + std::string(written);
    }
    return text;
}

namespace {

// UINT32_MAX is exact as a double, so ids read against this bound always fit the later uint32_t
// casts.
constexpr double kIdMost = UINT32_MAX;
constexpr double kFailureFirst = ::sim::kFailFirst, kFailureLast = ::sim::kFailLast;

// -- reading arguments -----------------------------------------------------------

int64_t integer(const std::string& text, const char* label, double least, double most) {
    // NumberError becomes a CommandError with the same message, so callers of read_arg catch one
    // type.
    try {
        return read_integer(text, label, static_cast<int64_t>(least), static_cast<int64_t>(most));
    } catch (const NumberError& e) {
        throw CommandError(e.what());
    }
}

}  // namespace

// Splits at the first '!', so "A!B" is gauge "B" of module "A". The module is looked up first, so
// an unloaded module and a missing gauge get different messages.
GaugeState* find_gauge(PanelHost& host, const std::string& name) {
    auto bang = name.find('!');
    if (bang == std::string::npos) throw CommandError("gauge \"" + name + "\" is not named Module!Gauge");
    if (host.module(name.substr(0, bang)) == nullptr)
        throw CommandError("module \"" + name.substr(0, bang) + "\" is not loaded");
    GaugeState* g = host.gauge(name);
    if (g == nullptr)
        throw CommandError("module " + name.substr(0, bang) + " has no gauge \"" + name.substr(bang + 1) + "\"");
    return g;
}

namespace {

// Falls back to the field name when the rule gives no label.
const char* label_of(const ArgRule& rule) { return rule.label ? rule.label : rule.name; }

// Names keeps every word as given, unchecked. Any other kind reads only the first word: a script
// passes exactly one, and a page's field is refused when empty before it gets here. The word stays
// in arg.text so commands can quote it in their messages.
Arg read_arg(const ArgRule& rule, std::vector<std::string> words, const CommandSession& session) {
    Arg arg;
    arg.present = true;
    if (rule.kind == ArgKind::Names) {
        arg.names = std::move(words);
        return arg;
    }
    arg.text = std::move(words.front());
    const std::string& text = arg.text;
    const Catalogue& catalogue = session.host().catalogue();
    switch (rule.kind) {
        case ArgKind::Gauge: arg.gauge = find_gauge(session.host(), text); break;
        case ArgKind::Integer: arg.integer = integer(text, label_of(rule), rule.least, rule.most); break;
        case ArgKind::Count:
            // A count ranges from 0 to the session's own most, so one session may allow fewer
            // cycles than another.
            arg.integer = integer(text, label_of(rule), 0, static_cast<double>(session.max_cycles()));
            break;
        case ArgKind::Number: try { arg.number = read_number(text, label_of(rule), rule.least, rule.most);
            } catch (const NumberError& e) {
                throw CommandError(e.what());
            }
            break;
        // The id is read as a whole number first, then looked up; the variable found is kept for
        // set_variable.
        case ArgKind::Token:
            arg.integer = integer(text, label_of(rule), 0, kIdMost);
            arg.variable = catalogue.variable(static_cast<uint32_t>(arg.integer));
            if (arg.variable == nullptr) throw CommandError("token " + text + " is not a host variable");
            break;
        // Only the event's existence is checked; the id stays in arg.integer.
        case ArgKind::Event:
            arg.integer = integer(text, label_of(rule), 0, kIdMost);
            if (catalogue.event(static_cast<uint32_t>(arg.integer)) == nullptr)
                throw CommandError("event " + text + " is not a host key event");
            break;
        // The base session accepts any window; a session that overrides has_window narrows it.
        case ArgKind::Window:
            arg.integer = integer(text, label_of(rule), 0, kIdMost);
            if (!session.has_window(static_cast<uint32_t>(arg.integer)))
                throw CommandError("no window " + text + " on this panel");
            break;
        // The match is exact and case-sensitive: with "open" and "closed", "Open" is refused.
        case ArgKind::Flag:
            if (text != rule.yes && text != rule.no)
                throw CommandError(std::string(label_of(rule)) + " must be " + rule.yes + " or " + rule.no);
            arg.flag = text == rule.yes;
            break;
        // The text must read to a value equal to one table entry. A value between two steps passes
        // the range check but fails the lookup.
        case ArgKind::Speed: {
            try {
                arg.number = read_number(text, label_of(rule), 0, limits::kSpeedSteps.back());
            } catch (const NumberError& e) {
                throw CommandError(e.what());
            }
            if (std::find(limits::kSpeedSteps.begin(), limits::kSpeedSteps.end(), arg.number) ==
                limits::kSpeedSteps.end())
                throw CommandError("speed is one of " + limits::speed_steps_text());
            break;
        }
        // Name is left for the command to check, as situation does through start.
        case ArgKind::Name:
        case ArgKind::Names: break;
    }
    return arg;
}

// Both matches either place; otherwise the rule's place must be the one asked.
bool written_by(const ArgRule& rule, ArgPlace place) { return rule.place == ArgPlace::Both || rule.place == place; }

// -- the commands ------------------------------------------------------------------

CommandOutcome done() { return {}; }

// Names are loaded in order. The first bad name or failed load stops the command, and the modules
// loaded before it stay loaded.
CommandOutcome load(CommandSession& s, std::span<const Arg> a) {
    for (const std::string& name : a[0].names) {
        if (!is_module_name(name)) throw CommandError(module_name_fault(name));
        try {
            s.host().load(name);
        } catch (const LoadError& e) {
            throw CommandError("cannot load module " + name + ": " + e.what());
        }
    }
    return done();
}

// A variable stored in its type: integer and binary-coded decimal variables
// take the whole part (truncated toward zero) of a number within 32 bits,
// signed or as an unsigned bit pattern; a BCD variable takes any digits,
// those above 9 too, so that a script can show how a gauge takes them.
CommandOutcome set_variable(CommandSession& s, std::span<const Arg> a) {
    // Truncation takes -3.7 to -3. Thus 4294967295.9 becomes 4294967295 and is kept, while
    // 4294967296 is refused. NaN fails both comparisons, so it is refused too. Float64 variables
    // take the value as read.
    const VariableInfo& info = *a[0].variable;
    double v = a[1].number;
    if (info.type != VarType::Float64) {
        v = std::trunc(v);
        if (!(v >= INT32_MIN && v <= UINT32_MAX))
            throw CommandError("token " + a[0].text + " (" + info.name + ") holds 32-bit numbers, not " + a[1].text);
    }
    s.host().variables().set(info.token, v);
    return done();
}

// One cycle unless counted.
int cycles(const Arg& count) { return count.present ? static_cast<int>(count.integer) : 1; }

CommandOutcome update(CommandSession& s, std::span<const Arg> a) {
    s.host().update(cycles(a[0]));
    return done();
}

CommandOutcome simulate(CommandSession& s, std::span<const Arg> a) {
    s.host().simulate(cycles(a[0]));
    return done();
}

// start returns false for an unknown name. The error then lists the situations the host's source
// offers. On success the page gets exit 0 and the name echoed.
CommandOutcome situation(CommandSession& s, std::span<const Arg> a) {
    const std::string& name = a[0].text;
    if (!s.host().start(name))
        throw CommandError("unknown situation \"" + name + "\" (" + situation_list(s.host().source()) + ")");
    return {{}, CommandOutcome::Reply{0, "situation " + name + "\n"}};
}

int32_t coordinate(const Arg& a) { return static_cast<int32_t>(a.integer); }

CommandOutcome press(CommandSession& s, std::span<const Arg> a) {
    s.host().press(*a[0].gauge, coordinate(a[1]), coordinate(a[2]));
    return done();
}

// Continues the last press; nothing when no button is held.
CommandOutcome drag(CommandSession& s, std::span<const Arg> a) {
    // Only the coordinates reach the host; the gauge argument is not passed on.
    s.host().drag(coordinate(a[1]), coordinate(a[2]));
    return done();
}

CommandOutcome release(CommandSession& s, std::span<const Arg>) {
    s.host().release();
    return done();
}

CommandOutcome select(CommandSession& s, std::span<const Arg> a) {
    // The rule's range is INT32_MIN to INT32_MAX, so the cast keeps the value.
    s.host().select(static_cast<int32_t>(a[0].integer));
    return done();
}

// Serves both fail and repair. A script's flag comes from script_value ("true" for fail, "false"
// for repair), since the flag is a message-only field; a page sends it as "on".
CommandOutcome failure(CommandSession& s, std::span<const Arg> a) {
    auto key = static_cast<uint32_t>(a[0].integer);
    a[1].flag ? s.host().fail(key) : s.host().repair(key);
    return done();
}

CommandOutcome window(CommandSession& s, std::span<const Arg> a) {
    // The flag is true for the word "open".
    s.host().set_window(static_cast<uint32_t>(a[0].integer), a[1].flag);
    return done();
}

// A key event, with the parameter a "to position" event carries (0 unless given).
CommandOutcome event(CommandSession& s, std::span<const Arg> a) {
    // The parameter's range is 0 to UINT32_MAX, so the cast keeps it; when absent, 0 is sent.
    s.host().send_event(static_cast<uint32_t>(a[0].integer), a[1].present ? static_cast<uint32_t>(a[1].integer) : 0);
    return done();
}

// The count is checked before any word is read. Every token is checked before the session is told,
// so one bad word refuses the whole list.
CommandOutcome watch(CommandSession& s, std::span<const Arg> a) {
    if (a[0].names.size() > limits::kMostWatched)
        throw CommandError("a page watches at most " + std::to_string(limits::kMostWatched) + " variables");
    std::vector<uint32_t> tokens;
    for (const std::string& word : a[0].names) {
        auto token = static_cast<uint32_t>(integer(word, "token", 0, kIdMost));
        if (s.host().catalogue().variable(token) == nullptr)
            throw CommandError("no variable " + word + " in the catalogue");
        tokens.push_back(token);
    }
    s.watch(std::move(tokens));
    return done();
}

// Each of these forwards to the session, which throws unless it runs the live loop.
CommandOutcome pause(CommandSession& s, std::span<const Arg> a) {
    s.pause(a[0].flag);
    return done();
}

CommandOutcome step(CommandSession& s, std::span<const Arg>) {
    s.step();
    return done();
}

CommandOutcome speed(CommandSession& s, std::span<const Arg> a) {
    s.speed(a[0].number);
    return done();
}

// The session fills the reply's output and gives the exit code that the page gets back.
CommandOutcome scenario(CommandSession& s, std::span<const Arg> a) {
    CommandOutcome::Reply reply;
    reply.exit = s.scenario(a[0].text, reply.output);
    return {{}, std::move(reply)};
}

constexpr double kPointer = limits::kPointer;

const ArgRule kGauge{"gauge", nullptr, ArgKind::Gauge};
// Clicks and drags take coordinates from -kPointer to kPointer.
const ArgRule kX{"x", nullptr, ArgKind::Integer, -kPointer, kPointer};
const ArgRule kY{"y", nullptr, ArgKind::Integer, -kPointer, kPointer};
// least and most stay 0 because a Count takes its range from the session's max_cycles, not from
// the rule.
ArgRule count(const char* label) {
    return {"count", label, ArgKind::Count, 0, 0, "", "", ArgPlace::Both, /*optional=*/true};
}
const ArgRule kFailureKey{"key", "failure key", ArgKind::Integer, kFailureFirst, kFailureLast};
// Message-only, so a page writes "on" itself, while a script's form supplies script_value in its
// place.
ArgRule failing(const char* script_value) {
    return {"on", "failure", ArgKind::Flag, 0, 0, "true", "false", ArgPlace::Message, false, script_value};
}

// Each entry's rule order is the index its run function reads. Lookups scan in order and take the
// first match; a null word or type keeps a command out of that form.
const std::vector<Command> kCommands = {
    {"load", nullptr, {{"modules", nullptr, ArgKind::Names}}, load},
    {"var",
     "set",
     {{"token", nullptr, ArgKind::Token}, {"value", nullptr, ArgKind::Number, -HUGE_VAL, HUGE_VAL}},
     set_variable},
    {"update", nullptr, {count("update count")}, update},
    {"simulate", nullptr, {count("simulate count")}, simulate},
    {"situation", "situation", {{"name", nullptr, ArgKind::Name}}, situation, Effect::Restarts},
    {"click", "press", {kGauge, kX, kY}, press},
    {"drag", "drag", {{"gauge", nullptr, ArgKind::Gauge, 0, 0, "", "", ArgPlace::Script}, kX, kY}, drag},
    {"release", "release", {}, release},
    {"select", nullptr, {{"selection", nullptr, ArgKind::Integer, INT32_MIN, INT32_MAX}}, select},
    {"fail", "fail", {kFailureKey, failing("true")}, failure},
    {"repair", nullptr, {kFailureKey, failing("false")}, failure},
    {"window",
     "window",
     {{"ident", "window", ArgKind::Window}, {"open", "window state", ArgKind::Flag, 0, 0, "open", "closed"}},
     window},
    {nullptr,
     "event",
     {{"id", "event", ArgKind::Event},
      {"parameter", "event parameter", ArgKind::Integer, 0, UINT32_MAX, "", "", ArgPlace::Both, /*optional=*/true}},
     event},
    {nullptr, "watch", {{"tokens", nullptr, ArgKind::Names}}, watch, Effect::Looks},
    {nullptr, "pause", {{"on", "pause", ArgKind::Flag, 0, 0, "true", "false"}}, pause},
    {nullptr, "step", {}, step},
    {nullptr, "speed", {{"factor", "speed", ArgKind::Speed}}, speed},
    {nullptr, "scenario", {{"name", nullptr, ArgKind::Name}}, scenario, Effect::Restarts},
};

}  // namespace

std::span<const Command> commands() { return kCommands; }

// The match is exact and case-sensitive, and the result is null when no entry has that word.
const Command* script_command(std::string_view word) {
    for (const Command& c : kCommands) {
        if (c.script != nullptr && word == c.script) return &c;
    }
    return nullptr;
}

const Command* message_command(std::string_view type) {
    for (const Command& c : kCommands) {
        if (c.message != nullptr && type == c.message) return &c;
    }
    return nullptr;
}

// For click, all three rules are written, so exactly 3 words are taken. For update, the one count
// is optional, giving 0 to 1 words. For fail, the flag has a script_value and is not counted,
// giving exactly 1. A Names rule lifts the most to SIZE_MAX.
std::vector<Arg> read_script_args(const Command& command, std::string_view word, std::span<const std::string> words,
                                  const CommandSession& session) {
    // One word an argument, the optional ones last; a list takes the rest
    // of the line, one word at least.
    size_t least = 0, most = 0;
    for (const ArgRule& rule : command.args) {
        if (!written_by(rule, ArgPlace::Script) || rule.script_value != nullptr) continue;
        most = rule.kind == ArgKind::Names ? SIZE_MAX : most + 1;
        if (!rule.optional) ++least;
    }
    if (words.size() < least) throw CommandError("\"" + std::string(word) + "\" needs more words");
    if (words.size() > most) throw CommandError("too many words for \"" + std::string(word) + "\"");
    std::vector<Arg> args;
    size_t next = 0;
    for (const ArgRule& rule : command.args) {
        // A script_value goes through read_arg like a written word, so it gets the same checks.
        if (rule.script_value != nullptr) {
            args.push_back(read_arg(rule, {rule.script_value}, session));
        } else if (!written_by(rule, ArgPlace::Script) || next >= words.size()) {
            args.emplace_back();
        } else if (rule.kind == ArgKind::Names) {
            args.push_back(read_arg(rule, {words.begin() + static_cast<ptrdiff_t>(next), words.end()}, session));
            next = words.size();
        } else {
            args.push_back(read_arg(rule, {words[next++]}, session));
        }
    }
    return args;
}

// Fields are matched to rules by index, so the caller passes at least one field per rule. A Names
// field may be an empty list; any other present field must hold a word.
std::vector<Arg> read_message_args(const Command& command, std::span<const WrittenArg> fields,
                                   const CommandSession& session) {
    std::vector<Arg> args;
    for (size_t i = 0; i < command.args.size(); ++i) {
        const ArgRule& rule = command.args[i];
        const WrittenArg& field = fields[i];
        // A script-only field is ignored even when a page sends it, as with drag's gauge.
        if (!written_by(rule, ArgPlace::Message) || !field) {
            args.emplace_back();
        } else if (rule.kind != ArgKind::Names && field->empty()) {
            throw CommandError(std::string("\"") + rule.name + "\" is empty");
        } else {
            args.push_back(read_arg(rule, *field, session));
        }
    }
    return args;
}

}  // namespace panel
