// FlightGear as the panel's simulation source: the mapping files, and the
// link and source against a stand-in FlightGear on a free loopback port,
// driving the demo aircraft's panel: values shown, key events written,
// FlightGear absent, quitting and coming back, and bad data skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/numbers/controls.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/navigation.h"
#include "framework/numbers/radios.h"
#include "host/flightgear/flightgear_source.h"
#include "host/flightgear/property_map.h"
#include "host/model/aircraft_source.h"
#include "host/panel_config.h"
#include "host/serve/live_panel.h"
#include "host/serve/update_loop.h"
#include "tests/stand_in_flightgear.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using panel::flightgear::Conversion;
using panel::flightgear::EventRow;
using panel::flightgear::FlightGearLink;
using panel::flightgear::FlightGearSource;
using panel::flightgear::LinkStatus;
using panel::flightgear::MapError;
using panel::flightgear::PropertyMap;
using panel::test::StandInFlightGear;

// The c172p mapping file in the source tree; the map tests and every fixture read this one file.
const std::string kMapFile = std::string(PANEL_SOURCE_DIR) + "/aircraft/flightgear/c172p.map";
// The demo panel's configuration, from which each update loop builds its gauges.
const std::string kConfig = std::string(PANEL_DEMO_DIR) + "/panel.cfg";

// The aircraft source is made on the first call and kept for the whole process, so every test
// checks maps against the same catalogue of variables, events and failures.
const panel::Catalogue& catalogue() {
    static auto source = panel::model::make_aircraft_source();
    return source->catalogue();
}

// ---------------------------------------------------------------------------
// The mapping file

TEST(FlightGearMap, TheC172pMappingHasARowForEverything) {
    // read_property_map checks the file against the catalogue as it reads. The counts below then
    // show one row for each catalogued variable and event.
    PropertyMap map = panel::flightgear::read_property_map(kMapFile, catalogue());
    EXPECT_EQ(map.aircraft, "c172p");
    EXPECT_EQ(map.variables.size(), catalogue().variables().size());
    EXPECT_EQ(map.events.size(), catalogue().events().size());
    // Failure keys run from kFailFirst to kFailLast inclusive, hence the +1; with keys 2 to 21,
    // that is 20 rows.
    EXPECT_EQ(map.failures.size(), ::sim::kFailLast - ::sim::kFailFirst + 1);
    // What the c172p lacks stays with the host's model, with a reason.
    for (uint32_t token : {::sim::kVarGearLever, ::sim::kVarCowlFlaps, ::sim::kVarPropellerLever}) {
        // Each of these rows must exist, hold no property, and give a non-empty reason for leaving
        // the variable to the host.
        const auto* row = map.variable(token);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->property);
        EXPECT_FALSE(row->host_reason.empty());
    }
    // A mapped row holds the index of its path in map.paths, so a set optional is what makes a
    // variable come from FlightGear.
    EXPECT_TRUE(map.variable(::sim::kVarIndicatedAirspeed)->property);
}

// A map with every row "host", the airspeed row on line 2 and the COM 1
// whole-MHz-up row on line 3, so that a case can put its own in their place.
std::vector<std::string> host_only_map() {
    std::vector<std::string> lines{"aircraft test", "var \"indicated airspeed\" host \"r\"",
                                   "event \"COM 1 whole MHz up\" host \"r\""};
    // Skipping the two quoted entries here keeps each variable and event to a single row.
    for (const auto& v : catalogue().variables())
        if (v.token != ::sim::kVarIndicatedAirspeed) lines.push_back("var " + std::to_string(v.token) + " host \"r\"");
    for (const auto& e : catalogue().events())
        if (e.id != ::sim::kEventCom1WholeInc) lines.push_back("event " + std::to_string(e.id) + " host \"r\"");
    // Every failure key in range gets a host row, so the map is complete for failures as well.
    for (uint32_t key = ::sim::kFailFirst; key <= ::sim::kFailLast; ++key)
        lines.push_back("failure " + std::to_string(key) + " host \"r\"");
    return lines;
}

// Ends every line, the last one included, with a newline before the text goes to
// parse_property_map.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

