// The headless host: mouse dispatch, failures, windows and the script language.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "host/help.h"
#include "host/panel_host.h"
#include "host/script.h"
#include "framework/numbers/autopilot.h"
#include "framework/numbers/radios.h"
#include "framework/numbers/simulator.h"
#include "tests/manifest.h"
#include "host/systems/systems.h"

using namespace panel;
using namespace ::sim;

namespace {

// What the test gauge's drag handler reported: position and the flags' top byte.
struct Report {
    // Positions are relative to the corner of the rectangle that took the press, so they can be
    // negative. Defaulted equality lets EXPECT_EQ compare whole vectors of reports.
    int32_t x, y;
    uint32_t flags_top;
    bool operator==(const Report&) const = default;
};
// Drains every event the host has queued and keeps only those with id 1. Other events are dropped,
// so one call per check is enough.
std::vector<Report> reports(PanelHost& host) {
    std::vector<Report> out;
    for (const SentEvent& e : host.take_events()) {
        if (e.id != 1) continue;
        // The parameter packs x above bit 20 and y in bits 8 to 19, each offset by 500, with the
        // flags in the low byte. For example, the report {-8, 30, 0x00} arrives as x field 492, y
        // field 530 and flags 0.
        out.push_back({static_cast<int32_t>(e.parameter >> 20) - 500, static_cast<int32_t>((e.parameter >> 8) & 0xFFF) - 500,
                       e.parameter & 0xFF});
    }
    return out;
}

// Each test gets a fresh host with TestGauge loaded. The ASSERT in SetUp ends the test before any
// step can use a null gauge.
struct TestGaugeHost : ::testing::Test {
    PanelHost host{PANEL_GAUGE_DIR, make_panel_systems()};
    GaugeState* gauge = nullptr;
    void SetUp() override {
        host.load("TestGauge");
        gauge = host.gauge("TestGauge!Test");
        ASSERT_NE(gauge, nullptr);
    }
};

// The drag area's corner is (10,10), so the press at (15,12) reports (5,2). It is the only report
// carrying flag byte 0x20, and the moves report 0x00.
TEST_F(TestGaugeHost, HandlerPositionsAreMeasuredFromTheRectangleThatTookThePress) {
    // The drag area is (10,10) 20x10 and takes presses and moves.
    host.press(*gauge, 15, 12);
    // Relative to the corner (10,10), this move reports (15,9).
    host.drag(25, 19);
    // Relative to the same corner, this move reports (-8,30). The press's rectangle keeps every
    // move until release, even outside the gauge face.
    host.drag(2, 40);  // outside the rectangle and below the face: still this rectangle's
    host.release();
    host.drag(20, 15);  // no button held: nothing
    // Three reports only: the move after release adds none.
    EXPECT_EQ(reports(host), (std::vector<Report>{{5, 2, 0x20}, {15, 9, 0x00}, {-8, 30, 0x00}}));
}

TEST_F(TestGaugeHost, APressOutsideEveryAreaDoesNothing) {
    host.press(*gauge, 2, 28);
    EXPECT_FALSE(host.button_held());
    EXPECT_TRUE(host.take_events().empty());
}

// Twenty-one ticks are just enough to see the first repeat at tick 9 and three more four ticks
// apart. One tick after release then proves repeating stops.
TEST_F(TestGaugeHost, AHeldSteppingAreaRepeatsAfterAPauseOfNineThenEveryFour) {
    host.press(*gauge, 50, 5);  // event area, flags include repeat
    EXPECT_EQ(host.take_events().size(), 1u);  // the press itself
    std::vector<int> repeated_at;
    for (int update = 1; update <= 21; ++update) {
        host.hold_tick();
        if (!host.take_events().empty()) repeated_at.push_back(update);
    }
    EXPECT_EQ(repeated_at, (std::vector<int>{9, 13, 17, 21}));
    host.release();
    host.hold_tick();
    EXPECT_TRUE(host.take_events().empty());
}

TEST_F(TestGaugeHost, DragAreasWithoutRepeatDoNotRepeat) {
    host.press(*gauge, 15, 12);
    host.take_events();
    for (int i = 0; i < 30; ++i) host.hold_tick();
    EXPECT_TRUE(host.take_events().empty());
}

// A cursor of -1 marks a point no rectangle covers. A help id of 0 means the rectangle has no
// tooltip.
TEST(Mouse, CursorAndHelpOverTheRadio) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Radios");
    GaugeState& radio = *host.gauge("Radios!RadioComNav1");
    struct Case {
        int32_t x, y;
        int32_t cursor;
        uint32_t help;
    } cases[] = {
        {170, 130, 1, kHelpCom1Knob},  // COM knob, whole megahertz up: the knob's help text
        {100, 130, 2, kHelpCom1Knob},  // COM knob, whole megahertz down
        {345, 100, 2, kHelpNav1Knob},  // NAV knob, whole megahertz down
        {300, 20, -1, 0},      // bare face
        {60, 190, 2, 0},       // VOL/OFF knob, OFF half
    };
    for (const Case& c : cases) {
        auto hover = radio.hover(c.x, c.y);
        EXPECT_EQ(hover.cursor, c.cursor) << c.x << "," << c.y;
        EXPECT_EQ(hover.help_id, c.help) << c.x << "," << c.y;
    }
}

