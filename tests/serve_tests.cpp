// The live panel's server, run in the test on a free port with the demo
// aircraft's panel: what a page is told, what it may ask, and what the
// server does with bad requests and bad pages (an error and a closed
// connection, never a crash or a stalled loop).
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/radios.h"
#include "host/limits.h"
#include "host/panel_config.h"
#include "host/model/aircraft_source.h"
#include "host/render/gauge_renderer.h"
#include "host/resources.h"
#include "host/serve/request_guard.h"
#include "host/serve/server.h"
#include "host/serve/server_core.h"

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using nlohmann::json;
using panel::serve::Access;
using panel::serve::LivePanel;
using panel::serve::RequestGuard;
using panel::serve::Server;
using panel::serve::Tokens;

const std::string kConfig = std::string(PANEL_DEMO_DIR) + "/panel.cfg";

// The server on its own thread, for the whole suite.
class ServeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        panel_ = std::make_unique<LivePanel>(PANEL_GAUGE_DIR, panel::read_panel_config(kConfig),
                                             panel::model::make_aircraft_source);
        server_ = std::make_unique<Server>(*panel_, "127.0.0.1", 0);
        thread_ = std::thread([] { server_->run(false); });
    }
    static void TearDownTestSuite() {
        server_->stop();
        thread_.join();
        server_.reset();
        panel_.reset();
    }

    // Raw bytes to the server; what it answers until it closes (or a second passes).
    static std::string raw(const std::string& bytes, uint16_t port = server_->port()) {
        net::io_context ioc;
        tcp::socket socket(ioc);
        socket.connect({net::ip::make_address("127.0.0.1"), port});
        net::write(socket, net::buffer(bytes));
        socket.shutdown(tcp::socket::shutdown_send);
        std::string answer;
        char chunk[4096];
        beast::error_code ec;
        for (;;) {
            size_t n = socket.read_some(net::buffer(chunk), ec);
            if (ec) break;
            answer.append(chunk, n);
        }
        return answer;
    }

    struct Page {
        net::io_context ioc;
        websocket::stream<tcp::socket> ws{ioc};
        beast::flat_buffer buffer;

        explicit Page(uint16_t port = server_->port(), const char* from = "127.0.0.1",
                      const std::string& target = "/live", const std::string& cookie = "") {
            // A page from another machine: another loopback address.
            ws.next_layer().open(tcp::v4());
            ws.next_layer().bind({net::ip::make_address(from), 0});
            ws.next_layer().connect({net::ip::make_address("127.0.0.1"), port});
            if (!cookie.empty())
                ws.set_option(websocket::stream_base::decorator(
                    [cookie](websocket::request_type& r) { r.set(http::field::cookie, cookie); }));
            ws.handshake("127.0.0.1", target);
        }
        json next() {
            buffer.consume(buffer.size());
            ws.read(buffer);
            return json::parse(beast::buffers_to_string(buffer.data()));
        }
        // Reads until a message of `type` comes (at most `count` messages).
        json next_of(const std::string& type, int count = 200) {
            for (int i = 0; i < count; ++i) {
                json m = next();
                if (m["type"] == type) return m;
            }
            ADD_FAILURE() << "no " << type << " message";
            return {};
        }
        void send(const std::string& text) { ws.write(net::buffer(text)); }
        // Reads until the server closes; returns the close reason's code and the last error message.
        std::pair<int, std::string> until_closed() {
            std::string error;
            for (int i = 0; i < 500; ++i) {
                beast::error_code ec;
                buffer.consume(buffer.size());
                ws.read(buffer, ec);
                if (ec) return {ws.reason().code, error};
                json m = json::parse(beast::buffers_to_string(buffer.data()), nullptr, false);
                if (!m.is_discarded() && m["type"] == "error") error = m["message"];
            }
            return {-1, error};
        }
    };

    static std::unique_ptr<LivePanel> panel_;
    static std::unique_ptr<Server> server_;
    static std::thread thread_;
};
std::unique_ptr<LivePanel> ServeTest::panel_;
std::unique_ptr<Server> ServeTest::server_;
std::thread ServeTest::thread_;

// Without the server: the frames the loop makes.
TEST(LivePanelFrames, OnlyGaugesWhoseDrawingChangedAreSent) {
    LivePanel live(PANEL_GAUGE_DIR, panel::read_panel_config(kConfig), panel::model::make_aircraft_source);
    live.loop.set_paused(true);
    // Paused, the panel settles (needles reach their values at their rate
    // limits); then a cycle in which nothing changed sends nothing.
    int cycles = 0;
    for (; cycles < 400; ++cycles) {
        live.loop.cycle();
        auto frame = live.protocol.frame();
        if (!frame || !json::parse(*frame).contains("gauges")) break;
    }
    ASSERT_LT(cycles, 400) << "the paused panel never settled";
    live.loop.cycle();
    auto quiet = live.protocol.frame();
    EXPECT_TRUE(!quiet || !json::parse(*quiet).contains("gauges")) << *quiet;
    // A needle that drifts by less than shows (a hundredth of a pixel at
    // its tip) is not sent again.
    const double airspeed = live.loop.host().variables().get(sim::kVarIndicatedAirspeed);
    live.loop.host().variables().set(sim::kVarIndicatedAirspeed, airspeed + 0.001);
    live.loop.cycle();
    quiet = live.protocol.frame();
    EXPECT_TRUE(!quiet || !json::parse(*quiet).contains("gauges")) << *quiet;
    // One needle moves: its gauge alone (in each window it is placed in).
    live.loop.host().variables().set(sim::kVarIndicatedAirspeed, 120);
    live.loop.cycle();
    json frame = json::parse(live.protocol.frame().value());
    ASSERT_TRUE(frame.contains("gauges"));
    EXPECT_EQ(frame["gauges"].size(), 1u) << frame["gauges"].dump();
    EXPECT_TRUE(frame["gauges"].contains("Mainpanel!Asi"));
    // A new page gets every gauge.
    EXPECT_GE(json::parse(live.protocol.full_frame())["gauges"].size(), 60u);
}