TEST(FlightGearMap, AMalformedMappingIsRefusedWithFileLineAndCause) {
    struct Case {
        int line;  // the line replaced (0: none)
        std::string text;
        std::string message;
    };
    // Each case swaps one line of an otherwise valid map. An empty text blanks that line, which is
    // how a missing variable row and a missing aircraft row are produced.
    const std::vector<Case> cases = {
        {2, "bogus \"indicated airspeed\"", "test.map:2: unknown row \"bogus\""},
        {2, "var \"no such thing\" /a", "test.map:2: no variable \"no such thing\""},
        {2, "var \"indicated airspeed\" relative/path", "test.map:2: \"relative/path\" is not a property path"},
        {2, "var \"indicated airspeed\" /a scale=fast", "test.map:2: scale \"fast\" is not a number"},
        {2, "var \"indicated airspeed\" /a scale=0", "test.map:2: scale 0 loses the value"},
        {2, "var \"indicated airspeed\" /a wobble=2", "test.map:2: unknown conversion \"wobble\""},
        {2, "var \"indicated airspeed\" /a min=5 max=1", "test.map:2: min is above max"},
        {2, "var \"indicated airspeed\" /a table=1,2", "test.map:2: table entry \"1\" is not PROPERTY:VARIABLE"},
        {2, "var \"indicated airspeed\" host", "test.map:2: host needs one quoted reason"},
        {2, "var \"indicated airspeed /a", "test.map:2: unterminated text"},
        {2, "var \"indicated airspeed\" flags /a", "test.map:2: flags needs PATH=VALUE"},
        {2, "var \"indicated airspeed\" /a while=/b", "test.map:2: while needs PATH:VALUE"},
        // The altitude's own row comes later: it is the one refused.
        {2, "var 74 host \"r\"", ": variable \"indicated altitude\" has a row already, at line 2"},
        {2, "", "test.map: no row for variable \"indicated airspeed\""},
        {3, "event \"COM 1 whole MHz up\" frob /a", "test.map:3: unknown action \"frob\""},
        {3, "event \"COM 1 whole MHz up\" step /a 1 5 1 wrap", "test.map:3: step's min must be below its max"},
        {3, "event \"COM 1 whole MHz up\" step /a 1 0 5 around", "test.map:3: step ends in wrap or clamp"},
        {3, "event \"COM 1 whole MHz up\" set /a", "test.map:3: set takes a property and a value"},
        {3, "event \"COM 1 whole MHz up\" write \"COM 1 frequency\"",
         "test.map:3: event \"COM 1 whole MHz up\" writes variable \"COM 1 frequency\", which has no property"},
        {3, "event \"no such event\" host \"r\"", "test.map:3: no key event \"no such event\""},
        {1, "failure 1 /a", "test.map:1: failure key 1 is not one of 2 to 21"},
        {1, "", "test.map: no \"aircraft NAME\" row"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = host_only_map();
        lines[static_cast<size_t>(c.line - 1)] = c.text;
        try {
            // The text is parsed directly, with "test.map" as the name that messages quote.
            panel::flightgear::parse_property_map(joined(lines), "test.map", catalogue());
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const MapError& e) {
            const std::string message = e.what();
            // The expected text need only appear somewhere in the message. This lets the duplicate
            // case match without pinning the line of the later row it refuses.
            EXPECT_NE(message.find(c.message), std::string::npos) << c.text << "\n  got: " << message;
            // rfind at position 0 tests a prefix: every refusal, with or without a line number,
            // must start with the file name.
            EXPECT_EQ(message.rfind("test.map:", 0), 0u) << message;
        }
    }
    // The unaltered map parses, so each refusal above comes from its swapped line alone.
    EXPECT_NO_THROW(panel::flightgear::parse_property_map(joined(host_only_map()), "test.map", catalogue()));
}

TEST(FlightGearMap, ConversionsGoBothWays) {
    // A linear conversion: variable = property × scale + offset. For example, scale 1.150779 turns
    // 100 kt into 115.0779 mph, and offset 459.67 turns 200 °F into 659.67.
    auto linear = [](double scale, double offset) {
        Conversion c;
        c.scale = scale;
        c.offset = offset;
        return c;
    };
    Conversion mhz;
    mhz.kind = Conversion::Kind::Mhz;
    Conversion bcd;
    bcd.kind = Conversion::Kind::Bcd;
    Conversion key;
    key.kind = Conversion::Kind::Table;
    // Table pairs map a property value to a variable value; here each magneto position maps to
    // itself.
    key.table = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    // The lever scales 0..1 onto 0..16383, and min and max bound the variable: 0.5 gives 8191.5,
    // and 1.5 stops at 16383.
    Conversion lever = linear(16383, 0);
    lever.min = 0;
    lever.max = 16383;
    struct Case {
        const char* what;
        Conversion c;
        double property, variable;
    };
    // Mhz drops the leading 1 and keeps the four remaining digits as hex digits: 123.45 gives
    // 0x2345 and 108.10 gives 0x0810. Bcd keeps a code's decimal digits as hex digits: 7700 gives
    // 0x7700.
    const std::vector<Case> cases = {
        {"knots to mph", linear(1.150779, 0), 100, 115.0779},
        {"Fahrenheit to Rankine", linear(1, 459.67), 200, 659.67},
        {"COM frequency", mhz, 123.45, 0x2345},
        {"NAV frequency", mhz, 108.10, 0x0810},
        {"transponder code", bcd, 7700, 0x7700},
        {"magneto key", key, 2, 2},
        {"throttle", lever, 0.5, 8191.5},
    };
    // Each case is checked both ways within 1e-6; to_property returns an optional, read here with
    // value().
    for (const Case& c : cases) {
        EXPECT_NEAR(c.c.to_variable(c.property), c.variable, 1e-6) << c.what;
        EXPECT_NEAR(c.c.to_property(c.variable).value(), c.property, 1e-6) << c.what;
    }
    // The key at START turns FlightGear's magnetos to BOTH; a lever beyond
    // its travel stops at its end.
    EXPECT_EQ(key.to_property(::sim::kMagnetoStart).value(), 3);
    EXPECT_EQ(lever.to_variable(1.5), 16383);
}

// ---------------------------------------------------------------------------
// The link and the source against a stand-in FlightGear

// FlightGear's values at one moment of a flight, and what the panel's
// variable makes of each (the variable's tolerance).
struct Shown {
    const char* path;
    // Held as json so that a case can send FlightGear a number, a bool or a string.
    json value;
    uint32_t token;
    double variable;
    // A tolerance of 0 demands the exact value, as for switches, flags and frequencies.
    double tolerance;
};
// Worked values: 98 kt × 1.150779 ≈ 112.78; 190 °F + 459.67 = 649.67; throttle 0.75 × 16383 =
// 12287.25. The NAV frequency arrives as the string "111.70" and still gives 0x1170.
const std::vector<Shown> kFlight = {
    {"/instrumentation/airspeed-indicator/indicated-speed-kt", 98.0, ::sim::kVarIndicatedAirspeed, 112.78, 0.01},
    {"/instrumentation/altimeter/indicated-altitude-ft", 3512.0, ::sim::kVarIndicatedAltitude, 3512, 0.01},
    {"/instrumentation/altimeter/setting-inhg", 30.12, ::sim::kVarKollsmanSetting, 30.12, 1e-6},
    {"/instrumentation/vertical-speed-indicator/indicated-speed-fpm", 500.0, ::sim::kVarVerticalSpeed, 650.24, 0.01},
    {"/instrumentation/attitude-indicator/indicated-pitch-deg", 4.5, ::sim::kVarPitch, 4.5, 1e-6},
    {"/instrumentation/attitude-indicator/indicated-roll-deg", -12.0, ::sim::kVarBank, -12, 1e-6},
    {"/instrumentation/heading-indicator/indicated-heading-deg", 284.0, ::sim::kVarGyroHeading, 284, 1e-6},
    {"/engines/engine[0]/rpm", 2350.0, ::sim::kVarEngineRpm, 2350, 1e-6},
    {"/engines/engine[0]/oil-temperature-degf", 190.0, ::sim::kVarOilTemperature, 649.67, 1e-6},
    {"/controls/engines/current-engine/throttle", 0.75, ::sim::kVarThrottleLever, 12287.25, 1e-6},
    {"/controls/switches/magnetos", 3, ::sim::kVarMagnetoSwitch, ::sim::kMagnetoBoth, 0},
    {"/controls/switches/master-bat", true, ::sim::kVarBatteryMaster, 1, 0},
    {"/instrumentation/comm[0]/frequencies/selected-mhz", 121.5, ::sim::kVarCom1Frequency, 0x2150, 0},
    {"/instrumentation/nav[0]/frequencies/selected-mhz", "111.70", ::sim::kVarNav1Frequency, 0x1170, 0},
    {"/instrumentation/nav[0]/radials/selected-deg", 284.0, ::sim::kVarNav1Obs, 284, 1e-6},
    {"/instrumentation/nav[0]/heading-needle-deflection-norm", -0.4, ::sim::kVarNav1CourseDeviation, -0.4, 1e-6},
    {"/instrumentation/nav[0]/to-flag", true, ::sim::kVarNav1ToFrom, 1, 0},
    {"/instrumentation/nav[0]/from-flag", false, ::sim::kVarNav1IndicatorToFrom, 1, 0},
    {"/instrumentation/nav[0]/gs-in-range", true, ::sim::kVarNav1GlideslopeFlag, 0, 0},
    {"/instrumentation/marker-beacon/middle", true, ::sim::kVarMarkerBeacon, 2, 0},
    {"/instrumentation/transponder/id-code", 4521, ::sim::kVarTransponderCode, 0x4521, 0},
    {"/controls/flight/flaps", 0.333, ::sim::kVarFlapsLever, 5461, 0},
};

// The stand-in with every property of the c172p mapping (0 or false unless
// the flight above gives it), the link to it, and the demo panel flown by it.
class FlightGearLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        map_ = std::make_shared<const PropertyMap>(panel::flightgear::read_property_map(kMapFile, catalogue()));
        fg_ = std::make_unique<StandInFlightGear>();
        fill(*fg_);
        connect(fg_->port());
    }

    void fill(StandInFlightGear& fg, const std::set<std::string>& lacking = {}) {
        for (const std::string& path : map_->paths)
            if (!lacking.count(path)) fg.set(path, 0.0);
        for (const Shown& s : kFlight) fg.set(s.path, s.value);
    }

    void connect(uint16_t port) {
        panel::flightgear::LinkOptions options;
        // Short retry and settle times let the reconnection tests finish within cycle_until's
        // limit.
        options.first_retry = 20ms;
        options.longest_retry = 100ms;
        options.settle = 100ms;
        // refresh_ is read only here, so a test that changes it must drop the loop and connect
        // again.
        options.refresh = refresh_;
        // Reports are appended under the mutex; reports() reads them back as a copy under the same
        // mutex.
        options.report = [this](const std::string& text) {
            std::lock_guard lock(reports_mutex_);
            reports_.push_back(text);
        };
        link_ = std::make_shared<FlightGearLink>("127.0.0.1", port, map_->paths, options);
        // The factory lambda copies both shared pointers, so the source it makes keeps the map and
        // the link alive even when the fixture's members are replaced.
        auto map = map_;
        auto link = link_;
        loop_ = std::make_unique<panel::serve::UpdateLoop>(
            PANEL_GAUGE_DIR, panel::read_panel_config(kConfig),
            [map, link] { return std::make_unique<FlightGearSource>(map, link); });
    }

    // Only Connected counts; Waiting and Lost both read as not connected.
    bool connected() { return link_->status().state == LinkStatus::State::Connected; }
    // Cycles the panel until `done` holds (at most five seconds).
    template <typename Done>
    bool cycle_until(Done done) {
        // Each poll runs one panel cycle before testing done, so values the link has received
        // reach the variables between checks.
        return StandInFlightGear::wait_for([&] {
            loop_->cycle();
            return done();
        });
    }
    // The value the host's variables hold now, whether it came from FlightGear or from the host's
    // model.
    double var(uint32_t token) { return loop_->host().variables().get(token); }
    // The cast holds because the loop's factory in connect only ever makes a FlightGearSource.
    FlightGearSource& source() { return static_cast<FlightGearSource&>(loop_->host().source()); }
    // True only when every kFlight variable lies within its tolerance. Tests use this as the sign
    // that FlightGear's full set of values has arrived.
    bool shows_flight() {
        for (const Shown& s : kFlight)
            if (std::fabs(var(s.token) - s.variable) > s.tolerance) return false;
        return true;
    }
    std::vector<std::string> reports() {
        std::lock_guard lock(reports_mutex_);
        return reports_;
    }

    std::chrono::milliseconds refresh_{0};  // the link's refresh: none unless a test asks
    std::shared_ptr<const PropertyMap> map_;
    std::unique_ptr<StandInFlightGear> fg_;
    std::shared_ptr<FlightGearLink> link_;
    // The loop owns the source built from map_ and link_; tests reset it before building a new
    // link or a LivePanel.
    std::unique_ptr<panel::serve::UpdateLoop> loop_;
    std::mutex reports_mutex_;
    std::vector<std::string> reports_;
};