// Every help id a rectangle of the panel carries has its tooltip text in the
// host's one table, and every cursor a rectangle shows is one the host draws.
TEST(Mouse, EveryHelpIdHasItsTextAndEveryCursorItsName) {
    // insert().second is false when the id is already in the set, which catches a duplicate row in
    // the table.
    std::set<uint32_t> listed;
    for (const HelpText& h : help_texts()) {
        EXPECT_TRUE(listed.insert(h.id).second) << "help id " << h.id << " is listed twice";
        EXPECT_NE(h.id, 0u);
        EXPECT_NE(std::string(h.text), "") << h.id;
    }
    EXPECT_STREQ(help_text(kHelpCom1Knob), "COM 1 frequency");
    EXPECT_EQ(help_text(0), nullptr);
    EXPECT_EQ(help_text(4242), nullptr);

    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    // Loading every module in the manifest makes the check cover each gauge of the panel, not only
    // one module.
    for (const manifest::ModuleRow& m : manifest::modules()) host.load(m.name);
    for (GaugeState* gauge : host.gauges()) {
        for (const MouseArea& area : gauge->mouse_areas()) {
            const MOUSERECT& r = *area.rect;
            if (r.help_id != 0) {
                EXPECT_NE(help_text(r.help_id), nullptr) << gauge->full_name() << " help id " << r.help_id;
            }
            // Only child rectangles are checked for a drawable cursor; other rectangle types may
            // carry any cursor value.
            if (r.type == kMouseChild) {
                EXPECT_NE(cursor_name(r.cursor), nullptr) << gauge->full_name() << " cursor " << r.cursor;
            }
        }
    }
    EXPECT_EQ(cursor_name(kCursorNone), nullptr);
}

TEST(Failures, ActOnTheElementsThatListThem) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Radios");
    GaugeState& radio = *host.gauge("Radios!RadioComNav1");
    // Without this press the COM window shows no text after an update, as the script test below
    // expects. The press on the lower knob is what makes the windows show their frequencies.
    host.press(radio, 95, 195);
    host.update();
    // These are the third and fourth elements, which the script's print command numbers 3 and 4
    // because it counts from 1.
    const ElementState& com = radio.elements()[2];
    const ElementState& nav = radio.elements()[3];
    ASSERT_EQ(com.text, "12280");

    // Failure key 9 freezes the COM window: the variable changes to 0x2345, but both text and
    // value keep the old 0x2280.
    host.fail(9);  // the COM receiver: its window freezes
    host.variables().set(kVarCom1Frequency, 0x2345);
    host.update();
    EXPECT_EQ(com.text, "12280");
    EXPECT_EQ(com.value, 0x2280);
    EXPECT_EQ(nav.text, "11050");

    // Key 20 darkens both windows, and it wins over the freeze because it is listed first, so the
    // texts become empty.
    host.fail(20);  // the electrics, listed first: the window goes dark
    host.update();
    EXPECT_EQ(com.failure, FailureAction::Darken);
    EXPECT_EQ(com.text, "");
    EXPECT_EQ(nav.text, "");

    // After both repairs, the window picks up the value set while it was frozen. The BCD 0x2345
    // shows as "12345", with the leading 1 added to the four digits, just as 0x2280 showed as
    // "12280".
    host.repair(20);
    host.repair(9);
    host.update();
    EXPECT_EQ(com.failure, FailureAction::None);
    EXPECT_EQ(com.text, "12345");
}

