// The host with its aircraft model: simulate and situation, the failures the
// model's power brings, and what a plain update leaves alone.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/simulator.h"
#include "host/panel_host.h"
#include "host/script.h"
#include "host/model/aircraft_model.h"
#include "host/model/aircraft_source.h"
#include "host/systems/systems.h"

using namespace panel;
namespace n = ::sim;

namespace {

// The failures in force: those asked for, and the electrical and avionics
// failures while the model finds no power on those buses.
TEST(Simulate, FailuresInForceJoinThoseAskedForAndTheBuses) {
    struct Step {
        const char* what;
        uint32_t token;  // 0: no switch moved
        double value;
        int fail, repair;
        std::set<uint32_t> in_force;
    } steps[] = {
        {"the cruise: everything powered", 0, 0, 0, 0, {}},
        {"avionics master off", n::kVarAvionicsMaster, 0, 0, 0, {n::kFailAvionics}},
        {"a failure asked for joins it", 0, 0, n::kFailVacuumSystem, 0, {n::kFailVacuumSystem, n::kFailAvionics}},
        {"battery master off, and the alternator with it", n::kVarBatteryMaster, 0, 0, 0,
         {n::kFailVacuumSystem, n::kFailElectrical, n::kFailAvionics}},
        {"the electrical failure asked for too", 0, 0, n::kFailElectrical, 0,
         {n::kFailVacuumSystem, n::kFailElectrical, n::kFailAvionics}},
        {"power back: the failure asked for stays", n::kVarBatteryMaster, 1, 0, n::kFailVacuumSystem,
         {n::kFailElectrical, n::kFailAvionics}},
        {"repaired, avionics still off", 0, 0, 0, n::kFailElectrical, {n::kFailAvionics}},
        {"avionics on", n::kVarAvionicsMaster, 1, 0, 0, {}},
    };
    PanelHost host(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
    for (const Step& s : steps) {
        if (s.token != 0) host.variables().set(s.token, s.value);
        if (s.fail) host.fail(s.fail);
        if (s.repair) host.repair(s.repair);
        host.simulate(2);
        EXPECT_EQ(host.failed(), s.in_force) << s.what;
    }
}

// A plain update moves nothing physics moves; simulate does.
TEST(Simulate, UpdateMovesNothingPhysicsMoves) {
    PanelHost host(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
    ASSERT_TRUE(host.start("runway"));
    host.variables().set(n::kVarThrottleLever, 16383);
    host.simulate(90);
    Variables before = host.variables();
    host.update(900);
    for (const VariableInfo& info : variable_catalogue()) {
        if (info.token == n::kVarTicks) continue;
        EXPECT_EQ(host.variables().get(info.token), before.get(info.token)) << info.name;
    }
    EXPECT_EQ(host.variables().get(n::kVarTicks), before.get(n::kVarTicks) + 900);
    host.simulate(1);
    EXPECT_NE(host.variables().get(n::kVarIndicatedAirspeed), before.get(n::kVarIndicatedAirspeed));
}

TEST(Simulate, ScriptCommands) {
    struct Case {
        const char* script;
        int code;
        const char* message;  // part of what is printed
    } cases[] = {
        {"simulate\nexpect var 1 1\n", 0, ""},
        {"simulate 36\nexpect var 5 32\n", 0, ""},  // two seconds on the clock
        {"simulate -1\n", 2, "simulate count"},
        {"simulate 41\n", 2, "simulate count"},
        {"simulate 2 3\n", 2, "too many words"},
        {"situation\n", 2, "needs more words"},
        {"situation moon\n", 2, "unknown situation \"moon\" (ramp, runway, cruise, approach)"},
        {"situation ramp\nexpect var 390 0\nexpect var 364 0\nexpect var 333 16383\n", 0, ""},
        {"situation runway\nsimulate 10\nexpect var 390 650 150\n", 0, ""},
    };
    for (const Case& c : cases) {
        PanelHost host(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
        ScriptOptions options;
        options.modules_dir = PANEL_GAUGE_DIR;
        options.max_cycles = 40;
        std::ostringstream out, err;
        EXPECT_EQ(run_script_text(c.script, "t.panel", host, options, out, err), c.code) << c.script << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << err.str();
    }
}

// What the aircraft tells the pilot reaches the script's output, at the line
// that flew it, and the host's warnings list the horns sounding.
TEST(Simulate, TheAircraftsMessagesAreTheScriptsOutput) {
    PanelHost host(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
    ScriptOptions options;
    options.modules_dir = PANEL_GAUGE_DIR;
    std::ostringstream out, err;
    EXPECT_EQ(run_script_text("situation cruise\nvar 128 0\nsimulate 36\n", "t.panel", host, options, out, err), 0)
        << err.str();
    EXPECT_EQ(out.str(), "t.panel:3: aircraft: gear warning horn: the gear is not down and locked\n");
    EXPECT_EQ(host.warnings(), std::vector<std::string>{"gear"});
    EXPECT_TRUE(host.take_messages().empty()) << "each message is taken once";
}

}  // namespace

// The GPS map follows the aircraft model: where it is, its track (its true
// heading, in calm air) and its ground speed (its true airspeed).
TEST(Simulate, TheMapFollowsTheAircraft) {
    auto source = panel::model::make_aircraft_source();
    panel::model::AircraftSource& aircraft = *source;
    PanelHost host(PANEL_GAUGE_DIR, std::move(source));
    ASSERT_TRUE(host.start("approach"));
    const panel::model::FlightState& f = aircraft.aircraft().flight();
    const MapAircraft on_approach = host.source().map_aircraft().value();
    EXPECT_DOUBLE_EQ(on_approach.latitude, f.latitude_deg);
    EXPECT_DOUBLE_EQ(on_approach.longitude, f.longitude_deg);
    EXPECT_DOUBLE_EQ(on_approach.track, f.heading_deg);
    EXPECT_NEAR(on_approach.ground_speed, f.airspeed_fps / 1.68781, 1e-6);
    EXPECT_FALSE(host.start("moon"));
}