TEST_F(FlightGearLinkTest, TheGaugesShowFlightGearsValuesAndFollowItsChanges) {
    // Being connected does not yet mean the values are shown, so both conditions are awaited.
    ASSERT_TRUE(cycle_until([&] { return connected() && shows_flight(); }));
    for (const Shown& s : kFlight) EXPECT_NEAR(var(s.token), s.variable, s.tolerance) << s.path;
    EXPECT_EQ(fg_->listened(), map_->paths.size());
    // Connecting writes nothing: FlightGear's flight goes on as it was.
    for (const json& c : fg_->commands()) ADD_FAILURE() << "wrote " << c.dump();
    // A change is pushed and shown; the host's own model keeps what the
    // c172p lacks (the gear lever answers the panel as ever).
    fg_->set("/instrumentation/airspeed-indicator/indicated-speed-kt", 105.5);
    fg_->set("/instrumentation/nav[0]/to-flag", false);
    fg_->set("/instrumentation/nav[0]/from-flag", true);
    // 105.5 kt gives 105.5 × 1.150779 ≈ 121.407 mph. A to-flag of false with a from-flag of true
    // makes the to/from variable 2.
    EXPECT_TRUE(cycle_until([&] {
        return std::fabs(var(::sim::kVarIndicatedAirspeed) - 121.407) < 0.01 && var(::sim::kVarNav1ToFrom) == 2;
    }));
    EXPECT_TRUE(source().from_simulator(::sim::kVarIndicatedAirspeed));
    EXPECT_FALSE(source().from_simulator(::sim::kVarGearLever));
    double gear = var(::sim::kVarGearLever);
    // Whichever way the lever stands, the opposite event is sent, so one cycle is enough to see it
    // move.
    loop_->host().send_event(gear > 0 ? ::sim::kEventGearUp : ::sim::kEventGearDown, 0);
    loop_->cycle();
    EXPECT_NE(var(::sim::kVarGearLever), gear);
    // The model keeps its hands off what FlightGear supplies.
    double altitude = var(::sim::kVarIndicatedAltitude);
    // Thirty-six cycles give the host's model room to drive the altitude; it must stay at
    // FlightGear's value.
    for (int i = 0; i < 36; ++i) loop_->cycle();
    EXPECT_EQ(var(::sim::kVarIndicatedAltitude), altitude);
}