// Window 0 starts open and 26 closed. Toggling 26 twice returns it to closed, yet each call is
// still recorded in order. take_window_calls empties the record, so a second call returns nothing.
TEST(Windows, ServicesChangeAndRecordTheWindows) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    PANELS* services = host.services();
    EXPECT_TRUE(host.window_open(0));
    EXPECT_FALSE(host.window_open(26));
    services->toggle_panel_window(26);
    services->close_panel_window(0);
    services->open_panel_window(27);
    services->toggle_panel_window(26);
    EXPECT_FALSE(host.window_open(26));
    EXPECT_FALSE(host.window_open(0));
    EXPECT_TRUE(host.window_open(27));
    EXPECT_EQ(host.take_window_calls(),
              (std::vector<WindowCall>{{WindowCall::Toggle, 26}, {WindowCall::Close, 0}, {WindowCall::Open, 27},
                                       {WindowCall::Toggle, 26}}));
    EXPECT_TRUE(host.take_window_calls().empty());
}

// lookup_var fills the union member that matches the variable's host type: the COM frequency as an
// integer, and the tick counter as a float. After update(3) the tick counter reads 3.0.
TEST(Variables, LookupFillsTheValueAsTheHostTypesIt) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.variables().set(kVarCom1Frequency, 0x2345);
    host.update(3);
    MODULE_VAR com{.token = kVarCom1Frequency, .host_reference = nullptr, .host_type = 0, .value = {}, .previous_value = {}};
    MODULE_VAR ticks{.token = kVarTicks, .host_reference = nullptr, .host_type = 0, .value = {}, .previous_value = {}};
    // The unknown token starts with a nonzero raw value so that the zeroing by lookup_var is
    // visible.
    MODULE_VAR unknown{.token = 99999, .host_reference = nullptr, .host_type = 0, .value = {.raw = 0x1234}, .previous_value = {}};
    host.services()->lookup_var(&com);
    host.services()->lookup_var(&ticks);
    host.services()->lookup_var(&unknown);
    EXPECT_EQ(com.value.integer, 0x2345);
    EXPECT_EQ(ticks.value.number, 3.0);  // the tick counter is a float variable
    EXPECT_EQ(unknown.value.raw, 0u);
}

// -- the script language ---------------------------------------------------

struct ScriptOutcome {
    int code;
    std::string out;
    std::string err;
};
// Each run builds its own host, so scripts share no loaded modules or variables. The name
// "t.panel" prefixes every message the script reports.
ScriptOutcome run(const std::string& text) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    std::ostringstream out, err;
    ScriptOptions options;
    options.modules_dir = PANEL_GAUGE_DIR;
    int code = run_script_text(text, "t.panel", host, options, out, err);
    return {code, out.str(), err.str()};
}

TEST(Script, SplitsWordsTextsAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"update 3", {"update", "3"}},
        {"  expect text Radios!RadioComNav1 3 \"12 345\"  # a comment", {"expect", "text", "Radios!RadioComNav1", "3", "12 345"}},
        {"expect text G 3 \"say \\\"hi\\\" \\\\o/\"", {"expect", "text", "G", "3", "say \"hi\" \\o/"}},
        {"expect text G 3 \"#not a comment\"", {"expect", "text", "G", "3", "#not a comment"}},
        {"# only a comment", {}},
        {"update 2# a comment right after a word", {"update", "2"}},
        {"expect text G 3 \"a#b\"#c", {"expect", "text", "G", "3", "a#b"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_script_line(c.line), c.words) << c.line;
    EXPECT_THROW(split_script_line("expect text G 3 \"open"), std::invalid_argument);
    EXPECT_THROW(split_script_line("expect text G 3 \"bad \\n\""), std::invalid_argument);
}