TEST_F(ServeTest, APageIsToldThePanelThenSeesEveryGauge) {
    Page page;
    json hello = page.next();
    ASSERT_EQ(hello["type"], "hello");
    size_t placed = 0;
    bool gps = false;
    for (const json& w : hello["panel"]["windows"]) {
        placed += w["gauges"].size();
        gps = gps || w["map"] == true;
    }
    EXPECT_TRUE(gps);
    EXPECT_FALSE(hello["catalogue"].empty());
    EXPECT_EQ(hello["failures"].size(), 20u);
    json full = page.next();
    ASSERT_EQ(full["type"], "frame");
    EXPECT_EQ(full["full"], true);
    // Every gauge placed at least once (some twice) has its drawing.
    EXPECT_GE(placed, full["gauges"].size());
    EXPECT_FALSE(full["gauges"]["Radios!RadioComNav1"].empty());
}

// A page whose tab is hidden is sent nothing; shown again, it gets the
// whole panel at once.
TEST_F(ServeTest, AHiddenPageIsSentNothingUntilItShows) {
    Page page;
    page.next_of("hello");
    page.next_of("frame");
    page.send(R"({"type":"visibility","hidden":true})");
    // A marker: the values of a watch come back whether hidden or not.
    page.send(R"({"type":"watch","tokens":[1]})");
    page.next_of("vars");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    page.send(R"({"type":"visibility","hidden":false})");
    json first = page.next();
    EXPECT_EQ(first["type"], "frame");
    EXPECT_EQ(first.value("full", false), true) << "a frame came while hidden: " << first.dump().substr(0, 200);
    EXPECT_GE(first["gauges"].size(), 60u);
    // A malformed one is answered, as any malformed message, and closes.
    page.send(R"({"type":"visibility","hidden":"yes"})");
    auto [code, error] = page.until_closed();
    EXPECT_NE(error.find("hidden"), std::string::npos) << error;
}