TEST_F(FlightGearLinkTest, EachMappedKeyEventWritesItsProperty) {
    ASSERT_TRUE(cycle_until([&] { return connected() && shows_flight(); }));
    // Waits until the stand-in has heard every write of the last event
    // (an interlocked switch writes two), so that none is taken for the next.
    auto settle = [&] {
        // Polls every 30 ms and returns once a full interval passes without a new command.
        for (size_t heard = fg_->commands().size();;) {
            std::this_thread::sleep_for(30ms);
            size_t now = fg_->commands().size();
            if (now == heard) return;
            heard = now;
        }
    };
    // Cases from the flight above, with what FlightGear must be told.
    struct Case {
        uint32_t event, parameter;
        const char* path;
        double value;
    };
    // The cases run in order, each starting from where the last left FlightGear. COM 1 at 121.5
    // becomes 122.50 on whole-MHz up, then 122.45 on fraction down, and the magnetos go from BOTH
    // (3) to 2 on left.
    const std::vector<Case> cases = {
        {::sim::kEventCom1WholeInc, 0, "/instrumentation/comm[0]/frequencies/selected-mhz", 122.50},
        {::sim::kEventCom1FractDec, 0, "/instrumentation/comm[0]/frequencies/selected-mhz", 122.45},
        {::sim::kEventNav1FractInc, 0, "/instrumentation/nav[0]/frequencies/selected-mhz", 111.75},
        {::sim::kEventNav1ObsInc, 0, "/instrumentation/nav[0]/radials/selected-deg", 285},
        {::sim::kEventMagnetoLeft, 0, "/controls/switches/magnetos", 2},
        {::sim::kEventThrottleSet, 8192, "/controls/engines/current-engine/throttle", 8192.0 / 16383},
        {::sim::kEventKollsmanInc, 0, "/instrumentation/altimeter/setting-inhg", 30.13},
        {::sim::kEventAlternatorMaster, 0, "/controls/switches/master-alt", 1},
        {::sim::kEventBatteryMaster, 0, "/controls/switches/master-alt", 0},
        {::sim::kEventPitotHeat, 0, "/controls/anti-ice/pitot-heat", 1},
        {::sim::kEventGyroHeadingInc, 0, "/instrumentation/heading-indicator/offset-deg", 1},
        {::sim::kEventFlapsDetent2, 0, "/controls/flight/flaps", 0.667},
        {::sim::kEventTransponderUnitsInc, 0, "/instrumentation/transponder/id-code", 4522},
    };
    for (const Case& c : cases) {
        // Clearing first means only this event's writes are inspected.
        fg_->clear_commands();
        loop_->host().send_event(c.event, c.parameter);
        loop_->cycle();
        // At least one write must arrive; settle then waits for any second write. The last write
        // is the one checked, which is why the battery master case expects master-alt.
        ASSERT_TRUE(StandInFlightGear::wait_for([&] { return !fg_->commands().empty(); })) << c.path;
        settle();
        json w = fg_->commands().back();
        EXPECT_EQ(w["command"], "set") << c.path;
        EXPECT_EQ(w["node"], c.path);
        // A tolerance of 1e-3 covers values such as 8192/16383 and the flap detent 0.667.
        EXPECT_NEAR(w["value"].get<double>(), c.value, 1e-3) << c.path;
    }
    // Every event the mapping sends to FlightGear writes the property its
    // row names first (then any other the host's effect changed with it);
    // the host's own events write nothing.
    for (const EventRow& row : map_->events) {
        // Settling before clearing keeps late writes from the previous event out of this event's
        // list.
        settle();
        fg_->clear_commands();
        // Every event is sent with parameter 0; only which property is written first is checked,
        // not its value.
        loop_->host().send_event(row.id, 0);
        loop_->cycle();
        const std::string name = catalogue().event(row.id)->name;
        // Host events must leave the command list empty even after settling.
        if (row.action == EventRow::Action::Host) {
            settle();
            EXPECT_TRUE(fg_->commands().empty()) << name;
            continue;
        }
        ASSERT_TRUE(StandInFlightGear::wait_for([&] { return !fg_->commands().empty(); })) << name;
        json w = fg_->commands().front();
        // A Write row names a variable, whose property index gives the path; every other action
        // names a property index directly.
        std::string path = row.action == EventRow::Action::Write ? map_->paths[*map_->variable(row.variable)->property]
                                                                  : map_->paths[row.property];
        EXPECT_EQ(w["node"], path) << name;
    }
}

