// The command layer: a script line and a page's message are two ways of
// writing one command, read and checked by the same code.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/numbers/radios.h"
#include "host/commands.h"
#include "host/systems/systems.h"

using namespace panel;

namespace {

// Carries the outcome of running one command in either form, so each case compares a single string
// for both forms; an empty error means the command was carried out, which is what the sound press
// expects.
struct Outcome {
    std::string error;  // empty: carried out
};

// Looks the word up in the script table, reads the words against that command's arguments and runs
// it; a CommandError from either reading or running becomes the outcome's error, while any other
// exception reaches the test.
Outcome run_script(CommandSession& session, const std::string& word, std::vector<std::string> words) {
    const Command* command = script_command(word);
    // An unknown word comes back as an outcome rather than a throw, so the case loops carry on and
    // report it against the case's text.
    if (command == nullptr) return {"no script command " + word};
    try {
        command->run(session, read_script_args(*command, word, words, session));
    } catch (const CommandError& e) {
        return {e.what()};
    }
    return {};
}

// A message's fields as the live panel hands them in: by the command's
// arguments, in their order.
Outcome run_message(CommandSession& session, const std::string& type, std::vector<WrittenArg> fields) {
    const Command* command = message_command(type);
    if (command == nullptr) return {"no message " + type};
    // Pads missing fields with default WrittenArg values, or drops extra ones, so
    // read_message_args always gets one field per argument of the command.
    fields.resize(command->args.size());
    try {
        command->run(session, read_message_args(*command, fields, session));
    } catch (const CommandError& e) {
        return {e.what()};
    }
    return {};
}

using Words = std::vector<std::string>;

// Only Radios is loaded, so Radios!RadioComNav1 exists while Mainpanel is a module that is not
// loaded; one session serves every case, and only the last case is accepted.
TEST(Commands, ScriptsAndMessagesAreCheckedAlike) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Radios");
    CommandSession session(host);
    // The COM 1 frequency token as decimal text, spliced into both the words and the expected
    // error.
    const std::string com = std::to_string(::sim::kVarCom1Frequency);
    struct Case {
        const char* what;
        std::string script_word;
        Words script;
        std::string type;
        std::vector<WrittenArg> fields;
        std::string error;
    } cases[] = {
        {"a pointer far off the gauge",
         "click",
         {"Radios!RadioComNav1", "99999", "0"},
         "press",
         {Words{"Radios!RadioComNav1"}, Words{"99999"}, Words{"0"}},
         "x 99999 is out of range (-16384 to 16384)"},
        {"a gauge of no loaded module",
         "click",
         {"Mainpanel!Asi", "1", "1"},
         "press",
         {Words{"Mainpanel!Asi"}, Words{"1"}, Words{"1"}},
         "module \"Mainpanel\" is not loaded"},
        {"a token outside the catalogue",
         "var",
         {"99999", "1"},
         "set",
         {Words{"99999"}, Words{"1"}},
         "token 99999 is not a host variable"},
        {"a radio's 32-bit variable",
         "var",
         {com, "5e9"},
         "set",
         {Words{com}, Words{"5e9"}},
         "token " + com + " (COM 1 frequency) holds 32-bit numbers, not 5e9"},
        {"a failure key out of range",
         "fail",
         {"22"},
         "fail",
         {Words{"22"}, Words{"true"}},
         "failure key 22 is out of range (2 to 21)"},
        {"a situation the source lacks",
         "situation",
         {"moon"},
         "situation",
         {Words{"moon"}},
         "unknown situation \"moon\" (none)"},
        {"a sound press",
         "click",
         {"Radios!RadioComNav1", "1", "1"},
         "press",
         {Words{"Radios!RadioComNav1"}, Words{"1"}, Words{"1"}},
         ""},
    };
    // Both forms must fail with the same text, which is how the test shows that the checking is
    // shared; the accepted press runs once through each form.
    for (const Case& c : cases) {
        EXPECT_EQ(run_script(session, c.script_word, c.script).error, c.error) << c.what;
        EXPECT_EQ(run_message(session, c.type, c.fields).error, c.error) << c.what;
    }
}

// Each form writes what the other cannot: a script's words have a count, a
// flag has its two words, and the live loop's commands need the live panel.
TEST(Commands, EachFormKeepsItsOwnRules) {
    // No module is loaded here, and every case is expected to fail on its words alone.
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    CommandSession session(host);
    struct Case {
        const char* what;
        std::string word;
        Words words;
        std::string error;
    } cases[] = {
        {"too few words", "var", {"1"}, "\"var\" needs more words"},
        {"too many words", "release", {"now"}, "too many words for \"release\""},
        {"a flag's words", "window", {"0", "ajar"}, "window state must be open or closed"},
        {"repair takes no flag", "repair", {"4", "true"}, "too many words for \"repair\""},
        {"an update count above the most",
         "update",
         {"1000001"},
         "update count 1000001 is out of range (0 to 1000000)"},
        {"loading names, not paths",
         "load",
         {"../Radios"},
         "module name \"../Radios\" is not a plain name (1 to 64 letters, digits, _ and -)"},
    };
    // Word counts, flag words and limits are met only through the script form here.
    for (const Case& c : cases) EXPECT_EQ(run_script(session, c.word, c.words).error, c.error) << c.what;

    // Pause is a message type with no script word, and outside the live panel its message is
    // refused.
    EXPECT_EQ(script_command("pause"), nullptr) << "pausing is the live panel's";
    EXPECT_EQ(run_message(session, "pause", {Words{"true"}}).error, "only the live panel pauses");
    EXPECT_EQ(run_message(session, "speed", {Words{"3"}}).error, "speed is one of 0.25, 0.5, 1, 2, 4");
    // One field holding one more word than the limit allows.
    Words too_many(limits::kMostWatched + 1, "1");
    EXPECT_EQ(run_message(session, "watch", {too_many}).error, "a page watches at most 64 variables");
}

// Every command is written somewhere, and no two share a word or a type.
TEST(Commands, TheTableNamesEachCommandOnce) {
    // Sets of the words and types seen so far; insert's second is false on a repeat, and the
    // failure message names the word or type that is repeated.
    std::set<std::string> words, types;
    for (const Command& c : commands()) {
        // A command with neither a script word nor a message type could never be run.
        EXPECT_TRUE(c.script != nullptr || c.message != nullptr);
        if (c.script != nullptr) {
            EXPECT_TRUE(words.insert(c.script).second) << c.script;
        }
        if (c.message != nullptr) {
            EXPECT_TRUE(types.insert(c.message).second) << c.message;
        }
    }
}

}  // namespace