// Every draw operation names its fields, and a text comes laid out by the
// host: the font's pixel size, the baseline and each character's origin.
TEST_F(ServeTest, DrawOperationsNameTheirFieldsAndTextsComeLaidOut) {
    const std::map<std::string, std::vector<const char*>> fields = {
        {"image", {"id", "flags", "x", "y"}},
        {"needle", {"id", "flags", "x", "y", "ox", "oy", "degrees"}},
        {"strip", {"id", "flags", "x", "y", "dx", "dy"}},
        {"sprite", {"id", "flags", "x", "y", "cx", "cy", "radians", "sx", "sy"}},
        {"text", {"text", "font", "bold", "size", "baseline", "x", "box", "fg", "bg", "hl", "lit"}},
    };
    Page page;
    page.next_of("hello");
    json full = page.next_of("frame");
    std::set<std::string> seen;
    size_t texts = 0;
    for (const auto& [gauge, ops] : full["gauges"].items()) {
        for (const json& op : ops) {
            ASSERT_TRUE(op.is_object()) << gauge << ": " << op.dump();
            auto kind = fields.find(op.value("op", ""));
            ASSERT_NE(kind, fields.end()) << gauge << ": " << op.dump();
            seen.insert(kind->first);
            EXPECT_EQ(op.size(), kind->second.size() + 1) << gauge << ": " << op.dump();
            for (const char* name : kind->second) EXPECT_TRUE(op.contains(name)) << gauge << ": " << name << " in " << op.dump();
            if (kind->first != "text") continue;
            ++texts;
            const json& box = op["box"];
            double left = box[0], top = box[1], right = left + box[2].get<double>(), bottom = top + box[3].get<double>();
            EXPECT_GT(op["size"].get<double>(), 0) << op.dump();
            EXPECT_GT(op["baseline"].get<double>(), top) << op.dump();
            EXPECT_LE(op["baseline"].get<double>(), bottom) << op.dump();
            ASSERT_EQ(op["x"].size(), op["text"].get<std::string>().size()) << op.dump();
            for (size_t i = 0; i < op["x"].size(); ++i) {
                EXPECT_GE(op["x"][i].get<double>(), left - 1) << op.dump();
                EXPECT_LT(op["x"][i].get<double>(), right) << op.dump();
                // In order along the line (a segment font's point takes no room).
                if (i > 0) {
                    EXPECT_GE(op["x"][i].get<double>(), op["x"][i - 1].get<double>()) << op.dump();
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), fields.size()) << "the demo panel uses every kind of operation";
    EXPECT_GT(texts, 0u);
}

// The speeds and the watch limit a page is told are the ones the host holds to.
TEST_F(ServeTest, TheLimitsInTheHelloAreTheHostsOwn) {
    Page page;
    json hello = page.next_of("hello");
    ASSERT_TRUE(hello["speeds"].is_array());
    ASSERT_FALSE(hello["speeds"].empty());
    for (const json& speed : hello["speeds"]) {
        page.send(json{{"type", "speed"}, {"factor", speed}}.dump());
        bool reported = false;
        for (int i = 0; i < 100 && !reported; ++i) {
            json m = page.next();
            ASSERT_NE(m["type"], "error") << speed << ": " << m.dump();
            reported = m["type"] == "frame" && m.contains("speed") && m["speed"] == speed;
        }
        EXPECT_TRUE(reported) << "speed " << speed;
    }
    page.send(R"({"type":"speed","factor":1})");
    size_t limit = hello["watch_limit"];
    json tokens = json::array();
    for (const json& v : hello["catalogue"]) {
        if (tokens.size() == limit) break;
        tokens.push_back(v["token"]);
    }
    ASSERT_EQ(tokens.size(), limit);
    page.send(json{{"type", "watch"}, {"tokens", tokens}}.dump());
    EXPECT_EQ(page.next_of("vars")["values"].size(), limit);
    tokens.push_back(tokens[0]);
    page.send(json{{"type", "watch"}, {"tokens", tokens}}.dump());
    EXPECT_NE(page.next_of("error")["message"].get<std::string>().find(std::to_string(limit)), std::string::npos);
}

TEST_F(ServeTest, AClickOnTheComKnobTunesTheRadioForEveryPage) {
    Page page, other;
    page.next_of("hello");
    other.next_of("hello");
    page.send(R"({"type":"watch","tokens":[)" + std::to_string(sim::kVarCom1Frequency) + "]}");
    double before = page.next_of("vars")["values"][std::to_string(sim::kVarCom1Frequency)];
    // The COM whole-megahertz knob's area, found as the page finds it.
    json hello_areas;
    {
        Page probe;
        json hello = probe.next_of("hello");
        for (const json& w : hello["panel"]["windows"])
            for (const json& g : w["gauges"])
                if (g["name"] == "Radios!RadioComNav1") hello_areas = g["areas"];
    }
    const json* knob = nullptr;
    for (const json& a : hello_areas)
        if (a["event"] == sim::kEventCom1WholeInc) knob = &a;
    ASSERT_NE(knob, nullptr);
    int x = ((*knob)["box"][0].get<int>() + (*knob)["box"][2].get<int>()) / 2;
    int y = ((*knob)["box"][1].get<int>() + (*knob)["box"][3].get<int>()) / 2;
    // The radio switched on (its VOL/OFF knob), then the knob turned.
    page.send(R"({"type":"press","gauge":"Radios!RadioComNav1","x":95,"y":195})");
    page.send(R"({"type":"press","gauge":"Radios!RadioComNav1","x":)" + std::to_string(x) + ",\"y\":" +
              std::to_string(y) + "}");
    page.send(R"({"type":"release"})");
    double after = page.next_of("vars")["values"][std::to_string(sim::kVarCom1Frequency)];
    EXPECT_NE(after, before);
    // The other page hears the event by name and sees the radio's drawing change.
    bool heard = false, redrawn = false;
    for (int i = 0; i < 100 && !(heard && redrawn); ++i) {
        json f = other.next();
        if (f["type"] != "frame") continue;
        for (const json& e : f.value("events", json::array()))
            heard = heard || (e["id"] == sim::kEventCom1WholeInc && e["name"].is_string());
        redrawn = redrawn || (heard && f.contains("gauges") && f["gauges"].contains("Radios!RadioComNav1"));
    }
    EXPECT_TRUE(heard);
    EXPECT_TRUE(redrawn);
}

TEST_F(ServeTest, BadRequestsAreAnsweredAndClosed) {
    std::string too_many = "257-opaque";
    for (int i = 0; i < 256; ++i) too_many += ",257-opaque";
    struct Case {
        const char* what;
        std::string request;
        const char* status;
    } cases[] = {
        {"not HTTP", "GARBAGE\r\n\r\n", "HTTP/1.1 400"},
        {"a header over the limit", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Big: " + std::string(10000, 'a') + "\r\n\r\n",
         "HTTP/1.1 431"},
        {"a body", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nhello", "HTTP/1.1 400"},
        {"an unknown path", "GET /etc/passwd HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 404"},
        {"a path out of the page", "GET /../host/main.cpp HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 404"},
        {"a bitmap the module lacks",
         "GET /bitmap/Radios/" + std::to_string(panel::limits::kBitmapIdMax) +
             "/opaque.png HTTP/1.1\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 404"},
        {"a bitmap of no module", "GET /bitmap/..%2Fx/1/opaque.png HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 404"},
        {"a bundle of no module", "GET /bitmaps/Nothing/257-opaque.bin HTTP/1.1\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 404"},
        {"a bundle item without its kind", "GET /bitmaps/Radios/257.bin HTTP/1.1\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 404"},
        {"a bundle of too many", "GET /bitmaps/Radios/" + too_many + ".bin HTTP/1.1\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 404"},
        {"another method", "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 405"},
        {"a WebSocket elsewhere",
         "GET /other HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
         "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
         "HTTP/1.1 404"},
        {"a request cut short", "GET / HTTP/1.1\r\nHost:", ""},
    };
    for (const Case& c : cases) {
        std::string answer = raw(c.request);
        EXPECT_EQ(answer.substr(0, std::string(c.status).size()), c.status) << c.what << ": " << answer.substr(0, 80);
    }
    // The server still serves.
    EXPECT_EQ(raw("GET /background/0.png HTTP/1.1\r\nConnection: close\r\n\r\n").substr(0, 12), "HTTP/1.1 200");
}

TEST_F(ServeTest, MalformedMessagesCloseThePageAndWrongNumbersOnlyAnswer) {
    struct Case {
        const char* what;
        std::string message;
        const char* error;
    } fatal[] = {
        {"not JSON", "{\"type\":", "JSON"},
        {"not an object", "[1,2]", "object"},
        {"no type", "{\"x\":1}", "\"type\""},
        {"an unknown type", "{\"type\":\"format-disk\"}", "unknown message type"},
        {"a field of the wrong kind", "{\"type\":\"press\",\"gauge\":\"Radios!RadioComNav1\",\"x\":\"ten\",\"y\":1}", "\"x\""},
        {"a field missing", "{\"type\":\"fail\",\"key\":4}", "\"on\""},
    };
    for (const Case& c : fatal) {
        Page page;
        page.next_of("hello");
        page.send(c.message);
        auto [code, error] = page.until_closed();
        EXPECT_EQ(code, static_cast<int>(websocket::close_code::policy_error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    {
        Page page;
        page.next_of("hello");
        page.send("{\"type\":\"watch\",\"tokens\":[" + std::string(5000, ' ') + "]}");
        auto [code, error] = page.until_closed();
        EXPECT_EQ(code, static_cast<int>(websocket::close_code::too_big)) << "a message over 4 KiB";
    }
    // Numbers out of range: an error, and the page goes on.
    Page page;
    page.next_of("hello");
    for (const char* message : {R"({"type":"press","gauge":"Nowhere!Nothing","x":1,"y":1})",
                                R"({"type":"fail","key":99,"on":true})", R"({"type":"watch","tokens":[4242]})",
                                R"({"type":"press","gauge":"Radios!RadioComNav1","x":99999999999,"y":1})",
                                R"({"type":"scenario","name":"../../etc/passwd"})", R"({"type":"speed","factor":1000})"}) {
        page.send(message);
        EXPECT_EQ(page.next_of("error")["type"], "error") << message;
    }
    page.send(R"({"type":"watch","tokens":[1]})");
    EXPECT_TRUE(page.next_of("vars")["values"].contains("1"));
}

TEST_F(ServeTest, APageThatVanishesMidFrameLeavesTheOthersServed) {
    for (int i = 0; i < 5; ++i) {
        // Asks for the whole panel, then drops the connection without closing.
        Page gone;
        gone.next_of("hello");
        gone.send(R"({"type":"watch","tokens":[1]})");
        gone.ws.next_layer().close();
    }
    Page page;
    page.next_of("hello");
    page.send(R"({"type":"watch","tokens":[1]})");
    double first = page.next_of("vars")["values"]["1"];
    double later = page.next_of("vars")["values"]["1"];
    EXPECT_GT(later, first) << "the loop runs on";
}

}  // namespace

namespace {

TEST_F(ServeTest, AScenarioOrASituationStartsAFreshFlightForEveryPage) {
    Page page, other;
    page.next_of("hello");
    other.next_of("hello");
    other.next_of("frame");
    page.send(R"({"type":"scenario","name":"cold_and_dark"})");
    json reply = page.next_of("script");
    EXPECT_EQ(reply["exit"], 0) << reply["output"];
    // The modules were loaded afresh: every page gets every gauge's drawing.
    size_t most = 0;
    json forced;
    for (int i = 0; i < 200 && (most < 60 || forced.is_null()); ++i) {
        json frame = other.next_of("frame");
        if (frame.contains("gauges")) most = std::max(most, frame["gauges"].size());
        if (frame.contains("forced")) forced = frame["forced"];
    }
    EXPECT_GE(most, 60u);
    // Cold and dark, no bus has power: the aircraft itself fails the
    // electrical and avionics systems, told apart from what a pilot asked.
    EXPECT_EQ(forced, json({sim::kFailElectrical, sim::kFailAvionics}));
    // A situation there is not costs no fresh flight.
    page.send(R"({"type":"situation","name":"orbit"})");
    EXPECT_NE(page.next_of("error")["message"].get<std::string>().find("ramp"), std::string::npos);
    page.send(R"({"type":"situation","name":"approach"})");
    EXPECT_EQ(page.next_of("script")["exit"], 0);
}

// Before a shared reset a page names the pages it affects: each page is told
// how many there are when it joins and whenever that changes.
TEST_F(ServeTest, EveryPageKnowsHowManyPagesShareThePanel) {
    // Reads a page's messages until a `pages` message gives `want`.
    auto until_count = [](Page& p, int want) {
        for (int i = 0; i < 400; ++i) {
            json m = p.next();
            if (m["type"] == "pages" && m["count"] == want) return true;
        }
        return false;
    };
    Page page;
    page.next_of("hello");
    // Pages of earlier tests may still be closing: this one is alone once they are.
    ASSERT_TRUE(until_count(page, 1));
    {
        Page other;
        other.next_of("hello");
        EXPECT_TRUE(until_count(other, 2));
        EXPECT_TRUE(until_count(page, 2));
    }
    EXPECT_TRUE(until_count(page, 1));
}

// A "to position" key event carries its parameter (a lever's full travel is
// 0 to 16383); one out of range is refused by name and the page stays.
TEST_F(ServeTest, AKeyEventCarriesItsParameter) {
    Page page;
    page.next_of("hello");
    const std::string lever = std::to_string(sim::kVarThrottleLever);
    page.send(R"({"type":"watch","tokens":[)" + lever + "]}");
    page.next_of("vars");
    for (int position : {16383, 1234, 4321}) {
        page.send(R"({"type":"event","id":)" + std::to_string(sim::kEventThrottleSet) + R"(,"parameter":)" +
                  std::to_string(position) + "}");
        double seen = -1;
        for (int i = 0; i < 50 && seen != position; ++i) {
            json values = page.next_of("vars")["values"];
            if (values.contains(lever)) seen = values[lever];
        }
        EXPECT_EQ(seen, position);
    }
    page.send(R"({"type":"event","id":)" + std::to_string(sim::kEventThrottleSet) + R"(,"parameter":-1})");
    EXPECT_NE(page.next_of("error")["message"].get<std::string>().find("event parameter"), std::string::npos);
}

// The flying keys: the four throttle keys do four different things, and a
// key that moves a lever names the lever and a step a pilot feels (5 %).
TEST_F(ServeTest, TheThrottleKeysCloseStepAndOpenTheThrottle) {
    Page page;
    std::map<std::string, json> keys;
    const json hello = page.next_of("hello");
    for (const json& k : hello["shortcuts"]) keys[k["key"].get<std::string>()] = k;
    struct Case {
        const char* key;
        int parameter;  // -1: none
        int by;         // 0: no lever
    };
    for (const Case& c : {Case{"F1", 0, 0}, Case{"F2", -1, -819}, Case{"F3", -1, 819}, Case{"F4", 16383, 0}}) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(keys.contains(c.key));
        const json& k = keys[c.key];
        EXPECT_EQ(k["event"], sim::kEventThrottleSet);
        EXPECT_EQ(k.value("parameter", -1), c.parameter);
        EXPECT_EQ(k.value("by", 0), c.by);
        if (c.by != 0) {
            EXPECT_EQ(k["lever"], sim::kVarThrottleLever);
        }
    }
    for (const char* key : {"m", "M", "r", "R", ",", ".", "h", "a", "n"}) EXPECT_TRUE(keys.contains(key)) << key;
}

// The names a request may use for the server, and the pages that may open
// the live panel: its own only.
TEST(RequestGuard, LoopbackAddressesAndAllowedNamesOnly) {
    const panel::serve::RequestGuard guard({"panel.home"});
    struct Case {
        const char* host;
        bool allowed;
    } hosts[] = {
        {"", true},  // a program, not a browser
        {"127.0.0.1:8080", true},
        {"localhost:8080", true},
        {"LOCALHOST", true},
        {"[::1]:8080", true},
        {"192.168.1.20:8080", true},  // a tablet opens the machine's address
        {"panel.home:8080", true},
        {"evil.example:8080", false},
        {"127.0.0.1.evil.example", false},
        {"256.1.1.1", false},
        {"[::1", false},
    };
    for (const Case& c : hosts) EXPECT_EQ(guard.host_allowed(c.host), c.allowed) << c.host;

    struct Origin {
        const char* origin;
        const char* host;
        bool allowed;
    } origins[] = {
        {"", "127.0.0.1:8080", true},
        {"http://127.0.0.1:8080", "127.0.0.1:8080", true},
        {"null", "127.0.0.1:8080", false},
        {"http://evil.example", "127.0.0.1:8080", false},
        {"http://127.0.0.1:9999", "127.0.0.1:8080", false},
        {"https://127.0.0.1:8080", "127.0.0.1:8080", false},
    };
    for (const Origin& c : origins)
        EXPECT_EQ(panel::serve::RequestGuard::origin_allowed(c.origin, c.host), c.allowed) << c.origin;
}

TEST_F(ServeTest, OtherSitesCannotReachOrFrameThePanel) {
    const std::string host = "127.0.0.1:" + std::to_string(server_->port());
    const std::string upgrade =
        "GET /live HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
        "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    struct Case {
        const char* what;
        std::string request;
        const char* status;
    } cases[] = {
        {"a page under another name", "GET / HTTP/1.1\r\nHost: evil.example\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 403"},
        {"a page of another site", upgrade + "Host: " + host + "\r\nOrigin: http://evil.example\r\n\r\n",
         "HTTP/1.1 403"},
        {"a sandboxed page", upgrade + "Host: " + host + "\r\nOrigin: null\r\n\r\n", "HTTP/1.1 403"},
        {"the panel's own page", upgrade + "Host: " + host + "\r\nOrigin: http://" + host + "\r\n\r\n",
         "HTTP/1.1 101"},
        {"a picture named with a leading zero",
         "GET /background/00.png HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n", "HTTP/1.1 404"},
        {"a WebP picture named with a leading zero",
         "GET /background/00.webp HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n", "HTTP/1.1 404"},
        {"the icon under another name", "GET /favicon.ico HTTP/1.1\r\nHost: evil.example\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 403"},
    };
    for (const Case& c : cases) {
        std::string answer = raw(c.request);
        EXPECT_EQ(answer.substr(0, std::string(c.status).size()), c.status) << c.what << ": " << answer.substr(0, 80);
    }
    for (const char* path : {"/", "/favicon.ico", "/manifest.webmanifest", "/background/0.webp", "/fonts/sans.woff2"}) {
        std::string page = raw(std::string("GET ") + path + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
        EXPECT_NE(page.find("X-Frame-Options: DENY"), std::string::npos) << path;
        EXPECT_NE(page.find("Content-Security-Policy: frame-ancestors 'none'"), std::string::npos) << path;
    }
}

// A flood of key events reaches every page a frame's worth at a time.
TEST_F(ServeTest, AFloodOfEventsIsListedAFewAFrame) {
    Page page;
    page.next_of("hello");
    const std::string event = R"({"type":"event","id":)" + std::to_string(sim::kEventCom1WholeInc) + "}";
    constexpr int kSent = 300;
    for (int i = 0; i < kSent; ++i) page.send(event);
    int listed = 0;
    size_t most = 0;
    for (int frames = 0; frames < 200 && listed < kSent; ++frames) {
        json frame = page.next_of("frame");
        if (!frame.contains("events")) continue;
        most = std::max(most, frame["events"].size());
        for (const json& e : frame["events"]) listed += e["id"] == sim::kEventCom1WholeInc;
    }
    EXPECT_EQ(listed, kSent);
    EXPECT_LE(most, 64u);
    EXPECT_GT(most, 1u);
}

}  // namespace

namespace {

// Pages are counted by the machine they come from: one machine's pages
// cannot take every place (another loopback address stands for another
// machine).
TEST_F(ServeTest, OneMachinesPagesLeaveRoomForEveryoneElse) {
    std::vector<std::unique_ptr<Page>> crowd;
    std::string refused;
    while (refused.empty() && crowd.size() <= panel::serve::kPagesPerAddress) {
        try {
            crowd.push_back(std::make_unique<Page>(server_->port(), "127.0.0.2"));
        } catch (const std::exception& e) {
            refused = e.what();
        }
    }
    EXPECT_EQ(crowd.size(), panel::serve::kPagesPerAddress);
    EXPECT_FALSE(refused.empty());
    Page page;
    EXPECT_EQ(page.next()["type"], "hello");
}

// A picture is named by numbers: a name that is no picture's is refused
// before anything is drawn or kept, and another spelling of a picture's
// name gets the one already kept.
// Waits until the server has made what it is making (a first page's
// pictures, after its first cycle).
void await_pictures(const Server& server) {
    for (int i = 0; i < 400 && (server.pictures_making() > 0 || server.pictures_kept() == 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
}

TEST_F(ServeTest, NamesThatAreNoPicturesCostNothing) {
    const std::string tail = " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(raw("GET /background/0.png" + tail).substr(0, 12), "HTTP/1.1 200");
    await_pictures(*server_);
    const size_t kept = server_->pictures_kept();
    const std::string spellings[] = {"/background/0%d.png",   "/background/00%d.png",        "/background/+%d.png",
                                     "/background/%de0.png",  "/bitmap/Radios/0%d/opaque.png", "/bitmap/Radios/%d.0/mask.png",
                                     "/background/%d999999999999999999.png"};
    int refused = 0;
    for (int i = 0; i < 1000; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, spellings[i % std::size(spellings)].c_str(), i / 7);
        refused += raw(std::string("GET ") + path + tail).substr(0, 12) == "HTTP/1.1 404";
    }
    EXPECT_EQ(refused, 1000);
    // The same picture asked with a query: served, not made again.
    EXPECT_EQ(raw("GET /background/0.png?again" + tail).substr(0, 12), "HTTP/1.1 200");
    EXPECT_EQ(server_->pictures_kept(), kept);
}

// A first page's pictures are made once the server has cycled, before any
// page asks: asking for them then makes nothing more.
TEST_F(ServeTest, AFirstPagesPicturesAreMadeBeforeItAsks) {
    await_pictures(*server_);
    const size_t kept = server_->pictures_kept();
    EXPECT_GT(kept, 20u);
    const std::string tail = " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    for (const char* path : {"/background/0.webp", "/background/225.webp"})
        EXPECT_EQ(raw(std::string("GET ") + path + tail).substr(0, 12), "HTTP/1.1 200") << path;
    // The page's fonts too, where the build made them.
    raw("GET /fonts/sans.woff2" + tail);
    // And the bitmaps a first frame paints from, as the page names them:
    // each operation's own, a sprite's mask and overlay.
    Page page;
    page.next_of("hello");
    json full = page.next_of("frame");
    int asked = 0;
    for (const char* name : {"Mainpanel!Asi", "Attitudepanel!Attitude"}) {
        const std::string module = std::string(name).substr(0, std::string(name).find('!'));
        for (const json& op : full["gauges"][name]) {
            if (!op.contains("id")) continue;
            const int id = op["id"];
            const bool transparent = op["flags"].get<int>() & 1;
            std::vector<std::string> files = {std::to_string(id) + (transparent ? "/transparent.png" : "/opaque.png")};
            if (op["op"] == "sprite")
                for (const char* kind : {"/mask.png", "/overlay.png"}) files.push_back(std::to_string(id + 1) + kind);
            for (const std::string& file : files) {
                EXPECT_EQ(raw("GET /bitmap/" + module + "/" + file + tail).substr(0, 12), "HTTP/1.1 200") << file;
                ++asked;
            }
        }
    }
    EXPECT_GT(asked, 5);
    EXPECT_EQ(server_->pictures_kept(), kept);
}

// A PNG file's bytes as a picture.
panel::render::Surface decode_png(const std::string& bytes) {
    struct Reader {
        const std::string& bytes;
        size_t at = 0;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes.data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    panel::render::Surface image(cairo_image_surface_create_from_png_stream(read, &reader));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return image;
}

// What a page fetches goes in a form smaller than a full-colour PNG, each
// with its type and what its format starts with; a module's bitmap as a
// palette PNG holds exactly the pixels the renderer draws.
TEST_F(ServeTest, PicturesGoInSmallFormsThatHoldThem) {
    const std::string tail = " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    auto body = [](const std::string& answer) { return answer.substr(answer.find("\r\n\r\n") + 4); };
    struct Case {
        const char* path;
        const char* type;
        std::string starts;
    } cases[] = {
        {"/background/0.webp", "image/webp", "RIFF"},
        {"/background/0-night.webp", "image/webp", "RIFF"},
        {"/favicon.ico", "image/vnd.microsoft.icon", std::string("\0\0\1\0\1\0", 6)},
        {"/icon-192.png", "image/png", "\x89PNG"},
        {"/manifest.webmanifest", "application/manifest+json", "{"},
        {"/icon.svg", "image/svg+xml", "<svg"},
        {"/map/1.png", "image/png", "\x89PNG"},
    };
    for (const Case& c : cases) {
        const std::string answer = raw(std::string("GET ") + c.path + tail);
        EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 200") << c.path;
        EXPECT_NE(answer.find(std::string("Content-Type: ") + c.type), std::string::npos) << c.path;
        EXPECT_EQ(body(answer).substr(0, c.starts.size()), c.starts) << c.path;
    }
    // The map: a palette picture (colour type 3).
    EXPECT_EQ(body(raw("GET /map/1.png" + tail))[25], 3);

    panel::render::Renderer renderer;
    const panel::ModuleResources radios = panel::read_module_resources(std::string(PANEL_GAUGE_DIR) + "/Radios.so");
    int compared = 0;
    for (const auto& [kind, name] : {std::pair{panel::render::SurfaceKind::Transparent, "transparent"},
                                     std::pair{panel::render::SurfaceKind::Opaque, "opaque"},
                                     std::pair{panel::render::SurfaceKind::Mask, "mask"}}) {
        for (uint32_t id : {257u, 368u}) {
            const std::string png = body(raw("GET /bitmap/Radios/" + std::to_string(id) + "/" + name + ".png" + tail));
            ASSERT_EQ(png[25], 3) << id << " " << name << ": not a palette PNG";
            panel::render::Surface served = decode_png(png);
            panel::render::Surface drawn = renderer.bitmap_image(radios, id, kind, false);
            ASSERT_TRUE(served && drawn);
            const int w = cairo_image_surface_get_width(drawn.get()), h = cairo_image_surface_get_height(drawn.get());
            ASSERT_EQ(cairo_image_surface_get_width(served.get()), w);
            ASSERT_EQ(cairo_image_surface_get_height(served.get()), h);
            int differ = 0;
            for (int y = 0; y < h; ++y) {
                const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(served.get()) +
                                                                  y * cairo_image_surface_get_stride(served.get()));
                const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(drawn.get()) +
                                                                  y * cairo_image_surface_get_stride(drawn.get()));
                for (int x = 0; x < w; ++x) differ += a[x] != b[x];
            }
            EXPECT_EQ(differ, 0) << "bitmap " << id << " " << name;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 6);

    // A bundle: each bitmap after its length, in the order asked, the same
    // bytes as alone; one the module lacks as a length of zero.
    const std::string bundle =
        body(raw("GET /bitmaps/Radios/257-transparent," + std::to_string(panel::limits::kBitmapIdMax) +
                 "-opaque,368-mask-night.bin" + tail));
    std::vector<std::string> parts;
    for (size_t at = 0; at + 4 <= bundle.size();) {
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bundle[at + i])); };
        const uint32_t n = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        parts.push_back(bundle.substr(at + 4, n));
        at += 4 + n;
    }
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], body(raw("GET /bitmap/Radios/257/transparent.png" + tail)));
    EXPECT_EQ(parts[1], "");
    EXPECT_EQ(parts[2], body(raw("GET /bitmap/Radios/368/mask-night.png" + tail)));
}

// Counts the watched variable's updates a page gets in `span`.
int updates_in(websocket::stream<tcp::socket>& ws, std::chrono::milliseconds span) {
    int updates = 0;
    beast::flat_buffer buffer;
    for (auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;) {
        buffer.consume(buffer.size());
        ws.read(buffer);
        updates += beast::buffers_to_string(buffer.data()).find("\"type\":\"vars\"") != std::string::npos;
    }
    return updates;
}

// A page asking for fresh flights as fast as it can gets about one a
// second; a page watching the panel keeps its updates meanwhile.
TEST_F(ServeTest, AFloodOfFreshFlightsLeavesOtherPagesTheirUpdates) {
    Page watcher;
    watcher.next_of("hello");
    watcher.send(R"({"type":"watch","tokens":[1]})");
    watcher.next_of("vars");
    const auto span = std::chrono::milliseconds(3000);
    const int calm = updates_in(watcher.ws, span);

    std::atomic<bool> flooding{true};
    int refused = 0, started = 0;
    std::thread flood([&] {
        Page flooder(server_->port(), "127.0.0.3");
        flooder.next_of("hello");
        std::thread reader([&] {
            beast::error_code ec;
            while (!ec) {
                flooder.buffer.consume(flooder.buffer.size());
                flooder.ws.read(flooder.buffer, ec);
                std::string m = beast::buffers_to_string(flooder.buffer.data());
                refused += m.find("one fresh flight a second") != std::string::npos;
                started += m.find("\"type\":\"script\"") != std::string::npos;
            }
        });
        while (flooding) {
            flooder.send(R"({"type":"scenario","name":"cold_and_dark"})");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        beast::error_code ec;
        flooder.ws.next_layer().shutdown(tcp::socket::shutdown_both, ec);
        reader.join();
    });
    const int flooded = updates_in(watcher.ws, span);
    flooding = false;
    flood.join();
    EXPECT_GT(refused, 50);
    EXPECT_LE(started, 2 + 3 + 1) << "two at once, then one a second";
    // Unthrottled, the watcher gets next to nothing; with one fresh flight a
    // second it loses at most what those cost (in an optimised build,
    // nothing: the loop catches up). The two spans are measured one after
    // the other, on a machine that may be running other work between them,
    // so the bar sits well clear of the unthrottled "next to nothing".
    EXPECT_GE(flooded, calm / 4) << "calm: " << calm << " updates in 3 s";
}

}  // namespace

namespace {

const std::string kOperateToken = "operate-0123456789abcdef";
const std::string kWatchToken = "watch-0123456789abcdef";

// A server other machines can reach, as `serve --listen` makes it: it asks
// for its tokens.
class TokenServeTest : public ServeTest {
protected:
    static void SetUpTestSuite() {
        panel_ = std::make_unique<LivePanel>(PANEL_GAUGE_DIR, panel::read_panel_config(kConfig),
                                             panel::model::make_aircraft_source);
        server_ = std::make_unique<Server>(*panel_, "127.0.0.1", 0, std::vector<std::string>{},
                                           Tokens{kOperateToken, kWatchToken});
        thread_ = std::thread([] { server_->run(false); });
    }
};

TEST_F(TokenServeTest, EveryRequestCarriesTheToken) {
    const std::string cookie = "Cookie: theme=night; " + RequestGuard::cookie_name(server_->port()) + "=";
    const std::string end = "Host: 127.0.0.1\r\nConnection: close\r\n\r\n";
    const std::string upgrade =
        "GET /live HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
        "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\nHost: 127.0.0.1\r\n";
    struct Case {
        const char* what;
        std::string request;
        const char* status;
    } cases[] = {
        {"the page without its token", "GET / HTTP/1.1\r\n" + end, "HTTP/1.1 403"},
        {"a picture without it", "GET /background/0.png HTTP/1.1\r\n" + end, "HTTP/1.1 403"},
        {"a token one letter off", "GET /?token=operate-0123456789abcdee HTTP/1.1\r\n" + end, "HTTP/1.1 403"},
        {"a token cut short", "GET /?token=operate-0123 HTTP/1.1\r\n" + end, "HTTP/1.1 403"},
        {"a wrong token in the cookie", "GET / HTTP/1.1\r\n" + cookie + "x\r\n" + end, "HTTP/1.1 403"},
        {"the page with its token", "GET /?token=" + kOperateToken + " HTTP/1.1\r\n" + end, "HTTP/1.1 200"},
        {"the page with the watching token", "GET /?token=" + kWatchToken + " HTTP/1.1\r\n" + end, "HTTP/1.1 200"},
        {"a picture with the cookie", "GET /background/0.png HTTP/1.1\r\n" + cookie + kOperateToken + "\r\n" + end,
         "HTTP/1.1 200"},
        {"the icon without it", "GET /favicon.ico HTTP/1.1\r\n" + end, "HTTP/1.1 403"},
        {"the manifest without it", "GET /manifest.webmanifest HTTP/1.1\r\n" + end, "HTTP/1.1 403"},
        {"a web font without it", "GET /fonts/sans.woff2 HTTP/1.1\r\n" + end, "HTTP/1.1 403"},
        {"a WebP picture with the cookie",
         "GET /background/0.webp HTTP/1.1\r\n" + cookie + kOperateToken + "\r\n" + end, "HTTP/1.1 200"},
        {"the icon with the cookie", "GET /favicon.ico HTTP/1.1\r\n" + cookie + kWatchToken + "\r\n" + end,
         "HTTP/1.1 200"},
        {"the live panel without it", upgrade + "\r\n", "HTTP/1.1 403"},
        {"the live panel with the cookie", upgrade + cookie + kWatchToken + "\r\n\r\n", "HTTP/1.1 101"},
    };
    for (const Case& c : cases) {
        std::string answer = raw(c.request);
        EXPECT_EQ(answer.substr(0, std::string(c.status).size()), c.status) << c.what << ": " << answer.substr(0, 80);
    }
    // The page opened with its token keeps it in a cookie only it sends.
    std::string page = raw("GET /?token=" + kOperateToken + " HTTP/1.1\r\n" + end);
    EXPECT_NE(page.find("Set-Cookie: " + RequestGuard::cookie_name(server_->port()) + "=" + kOperateToken +
                        "; Path=/; HttpOnly; SameSite=Strict"),
              std::string::npos)
        << page.substr(0, 400);
}

TEST_F(TokenServeTest, AWatchingPageWatchesAndOperatesNothing) {
    const std::string press = R"({"type":"press","gauge":"Radios!RadioComNav1","x":100,"y":40})";
    Page watcher(server_->port(), "127.0.0.1", "/live?token=" + kWatchToken);
    watcher.next_of("hello");
    json access = watcher.next_of("access");
    EXPECT_EQ(access["operates"], false);
    EXPECT_EQ(access["shared"], true);
    for (const std::string& message : {press, std::string(R"({"type":"fail","key":4,"on":true})"),
                                       std::string(R"({"type":"situation","name":"cruise"})")}) {
        watcher.send(message);
        EXPECT_NE(watcher.next_of("error")["message"].get<std::string>().find("watches"), std::string::npos) << message;
    }
    watcher.send(R"({"type":"watch","tokens":[1]})");
    EXPECT_TRUE(watcher.next_of("vars")["values"].contains("1"));

    Page pilot(server_->port(), "127.0.0.1", "/live",
               RequestGuard::cookie_name(server_->port()) + "=" + kOperateToken);
    pilot.next_of("hello");
    EXPECT_EQ(pilot.next_of("access")["operates"], true);
}

// Who may do what, by the token in the address or else in the cookie.
TEST(RequestGuard, TokensGrantOperatingOrWatching) {
    const std::string jar = RequestGuard::cookie_name(8080) + "=";
    struct Case {
        const char* what;
        Tokens tokens;
        std::string target, cookies;
        Access access;
    } cases[] = {
        {"no token asked", {}, "/", "", Access::Operate},
        {"no token asked, read-only", {"", "", true}, "/", "", Access::Watch},
        {"none given", {kOperateToken, kWatchToken}, "/", "", Access::None},
        {"operate in the address", {kOperateToken, kWatchToken}, "/?token=" + kOperateToken, "", Access::Operate},
        {"watch in the address", {kOperateToken, kWatchToken}, "/live?token=" + kWatchToken, "", Access::Watch},
        {"among other fields", {kOperateToken, kWatchToken}, "/?layout=radios&token=" + kWatchToken + "&x=1", "",
         Access::Watch},
        {"operate in the cookie", {kOperateToken, kWatchToken}, "/", "a=b; " + jar + kOperateToken, Access::Operate},
        {"another port's cookie", {kOperateToken, kWatchToken}, "/",
         RequestGuard::cookie_name(8081) + "=" + kOperateToken, Access::None},
        {"the address wins over the cookie", {kOperateToken, kWatchToken}, "/?token=" + kWatchToken,
         jar + kOperateToken, Access::Watch},
        {"read-only: the operating token watches", {kOperateToken, kWatchToken, true}, "/?token=" + kOperateToken, "",
         Access::None},
        {"a prefix of the token", {kOperateToken, kWatchToken}, "/?token=" + kOperateToken.substr(0, 20), "",
         Access::None},
        {"the token and more", {kOperateToken, kWatchToken}, "/?token=" + kOperateToken + "0", "", Access::None},
    };
    for (const Case& c : cases) {
        RequestGuard guard({}, c.tokens);
        guard.set_port(8080);
        EXPECT_EQ(guard.access(c.target, c.cookies), c.access) << c.what;
    }
    // The codes a page shares name the address other machines reach.
    RequestGuard shared;
    shared.set_address_for_others("192.168.1.20:8080");
    for (const char* host : {"localhost:8080", "127.0.0.1:8080", "[::1]:8080"})
        EXPECT_EQ(shared.address_for_others(host), "192.168.1.20:8080") << host;
    EXPECT_EQ(shared.address_for_others("panel.home:8080"), "panel.home:8080");
    EXPECT_NO_THROW(panel::serve::check_token(panel::serve::new_token(), "--token"));
    EXPECT_NE(panel::serve::new_token(), panel::serve::new_token());
    for (const char* bad : {"short", "sixteen-letters!", "has space in it 123", ""})
        EXPECT_THROW(panel::serve::check_token(bad, "--token"), std::invalid_argument) << bad;
}

// The CPU time a process has used so far, from /proc.
double cpu_seconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name (which may hold spaces): utime and
    // stime are the 12th and 13th of them.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A server out of file descriptors waits a moment before it accepts again
// instead of spinning on the connections it cannot take.
TEST(ServeLimits, OutOfFileDescriptorsTheServerWaitsInsteadOfSpinning) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        rlimit limit{96, 96};
        setrlimit(RLIMIT_NOFILE, &limit);
        dup2(out[1], STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execl(PANEL_HOST, PANEL_HOST, "serve", kConfig.c_str(), "--port", "0", "--modules", PANEL_GAUGE_DIR,
              "--paused", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* said = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, said), nullptr);
    unsigned port = 0;
    ASSERT_EQ(std::sscanf(line, "serving http://127.0.0.1:%u/", &port), 1) << line;

    // Clients that connect and say nothing, more than the server has descriptors for.
    net::io_context ioc;
    std::vector<tcp::socket> clients;
    for (int i = 0; i < 150; ++i) {
        clients.emplace_back(ioc);
        clients.back().connect({net::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double before = cpu_seconds(child);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double used = cpu_seconds(child) - before;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    std::fclose(said);
    EXPECT_LT(used, 0.5) << "CPU seconds in 2 s, out of descriptors";
}

}  // namespace