TEST_F(FlightGearLinkTest, TheKeyAtStartCranksFlightGearsStarter) {
    // The key must first stand at BOTH, which kFlight's magnetos value of 3 gives.
    ASSERT_TRUE(cycle_until([&] { return connected() && var(::sim::kVarMagnetoSwitch) == ::sim::kMagnetoBoth; }));
    const std::string starter = "/controls/switches/starter", magnetos = "/controls/switches/magnetos";
    // BOTH -> START: both magnetos stay on and the starter cranks.
    loop_->host().send_event(::sim::kEventMagnetoRight, 0);
    loop_->cycle();
    EXPECT_EQ(var(::sim::kVarMagnetoSwitch), ::sim::kMagnetoStart);
    ASSERT_TRUE(StandInFlightGear::wait_for([&] { return fg_->get(starter) == json(1.0); }));
    EXPECT_EQ(fg_->get(magnetos), json(3.0));
    // FlightGear lets go of the starter: the key is back at BOTH.
    fg_->set(starter, false);
    // The key follows FlightGear's starter property back to BOTH with no panel event.
    EXPECT_TRUE(cycle_until([&] { return var(::sim::kVarMagnetoSwitch) == ::sim::kMagnetoBoth; }));
    // Its own starter switch (another screen, a key press) shows as START.
    fg_->set(starter, true);
    EXPECT_TRUE(cycle_until([&] { return var(::sim::kVarMagnetoSwitch) == ::sim::kMagnetoStart; }));
    // START -> BOTH from the panel stops the starter.
    loop_->host().send_event(::sim::kEventMagnetoLeft, 0);
    loop_->cycle();
    EXPECT_TRUE(StandInFlightGear::wait_for([&] { return fg_->get(starter) == json(0.0); }));
    EXPECT_TRUE(cycle_until([&] { return var(::sim::kVarMagnetoSwitch) == ::sim::kMagnetoBoth; }));
}