TEST(Script, AByteOrderMarkIsNotPartOfTheFirstLine) {
    // The three bytes are the UTF-8 byte order mark. If it were read as part of the first line,
    // load would fail on the command name.
    auto r = run("\xEF\xBB\xBFload Radios\nupdate\nexpect var 1 1\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(Script, FailedExpectationsAreReportedAndTheScriptGoesOn) {
    auto r = run("load Radios\n"
                 "update\n"
                 "expect text Radios!RadioComNav1 3 \"12280\"\n"
                 "expect value Radios!RadioComNav1 3 1\n"
                 "expect events 65637\n"
                 "expect var 23 0x2280\n"
                 "expect window 26 open\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "t.panel:3: expected text \"12280\", got \"\"\n"
              "t.panel:4: expected value 1, got 8832\n"
              "t.panel:5: expected events 65637, got none\n"
              "t.panel:7: expected window 26 open, got closed\n");
}

// Errors give exit code 2 and end the script at the failing line. Only the message's start is
// compared, so the load case's trailing reason from the system is left free.
TEST(Script, ErrorsStopAtTheFirstAndNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"jump 3\n", "t.panel:1: unknown command \"jump\"\n"},
        {"load Radios\nupdate\nexpect text Radios!RadioComNav1 9 \"\"\n", "t.panel:3: Radios!RadioComNav1 has no element 9 (it has 4)\n"},
        {"load Radios\nclick Radios!Nothing 1 1\n", "t.panel:2: module Radios has no gauge \"Nothing\"\n"},
        {"click Mainpanel!Asi 1 1\n", "t.panel:1: module \"Mainpanel\" is not loaded\n"},
        {"var 5555 1\n", "t.panel:1: token 5555 is not a host variable\n"},
        {"update x\n", "t.panel:1: bad number \"x\" for update count\n"},
        {"fail 40\n", "t.panel:1: failure key 40 is out of range (2 to 21)\n"},
        {"load Radios\nexpect value Radios!RadioComNav1 3.x 0\n", "t.panel:2: element 3.x is a string and has no axes\n"},
        {"load Radios\nrender Radios!RadioComNav1 out.png\n", "t.panel:2: render: this panel host was built without drawing\n"},
        {"load NoSuchModule\nupdate\n", "t.panel:1: cannot load module NoSuchModule: "},
    };
    for (const Case& c : cases) {
        auto r = run(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_EQ(r.err.substr(0, std::string(c.message).size()), c.message) << c.script;
    }
}

// A module that looks up a variable the catalogue does not list reads 0, and
// the host says so, naming the gauge and the token; the script fails.
TEST(Variables, AnUnlistedLookupFailsTheScriptNamingTheToken) {
    {
        // The braces end this host before the script below runs. take_faults drains the list, so
        // faults() is empty afterwards.
        PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
        host.load("UnlistedLookup");
        host.update(3);
        ASSERT_EQ(host.take_faults(),
                  std::vector<std::string>{"UnlistedLookup!Test (update) looked up variable 4242, which the host's "
                                           "variable catalogue does not list (it reads 0)"});
        EXPECT_TRUE(host.faults().empty());
    }  // unloaded: the script below loads a fresh copy

    auto r = run("load UnlistedLookup\nupdate\nexpect text UnlistedLookup!Test 4 \"1\"\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "t.panel:2: UnlistedLookup!Test (update) looked up variable 4242, which the host's variable "
                     "catalogue does not list (it reads 0)\n");
}

// For string elements, print shows the value in decimal and in hex, as in 8832 (0x2280), followed
// by the text.
TEST(Script, PrintShowsEveryElement) {
    auto r = run("load Radios\nclick Radios!RadioComNav1 95 195\nupdate\nprint Radios!RadioComNav1\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Radios!RadioComNav1\n"
              "   1 static image bitmap 257\n"
              "   2 icon         value 1\n"
              "   3 string       value 8832 (0x2280)  text \"12280\"\n"
              "   4 string       value 4176 (0x1050)  text \"11050\"\n");
}

}  // namespace
