// The panel on a real FlightGear: fgfs started headless (scripts/
// fgfs_headless.sh: the c172p on the ILS to KSFO 28R) on a free loopback
// port, the demo aircraft's panel connected to it, and its gauges and knobs
// checked against FlightGear's own properties. Skipped where FlightGear is
// not installed (scripts/setup.sh flightgear installs it). FlightGear takes
// minutes to start on a busy machine without a graphics card: the suite
// starts it once and stops everything it started at the end.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/navigation.h"
#include "framework/numbers/radios.h"
#include "host/flightgear/flightgear_source.h"
#include "host/model/aircraft_source.h"
#include "host/panel_config.h"
#include "host/serve/update_loop.h"

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using nlohmann::json;
using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;
using panel::flightgear::FlightGearLink;
using panel::flightgear::FlightGearSource;
using panel::flightgear::LinkStatus;
using panel::flightgear::PropertyMap;

// Pairs FlightGear property paths with the panel's variables; SetUp reads it once, against the
// aircraft source's catalogue, and every test then shares the result.
const std::string kMapFile = std::string(PANEL_SOURCE_DIR) + "/aircraft/flightgear/c172p.map";
const std::string kConfig = std::string(PANEL_DEMO_DIR) + "/panel.cfg";
// FlightGear's first start builds its navigation data cache: minutes.
constexpr auto kStartLimit = 15min;

// Checks three fixed paths and does no PATH search. When any is absent, SetUpTestSuite returns
// before forking and SetUp skips each test.
bool flightgear_installed() {
    return std::filesystem::exists("/usr/games/fgfs") && std::filesystem::exists("/usr/bin/xvfb-run") &&
           std::filesystem::exists("/usr/bin/dbus-run-session");
}

// Binds to port 0 so the system picks an unused loopback port, then reads it back. The acceptor
// closes when the function returns, which leaves the port free for fgfs to take.
uint16_t free_port() {
    net::io_context ioc;
    tcp::acceptor a(ioc, {net::ip::make_address("127.0.0.1"), 0});
    return a.local_endpoint().port();
}

