// The commands that act on a running panel, in one table: the panel
// script runner and the live panel's page both execute them. A command has
// its script word and its message type (either may be missing, for what
// only one of them offers) and its arguments, each read and checked here,
// once, whichever way it was written: a word of a script line, or a field of
// a page's message handed in as the same text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/limits.h"
#include "host/panel_host.h"

namespace panel {

// An argument or a command that cannot be carried out: the message says
// what is wrong (a script stops there; a page is told).
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a command acts on: a host, and where the live panel runs it, the
// update loop around the host. A script's session has no loop.
class CommandSession {
public:
    explicit CommandSession(PanelHost& host) : host_(&host) {}
    virtual ~CommandSession() = default;
    PanelHost& host() const { return *host_; }

    // The most update cycles one `update` or `simulate` may ask for.
    virtual int64_t max_cycles() const { return limits::kCyclesPerCommand; }
    // Whether a command may name the window: a script any, a page only the
    // windows of its panel.
    virtual bool has_window(uint32_t ident) const {
        (void)ident;
        return true;
    }

    // The live panel's update loop. A session without one refuses these.
    virtual void pause(bool on);
    virtual void step();
    virtual void speed(double factor);
    virtual void watch(std::vector<uint32_t> tokens);
    // Runs a scenario of the panel's on a fresh flight: whether every
    // expectation held (0), one failed (1) or it had an error (2), and what
    // it printed.
    virtual int scenario(const std::string& name, std::string& output);

private:
    PanelHost* host_;
};

// What a command brings back: a failed expectation's message (scripts), or
// a reply for the page that asked (a situation or a scenario ran).
struct CommandOutcome {
    std::string failed;
    struct Reply {
        int exit = 0;
        std::string output;
    };
    std::optional<Reply> reply;
};

// How an argument is written.
enum class ArgKind {
    Gauge,    // Module!Gauge, of a loaded module
    Integer,  // a whole number within the argument's range
    Count,    // a count of update cycles, up to the session's most
    Number,   // a number within the argument's range
    Token,    // a variable of the catalogue
    Event,    // a key event of the catalogue
    Window,   // a window the session has
    Flag,     // one of two words: the first is true
    Name,     // a word, checked by the command
    Names,    // every word to the end of the line (a script) or a list (a page)
    Speed,    // one of the live panel's speed steps
};

// Where an argument is written: by scripts and pages, or by one of them.
enum class ArgPlace { Both, Script, Message };

struct ArgRule {
    const char* name;   // a page message's field
    const char* label;  // the argument in error messages
    ArgKind kind;
    double least = 0, most = 0;  // Integer and Number
    const char* yes = "";        // Flag: the word for true
    const char* no = "";         // Flag: the word for false
    ArgPlace place = ArgPlace::Both;
    bool optional = false;
    // A script form's own value for an argument it does not write (fail
    // and repair are one command with the flag "on").
    const char* script_value = nullptr;
};

// An argument read and checked: what the command's code gets.
struct Arg {
    bool present = false;
    std::string text;
    int64_t integer = 0;
    double number = 0;
    bool flag = false;
    GaugeState* gauge = nullptr;
    const VariableInfo* variable = nullptr;
    std::vector<std::string> names;
};

// What a command does to the flight: whether a page that only watches may
// send it, and whether it costs the loop a whole flight (the live server
// lets a client have few of those).
enum class Effect {
    Looks,     // changes nothing but what the sender is told
    Operates,  // works a control, a failure, a window, the clock of the flight
    Restarts,  // flies a fresh flight
};

struct Command {
    const char* script;   // the script's word, or null
    const char* message;  // the page message's type, or null
    std::vector<ArgRule> args;
    CommandOutcome (*run)(CommandSession& session, std::span<const Arg> args);
    Effect effect = Effect::Operates;
};

// Every command.
std::span<const Command> commands();
const Command* script_command(std::string_view word);
const Command* message_command(std::string_view type);

// A command's arguments as written: the words of a script line after the
// command's word, or a message's fields by name (absent: nullopt; a list:
// its items as words). Each is read and checked; throws CommandError.
using WrittenArg = std::optional<std::vector<std::string>>;
std::vector<Arg> read_script_args(const Command& command, std::string_view word, std::span<const std::string> words,
                                  const CommandSession& session);
std::vector<Arg> read_message_args(const Command& command, std::span<const WrittenArg> fields,
                                   const CommandSession& session);

// A gauge named Module!Gauge, of a loaded module; throws CommandError.
GaugeState* find_gauge(PanelHost& host, const std::string& name);

// The words a page's flag field is written as, by its argument.
std::string flag_word(const ArgRule& rule, bool value);

}  // namespace panel