TEST_F(FlightGearLinkTest, AChangeFlightGearLeftUntoldIsFoundAtTheNextRefresh) {
    // The old loop and its link are dropped, and a new link is built with the 200 ms refresh.
    refresh_ = 200ms;
    loop_.reset();
    connect(fg_->port());
    ASSERT_TRUE(cycle_until([&] { return connected() && shows_flight(); }));
    // set_unheard changes the value without telling the link, so only the periodic refresh can
    // find it: 125.2 gives 0x2520.
    fg_->set_unheard("/instrumentation/comm[1]/frequencies/selected-mhz", 125.2);
    EXPECT_TRUE(cycle_until([&] { return var(::sim::kVarCom2Frequency) == 0x2520; }));
    // Asking again writes nothing to FlightGear.
    for (const json& c : fg_->commands()) ADD_FAILURE() << "wrote " << c.dump();
}

TEST_F(FlightGearLinkTest, TheLastWriteWinsEitherWay) {
    ASSERT_TRUE(cycle_until([&] { return connected() && shows_flight(); }));
    // The panel tunes: its value holds at once, never the stale one.
    loop_->host().send_event(::sim::kEventCom1WholeInc, 0);
    for (int i = 0; i < 5; ++i) {
        loop_->cycle();
        EXPECT_EQ(var(::sim::kVarCom1Frequency), 0x2250);
    }
    ASSERT_TRUE(StandInFlightGear::wait_for(
        [&] { return fg_->get("/instrumentation/comm[0]/frequencies/selected-mhz") == json(122.5); }));
    // Then FlightGear tunes: its value wins.
    fg_->set("/instrumentation/comm[0]/frequencies/selected-mhz", 118.0);
    // 118.0 gives 0x1800.
    EXPECT_TRUE(cycle_until([&] { return var(::sim::kVarCom1Frequency) == 0x1800; }));
    // FlightGear's throttle moves the panel's lever.
    fg_->set("/controls/engines/current-engine/throttle", 0.25);
    // 0.25 × 16383 = 4095.75.
    EXPECT_TRUE(cycle_until([&] { return std::fabs(var(::sim::kVarThrottleLever) - 4095.75) < 1e-6; }));
    // A failure asked for fails FlightGear's instrument; a repair restores it.
    loop_->host().fail(::sim::kFailAirspeedIndicator);
    loop_->cycle();
    EXPECT_TRUE(StandInFlightGear::wait_for(
        [&] { return fg_->get("/instrumentation/airspeed-indicator/serviceable") == json(0.0); }));
    loop_->host().repair(::sim::kFailAirspeedIndicator);
    loop_->cycle();
    EXPECT_TRUE(StandInFlightGear::wait_for(
        [&] { return fg_->get("/instrumentation/airspeed-indicator/serviceable") == json(1.0); }));
}

TEST_F(FlightGearLinkTest, QuittingHoldsTheLastValuesAndTheLinkComesBackByItself) {
    ASSERT_TRUE(cycle_until([&] { return connected() && shows_flight(); }));
    uint16_t port = fg_->port();
    fg_.reset();
    ASSERT_TRUE(cycle_until([&] { return link_->status().state == LinkStatus::State::Lost; }));
    EXPECT_EQ(link_->status().text.rfind("lost FlightGear at 127.0.0.1:" + std::to_string(port), 0), 0u)
        << link_->status().text;
    // Thirty-six cycles with no FlightGear: the panel still shows kFlight's values.
    for (int i = 0; i < 36; ++i) loop_->cycle();
    EXPECT_TRUE(shows_flight());
    // Tuned meanwhile: the panel's frequency is the one FlightGear gets back.
    loop_->host().send_event(::sim::kEventCom1WholeInc, 0);
    loop_->cycle();
    EXPECT_EQ(var(::sim::kVarCom1Frequency), 0x2250);
    // FlightGear again, on the same port, in another moment of the flight.
    fg_ = std::make_unique<StandInFlightGear>(port);
    // fill sets COM 1 back to 121.5. Finding 122.5 after connecting shows the frequency tuned
    // while lost was written to FlightGear.
    fill(*fg_);
    fg_->set("/instrumentation/altimeter/indicated-altitude-ft", 4100.0);
    EXPECT_TRUE(cycle_until([&] { return connected() && var(::sim::kVarIndicatedAltitude) == 4100; }));
    // connections counts successful connections: the first one and this one.
    EXPECT_EQ(link_->status().connections, 2u);
    EXPECT_EQ(fg_->get("/instrumentation/comm[0]/frequencies/selected-mhz"), json(122.5));
    // Ten more cycles show the panel keeps 0x2250 once FlightGear holds 122.5.
    for (int i = 0; i < 10; ++i) loop_->cycle();
    EXPECT_EQ(var(::sim::kVarCom1Frequency), 0x2250);
}