// A property's value read over FlightGear's HTTP server (one frame of it).
std::optional<json> read_property(uint16_t port, const std::string& path) {
    // Every failure in connecting, writing, reading or timing out is caught below and becomes
    // nullopt. The callers poll, so a failed read simply counts as "not yet".
    try {
        net::io_context ioc;
        beast::tcp_stream stream(ioc);
        // The deadline covers the connect, the write and the read on this stream; when it runs
        // out, the operation throws.
        stream.expires_after(60s);
        stream.connect(tcp::endpoint{net::ip::make_address("127.0.0.1"), port});
        // 11 is HTTP/1.1. The "/json" prefix asks FlightGear's server for the property node as
        // JSON.
        http::request<http::empty_body> request{http::verb::get, "/json" + path, 11};
        request.set(http::field::host, "127.0.0.1");
        http::write(stream, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        // With exceptions turned off, a body that is not JSON parses to a discarded value, which
        // fails is_object() below instead of throwing.
        json node = json::parse(response.body(), nullptr, false);
        if (response.result() != http::status::ok || !node.is_object() || !node.contains("value")) return std::nullopt;
        return node["value"];
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
// Gives NaN for a failed read, 1 or 0 for a boolean, the number itself for a number, and otherwise
// parses the string with stod (a value that is neither a number nor a string throws). NaN makes
// any comparison false, so `fg(...) == 1` or `> 1500` keeps a poll waiting.
double number(const std::optional<json>& v) {
    if (!v) return NAN;
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_number()) return v->get<double>();
    return std::stod(v->get<std::string>());
}

// One fgfs process, port, property map and link are shared by the whole suite through statics,
// while each test builds its own UpdateLoop in SetUp.
class RealFlightGear : public ::testing::Test {
protected:
    // Both waits below measure from `begun`, so kStartLimit bounds them together. A failed start
    // leaves fgfs_ at 0, and SetUp's assertion then fails each test.
    static void SetUpTestSuite() {
        if (!flightgear_installed()) return;
        const auto begun = clock_type::now();
        port_ = free_port();
        const std::string script = std::string(PANEL_SOURCE_DIR) + "/scripts/fgfs_headless.sh";
        const std::string address = "127.0.0.1:" + std::to_string(port_);
        // The child becomes a session leader, which makes its pid a process-group id.
        // TearDownTestSuite signals -fgfs_ to reach the script and everything it started.
        fgfs_ = fork();
        if (fgfs_ == 0) {
            setsid();
            // The child's stdout and then its stderr go to a log in the build directory, the file
            // the SetUp failure message names.
            std::string log = std::string(PANEL_BUILD_DIR) + "/flightgear_real_test.log";
            FILE* f = std::freopen(log.c_str(), "w", stdout);
            (void)f;
            dup2(fileno(stdout), fileno(stderr));
            // NAV 1 away from the ILS: the panel's knob tunes it.
            execl("/bin/bash", "bash", script.c_str(), address.c_str(), "--nav1=297:110.50", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Polls once a second until the scenery is loaded, the child has exited, or the limit
        // passes.
        while (clock_type::now() - begun < kStartLimit) {
            auto loaded = read_property(port_, "/sim/sceneryloaded");
            if (loaded && loaded->is_boolean() && loaded->get<bool>()) break;
            // With WNOHANG this returns the pid only once the child has exited, and it reaps it;
            // fgfs_ = 0 then stops the second wait and fails SetUp.
            if (waitpid(fgfs_, nullptr, WNOHANG) == fgfs_) {
                fgfs_ = 0;
                break;
            }
            std::this_thread::sleep_for(1s);
        }
        // An in-air start runs the engine after a few seconds of FlightGear's own.
        while (fgfs_ > 0 && clock_type::now() - begun < kStartLimit) {
            auto running = read_property(port_, "/engines/engine[0]/running");
            auto rpm = read_property(port_, "/engines/engine[0]/rpm");
            // Needs the engine both flagged running and above 1500 rpm; a failed rpm read is NaN
            // and never passes.
            if (running && running->is_boolean() && running->get<bool>() && number(rpm) > 1500) break;
            std::this_thread::sleep_for(1s);
        }
        // Covers both waits. The last test prints it beside its measured delays.
        start_seconds_ = std::chrono::duration<double>(clock_type::now() - begun).count();
        std::cout << "fgfs ready on " << address << " after " << start_seconds_ << " s" << std::endl;
    }
    // Drops the suite's link before stopping FlightGear.
    static void TearDownTestSuite() {
        link_.reset();
        if (fgfs_ <= 0) return;
        // SIGTERM goes to the whole process group, then the loop waits up to 100 × 100 ms = 10 s
        // for the child. SIGKILL to the group follows in either case, to reach anything left alive
        // after the script ended.
        kill(-fgfs_, SIGTERM);
        for (int i = 0; i < 100 && waitpid(fgfs_, nullptr, WNOHANG) == 0; ++i) std::this_thread::sleep_for(100ms);
        kill(-fgfs_, SIGKILL);
        waitpid(fgfs_, nullptr, 0);
        fgfs_ = 0;
    }

    // Order matters: skip, assert fgfs started, build the map and link once, then give each test a
    // fresh UpdateLoop whose source factory hands every source the same map and link.
    void SetUp() override {
        if (!flightgear_installed()) GTEST_SKIP() << "FlightGear is not installed (scripts/setup.sh flightgear)";
        ASSERT_GT(fgfs_, 0) << "fgfs did not start (see build/flightgear_real_test.log)";
        // One link for the whole suite, as one panel has: FlightGear tells a
        // change to one of the connections listening to a property, and a
        // closed one lingers on its side for a while.
        if (!link_) {
            // Built from a fresh aircraft source's catalogue, so its variable tokens are the ones
            // the panel's variables use.
            map_ = std::make_shared<const PropertyMap>(panel::flightgear::read_property_map(
                kMapFile, panel::model::make_aircraft_source()->catalogue()));
            link_ = std::make_shared<FlightGearLink>("127.0.0.1", port_, map_->paths);
        }
        // Local copies let the factory lambda hold its own references, so the map and link outlive
        // TearDownTestSuite's reset for as long as a source or the factory still holds them.
        auto map = map_;
        auto link = link_;
        loop_ = std::make_unique<panel::serve::UpdateLoop>(
            PANEL_GAUGE_DIR, panel::read_panel_config(kConfig),
            [map, link] { return std::make_unique<FlightGearSource>(map, link); });
        // Cycles the loop for up to 120 s until the link reports Connected.
        ASSERT_TRUE(cycle_until([&] { return link_->status().state == LinkStatus::State::Connected; }, 120s));
        // Every value once.
        cycle_until([&] { return link_->status().changes >= map_->paths.size() - link_->status().missing.size(); }, 60s);
    }

    // Runs one loop cycle, then checks `done`, sleeping 20 ms between tries; true on the first
    // success, false at the limit. A `done` that calls fg makes an HTTP read, so one try can last
    // a FlightGear frame.
    template <typename Done>
    bool cycle_until(Done done, std::chrono::seconds limit = 60s) {
        auto until = clock_type::now() + limit;
        while (clock_type::now() < until) {
            loop_->cycle();
            if (done()) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    // The panel host's value as of the last cycle.
    double var(uint32_t token) { return loop_->host().variables().get(token); }
    double fg(const std::string& path) { return number(read_property(port_, path)); }
    // The index of the property COM 2's variable is mapped to, used to ask the link what it holds.
    // It requires the map to pair COM 2 with a property.
    static size_t com2() { return *map_->variable(::sim::kVarCom2Frequency)->property; }

    // 0 means not started or already exited; a positive value is the forked child's pid.
    static inline pid_t fgfs_ = 0;
    static inline uint16_t port_ = 0;
    static inline double start_seconds_ = 0;
    static inline std::shared_ptr<const PropertyMap> map_;
    static inline std::shared_ptr<FlightGearLink> link_;
    std::unique_ptr<panel::serve::UpdateLoop> loop_;
};

TEST_F(RealFlightGear, TheFlightInstrumentsAndEngineAgreeWithFlightGear) {
    struct Gauge {
        const char* path;
        uint32_t token;
        double scale, offset, tolerance;
    };
    // Each gauge between FlightGear's value read before the panel's update
    // and the one read after (FlightGear answers HTTP once a frame), within
    // the tolerance of a gauge that moves while it is read.
    const std::vector<Gauge> gauges = {
        {"/instrumentation/airspeed-indicator/indicated-speed-kt", ::sim::kVarIndicatedAirspeed, 1.150779, 0, 2},
        {"/instrumentation/altimeter/indicated-altitude-ft", ::sim::kVarIndicatedAltitude, 1, 0, 20},
        {"/instrumentation/attitude-indicator/indicated-pitch-deg", ::sim::kVarPitch, 1, 0, 1},
        {"/instrumentation/attitude-indicator/indicated-roll-deg", ::sim::kVarBank, 1, 0, 1},
        {"/instrumentation/heading-indicator/indicated-heading-deg", ::sim::kVarGyroHeading, 1, 0, 1},
        {"/engines/engine[0]/rpm", ::sim::kVarEngineRpm, 1, 0, 25},
        {"/engines/engine[0]/oil-pressure-psi", ::sim::kVarOilPressure, 144, 0, 144},
    };
    // The panel's cycle picks up FlightGear's value somewhere between the two reads, so the panel
    // must fall within them, widened by the tolerance. Airspeed example: 90 kt before (103.57 mph)
    // and 91 kt after (104.72 mph) accept 101.57 to 106.72 mph.
    for (const Gauge& g : gauges) {
        double before = fg(g.path) * g.scale + g.offset;
        loop_->cycle();
        double ours = var(g.token);
        double after = fg(g.path) * g.scale + g.offset;
        std::cout << g.path << ": panel " << ours << ", FlightGear " << before << " then " << after << std::endl;
        EXPECT_GE(ours, std::min(before, after) - g.tolerance) << g.path;
        EXPECT_LE(ours, std::max(before, after) + g.tolerance) << g.path;
    }
    EXPECT_GT(var(::sim::kVarEngineRpm), 1500) << "the engine runs";
    // Missing properties are only reported, never failed.
    for (const std::string& missing : link_->status().missing) std::cout << "FlightGear lacks " << missing << std::endl;
}

TEST_F(RealFlightGear, OurNav1KnobTunesFlightGearsAndTheCourseIndicatorFollowsItsReceiver) {
    const auto begun = clock_type::now();
    ASSERT_NEAR(fg("/instrumentation/nav[0]/frequencies/selected-mhz"), 110.50, 0.001);
    // The variable holds the frequency's digits after the leading 1 as hexadecimal digits: 110.50
    // reads 0x1050, and 111.70 reads 0x1170.
    ASSERT_TRUE(cycle_until([&] { return var(::sim::kVarNav1Frequency) == 0x1050; }));
    // 110.50 -> 111.50 -> 111.70: the localizer of runway 28R.
    loop_->host().send_event(::sim::kEventNav1WholeInc, 0);
    // A cycle after each event lets the host apply it before the next. One whole step gives
    // 111.50, and four fraction steps of 0.05 give 111.70.
    loop_->cycle();
    for (int i = 0; i < 4; ++i) {
        loop_->host().send_event(::sim::kEventNav1FractInc, 0);
        loop_->cycle();
    }
    EXPECT_EQ(var(::sim::kVarNav1Frequency), 0x1170);
    EXPECT_TRUE(cycle_until([&] { return std::fabs(fg("/instrumentation/nav[0]/frequencies/selected-mhz") - 111.70) < 0.001; }));
    // FlightGear's receiver finds the localizer; our needles and flags follow it.
    ASSERT_TRUE(cycle_until([&] { return fg("/instrumentation/nav[0]/in-range") == 1; }, 120s));
    ASSERT_TRUE(cycle_until([&] { return var(::sim::kVarNav1ToFrom) != 0; }, 60s));
    // Each compared with FlightGear's reading taken in the same cycle, until
    // they agree (FlightGear answers a read once a frame, the receiver moves).
    double needle = 0, to = 0, from = 0, gs = 0;
    // The needle is clamped to [-1, 1] before comparing, so FlightGear's 1.3 against the panel's
    // 0.9 agrees within 0.15. TO maps to 1, FROM to 2, neither to 0, and the panel's GS flag is 0
    // exactly when FlightGear has the glideslope in range.
    auto agree = [&] {
        needle = fg("/instrumentation/nav[0]/heading-needle-deflection-norm");
        to = fg("/instrumentation/nav[0]/to-flag");
        from = fg("/instrumentation/nav[0]/from-flag");
        gs = fg("/instrumentation/nav[0]/gs-in-range");
        return std::fabs(var(::sim::kVarNav1CourseDeviation) - std::clamp(needle, -1.0, 1.0)) < 0.15 &&
               var(::sim::kVarNav1ToFrom) == (to ? 1 : from ? 2 : 0) &&
               (var(::sim::kVarNav1GlideslopeFlag) == 0) == (gs == 1);
    };
    // The values are printed below whether or not they came to agree.
    EXPECT_TRUE(cycle_until(agree, 30s));
    std::cout << "NAV 1 needle: panel " << var(::sim::kVarNav1CourseDeviation) << ", FlightGear " << needle
              << "; TO/FROM panel " << var(::sim::kVarNav1ToFrom) << ", FlightGear to " << to << " from " << from
              << "; GS in range " << gs << ", panel's GS flag " << var(::sim::kVarNav1GlideslopeFlag) << std::endl;
    std::cout << "NAV 1 tuned and followed in "
              << std::chrono::duration<double>(clock_type::now() - begun).count() << " s" << std::endl;
}

TEST_F(RealFlightGear, OurMagnetoKeyMasterSwitchAndThrottleMoveFlightGears) {
    ASSERT_TRUE(cycle_until([&] { return var(::sim::kVarMagnetoSwitch) == ::sim::kMagnetoBoth; }));
    loop_->host().send_event(::sim::kEventMagnetoLeft, 0);
    loop_->cycle();
    // From BOTH, the left event leaves FlightGear's magnetos at 2; the right event brings them
    // back to 3.
    EXPECT_TRUE(cycle_until([&] { return fg("/controls/switches/magnetos") == 2; }));
    loop_->host().send_event(::sim::kEventMagnetoRight, 0);
    loop_->cycle();
    EXPECT_TRUE(cycle_until([&] { return fg("/controls/switches/magnetos") == 3; }));
    // START cranks FlightGear's starter (its c172p lets go of it by itself).
    loop_->host().send_event(::sim::kEventMagnetoRight, 0);
    loop_->cycle();
    EXPECT_TRUE(cycle_until([&] { return fg("/controls/switches/starter") == 1; }, 10s));
    // Left from START returns to BOTH, and FlightGear's starter must be released as well.
    loop_->host().send_event(::sim::kEventMagnetoLeft, 0);
    loop_->cycle();
    EXPECT_TRUE(cycle_until([&] { return fg("/controls/switches/starter") == 0 && fg("/controls/switches/magnetos") == 3; }));

    // Reads the current state first, so the toggle and its undo are checked from either starting
    // position.
    double battery = var(::sim::kVarBatteryMaster);
    loop_->host().send_event(::sim::kEventBatteryMaster, 0);
    loop_->cycle();
    EXPECT_TRUE(cycle_until([&] { return fg("/controls/switches/master-bat") == (battery ? 0 : 1); }));
    loop_->host().send_event(::sim::kEventBatteryMaster, 0);
    loop_->cycle();
    EXPECT_TRUE(cycle_until([&] { return fg("/controls/switches/master-bat") == battery; }))
        << "panel BAT " << var(::sim::kVarBatteryMaster) << ", FlightGear " << fg("/controls/switches/master-bat");

    // 8192 must reach FlightGear as half throttle, and the panel's lever must show 8192 within 1.
    loop_->host().send_event(::sim::kEventThrottleSet, 8192);
    loop_->cycle();
    EXPECT_TRUE(cycle_until([&] { return std::fabs(fg("/controls/engines/current-engine/throttle") - 0.5) < 0.01; }));
    EXPECT_NEAR(var(::sim::kVarThrottleLever), 8192, 1);
}

TEST_F(RealFlightGear, AChangeInFlightGearReachesThePanelAtItsNextFrames) {
    // COM 2, which nothing else moves, set by another client of FlightGear's.
    net::io_context ioc;
    // A second, independent client of FlightGear's property listener, so the change comes from
    // outside the panel.
    beast::websocket::stream<tcp::socket> ws(ioc);
    ws.next_layer().connect({net::ip::make_address("127.0.0.1"), port_});
    ws.handshake("127.0.0.1", "/PropertyListener");
    std::vector<double> delays;
    for (double mhz : {124.10, 125.20, 126.30}) {
        const auto sent = clock_type::now();
        ws.write(net::buffer(json{{"command", "set"}, {"node", "/instrumentation/comm[1]/frequencies/selected-mhz"},
                                  {"value", mhz}}.dump()));
        panel::flightgear::Conversion frequency;
        frequency.kind = panel::flightgear::Conversion::Kind::Mhz;
        // The value the panel's COM 2 variable should hold, found with the same Mhz conversion the
        // link uses.
        const double bcd = frequency.to_variable(mhz);
        // FlightGear takes it first; then the panel shows it.
        ASSERT_TRUE(cycle_until([&] { return std::fabs(fg("/instrumentation/comm[1]/frequencies/selected-mhz") - mhz) < 0.001; }))
            << "FlightGear did not take COM 2 " << mhz;
        // The failure message shows where the value stopped: the link's state and change count,
        // the value the link holds, and the panel's variable in hex.
        ASSERT_TRUE(cycle_until([&] { return var(::sim::kVarCom2Frequency) == bcd; }))
            << "COM 2 " << mhz << " did not reach the panel: link state " << static_cast<int>(link_->status().state)
            << ", " << link_->status().changes << " changes heard, the link holds "
            << link_->value(com2()).value_or(-1) << ", the panel " << std::hex << var(::sim::kVarCom2Frequency);
        // Measured from the write, so it includes FlightGear taking the value and the HTTP reads
        // inside both waits.
        delays.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - sent).count());
    }
    std::cout << "FlightGear change -> panel variable:";
    for (double d : delays) std::cout << " " << d << " ms";
    std::cout << "; frame rate " << fg("/sim/frame-rate") << " fps; link delay " << link_->status().delay_ms
              << " ms; fgfs started in " << start_seconds_ << " s" << std::endl;
}

}  // namespace