// A real FlightGear flight (scripts/record_flightgear.sh: the c172p on the
// ILS to KSFO 28R), played by the stand-in at ten times its pace: after each
// moment's changes, every variable they map to shows its converted value.
TEST_F(FlightGearLinkTest, TheGaugesFollowARecordedFlight) {
    ASSERT_TRUE(cycle_until([&] { return connected() && shows_flight(); }));
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/tests/data/flightgear/c172p_approach.rec");
    ASSERT_TRUE(in) << "no recording";
    // Moments are keyed by their time in seconds; the ordered map plays them back in time order.
    std::map<double, std::vector<std::pair<std::string, double>>> moments;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        double t = 0, value = 0;
        std::string path;
        // Every line that is not blank or a comment must read as seconds, path and value.
        ASSERT_TRUE(words >> t >> path >> value) << line;
        moments[t].emplace_back(path, value);
    }
    // The recording must hold more than ten distinct moments.
    ASSERT_GT(moments.size(), 10u);
    std::map<std::string, double> now;
    auto index_of = [&](const std::string& path) {
        // Returns paths.size() for a path the map lacks, an index that no row's property equals.
        return static_cast<size_t>(std::find(map_->paths.begin(), map_->paths.end(), path) - map_->paths.begin());
    };
    // What each variable holds of a value, as its type stores it.
    panel::Variables typed(catalogue());
    // Setting and then reading a scratch Variables gives the value as the variable's type stores
    // it, so the expected value carries the same rounding.
    auto held = [&](uint32_t token, double value) {
        typed.set(token, value);
        return typed.get(token);
    };
    size_t checked = 0;
    double last = 0;
    for (const auto& [t, changes] : moments) {
        // Sleeps a tenth of the recorded gap, so 2.0 s between moments becomes 0.2 s.
        std::this_thread::sleep_for(std::chrono::duration<double>((t - last) / 10));
        last = t;
        for (const auto& [path, value] : changes) {
            fg_->set(path, value);
            now[path] = value;
        }
        auto shows_moment = [&] {
            for (const auto& [path, value] : changes) {
                size_t p = index_of(path);
                for (const auto& row : map_->variables) {
                    // Skips rows with no property, rows of other properties, and Flags rows; the
                    // course indicator's to/from is checked once, at the end.
                    if (!row.property || row.conversion.kind == Conversion::Kind::Flags || *row.property != p) continue;
                    double expected = held(row.token, row.conversion.to_variable(value));
                    // Relative tolerance: an expected 3000 allows 0.003, while anything at or
                    // below 1 in size allows 1e-6.
                    if (std::fabs(var(row.token) - expected) > 1e-6 * std::max(1.0, std::fabs(expected))) return false;
                }
            }
            return true;
        };
        // On a timeout, each row of this moment that disagrees is named with both values before
        // the test stops at that time.
        if (!cycle_until(shows_moment)) {
            for (const auto& [path, value] : changes)
                for (const auto& row : map_->variables)
                    if (row.property && *row.property == index_of(path) &&
                        var(row.token) != held(row.token, row.conversion.to_variable(value)))
                        ADD_FAILURE() << path << " " << value << ": variable " << row.token << " shows " << var(row.token)
                                      << ", not " << row.conversion.to_variable(value);
            FAIL() << "at " << t << " s of the recording";
        }
        // Counts every change played, including changes to paths that no row reads.
        checked += changes.size();
    }
    // The course indicator's flags from the receiver's own.
    double to = now["/instrumentation/nav[0]/to-flag"], from = now["/instrumentation/nav[0]/from-flag"];
    // A nonzero to-flag gives 1; otherwise a nonzero from-flag gives 2; otherwise 0.
    EXPECT_EQ(var(::sim::kVarNav1ToFrom), to ? 1 : from ? 2 : 0);
    std::cout << checked << " recorded changes over " << last << " s shown" << std::endl;
}

// The page is told where each gauge's values come from, and the link's
// state in its frames: connected, then lost when FlightGear quits.
TEST_F(FlightGearLinkTest, ThePageShowsEachGaugesSourceAndTheLink) {
    ASSERT_TRUE(cycle_until([&] { return connected() && shows_flight(); }));
    loop_.reset();  // a process loads the modules once at a time
    auto map = map_;
    auto link = link_;
    // LivePanel builds its own loop from the same map and link, so the link stays connected across
    // the switch.
    panel::serve::LivePanel live(PANEL_GAUGE_DIR, panel::read_panel_config(kConfig),
                                 [map, link] { return std::make_unique<FlightGearSource>(map, link); });
    std::map<std::string, std::string> sources;
    const json hello = json::parse(live.protocol.hello());
    // Collects each gauge's source, or an empty string when the gauge has none.
    for (const json& w : hello["panel"]["windows"])
        for (const json& g : w["gauges"]) sources[g["name"].get<std::string>()] = g.value("source", "");
    // Gauges fed by mapped variables say "simulator"; those on host rows, such as the cowl flaps
    // and gear, say "host".
    EXPECT_EQ(sources["Mainpanel!Asi"], "simulator");
    EXPECT_EQ(sources["Navpanel!Vor1"], "simulator");
    EXPECT_EQ(sources["Compasspanel!CowlFlap"], "host");
    EXPECT_EQ(sources["Controls!GearPos"], "host");
    auto link_told = [&](const std::string& state) {
        // Polling continues while frame() has nothing to send, and until a frame carries a link
        // whose state is the one wanted.
        return StandInFlightGear::wait_for([&] {
            live.loop.cycle();
            auto frame = live.protocol.frame();
            if (!frame) return false;
            json f = json::parse(*frame);
            return f.contains("link") && f["link"]["state"] == state;
        });
    };
    // A page's first frame is a full one.
    EXPECT_NE(live.protocol.full_frame().find("\"text\":\"connected to FlightGear at 127.0.0.1:"), std::string::npos);
    fg_.reset();
    EXPECT_TRUE(link_told("lost"));
}

TEST(FlightGearAbsent, TheLinkWaitsAndRetriesUntilFlightGearComes) {
    auto map = std::make_shared<const PropertyMap>(panel::flightgear::read_property_map(kMapFile, catalogue()));
    // A free port, nobody on it yet.
    uint16_t port = StandInFlightGear().port();
    panel::flightgear::LinkOptions options;
    options.first_retry = 20ms;
    options.longest_retry = 80ms;
    FlightGearLink link("127.0.0.1", port, map->paths, options);
    // Two hundred milliseconds span several refused retries, and the state stays Waiting
    // throughout.
    std::this_thread::sleep_for(200ms);
    LinkStatus status = link.status();
    EXPECT_EQ(status.state, LinkStatus::State::Waiting);
    EXPECT_EQ(status.text, "waiting for FlightGear at 127.0.0.1:" + std::to_string(port));
    // The same link connects once something listens on the port; it is never rebuilt.
    StandInFlightGear fg(port);
    fg.set("/instrumentation/altimeter/indicated-altitude-ft", 1200.0);
    EXPECT_TRUE(StandInFlightGear::wait_for([&] { return link.status().state == LinkStatus::State::Connected; }));
    EXPECT_EQ(link.status().text, "connected to FlightGear at 127.0.0.1:" + std::to_string(port));
}

TEST_F(FlightGearLinkTest, BadDataIsReportedAndSkippedAndLackingPropertiesOnce) {
    ASSERT_TRUE(cycle_until([&] { return connected() && shows_flight(); }));
    // Each entry is one raw message the link must skip and count: broken JSON, JSON after 20000
    // spaces, an array, a missing value, a path not asked for, a non-numeric string, a nested
    // object, and a numeric path.
    const std::vector<std::string> bad = {
        "{not json",
        std::string(20000, ' ') + "{}",
        "[1,2,3]",
        R"({"path":"/instrumentation/airspeed-indicator/indicated-speed-kt"})",
        R"({"path":"/not/asked/for","value":1})",
        R"({"path":"/instrumentation/altimeter/indicated-altitude-ft","value":"high"})",
        R"({"path":"/instrumentation/altimeter/indicated-altitude-ft","value":{"deep":[1]}})",
        R"({"path":42,"value":1})",
    };
    // Counting from the current total measures only these eight messages.
    uint64_t skipped = link_->status().skipped;
    for (const std::string& text : bad) fg_->send_raw(text);
    // A valid value sent after the bad ones shows the link still reads: 2222 ft.
    fg_->set("/instrumentation/altimeter/indicated-altitude-ft", 2222.0);
    ASSERT_TRUE(cycle_until([&] { return var(::sim::kVarIndicatedAltitude) == 2222; }));
    // Exactly one skip per bad message.
    EXPECT_EQ(link_->status().skipped, skipped + bad.size());
    EXPECT_TRUE(connected());
    EXPECT_TRUE(shows_flight() || var(::sim::kVarIndicatedAltitude) == 2222);

    // A FlightGear that lacks a property: named once, across reconnections;
    // the host's model has the variable, the rest goes on.
    const std::string dme = "/instrumentation/dme/indicated-distance-nm";
    uint16_t port = fg_->port();
    fg_.reset();
    // Two rounds with the DME path absent: connections reach 2, then 3, and each round reports the
    // path missing.
    for (int round = 0; round < 2; ++round) {
        fg_ = std::make_unique<StandInFlightGear>(port);
        fill(*fg_, {dme});
        ASSERT_TRUE(cycle_until([&] {
            return connected() && link_->status().connections == 2u + round && !link_->status().missing.empty();
        }));
        fg_.reset();
        ASSERT_TRUE(cycle_until([&] { return !connected(); }));
    }
    // The DME path is listed once, not once per connection.
    EXPECT_EQ(link_->status().missing, std::vector<std::string>{dme});
    int named = 0;
    // Counts only reports of exactly this sentence; there must be just one across both
    // connections.
    for (const std::string& r : reports()) named += r == "FlightGear has no property " + dme;
    EXPECT_EQ(named, 1);
    // The DME distance falls back to the host's model.
    EXPECT_FALSE(source().from_simulator(::sim::kVarDme1Distance));
}

}  // namespace
