// The flight instruments as drawn: each needle's tip on the printed mark for
// its value, the attitude indicator turning and moving the way the aircraft
// does, nothing drawn of the view spots, and the picture of the whole set.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/panel_host.h"
#include "host/render/gauge_renderer.h"
#include "test_support.h"
#include "host/model/aircraft_source.h"
#include "host/systems/systems.h"

using namespace panel;
using namespace panel::render;

namespace {

struct Colour {
    int r = 0, g = 0, b = 0, a = 0;
};

Colour pixel(cairo_surface_t* image, int x, int y) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(image) + x * 4);
    int a = static_cast<int>(p >> 24);
    if (a == 0) return {};
    return {static_cast<int>(((p >> 16) & 0xFF) * 255 / a), static_cast<int>(((p >> 8) & 0xFF) * 255 / a),
            static_cast<int>((p & 0xFF) * 255 / a), a};
}

Colour bitmap_pixel(const Bitmap& b, int x, int y) {
    uint32_t rgb = b.rgb_at(x, y);
    return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF),
            255};
}

// Printed marks are white or coloured; the dial under them is near black.
bool is_mark(Colour c) { return std::max({c.r, c.g, c.b}) >= 120; }

// -- needle probes --------------------------------------------------------------

struct Probe {
    const char* gauge;
    size_t needle;                                // element number
    uint32_t face;                                // the face bitmap under it
    std::vector<std::pair<uint32_t, double>> set;  // host variables for this value
    const char* what;
};

const std::vector<Probe>& probes() {
    static const std::vector<Probe> all = {
        {"Mainpanel!Vsi", 2, 256, {{65, -2600.78}}, "vertical speed -2000"},
        {"Mainpanel!Vsi", 2, 256, {{65, 0}}, "vertical speed 0"},
        {"Mainpanel!Vsi", 2, 256, {{65, 1300.39}}, "vertical speed 1000"},
        {"Mainpanel!Vsi", 2, 256, {{65, 2600.78}}, "vertical speed 2000"},
        {"Mainpanel!Asi", 2, 272, {{61, 0}}, "airspeed 0"},
        {"Mainpanel!Asi", 2, 272, {{61, 100}}, "airspeed 100"},
        {"Mainpanel!Asi", 2, 272, {{61, 210}}, "airspeed 210"},
        {"Mainpanel!Rpm", 2, 288, {{390, 0}}, "rpm 0"},
        {"Mainpanel!Rpm", 2, 288, {{390, 2000}}, "rpm 2000"},
        {"Mainpanel!Rpm", 2, 288, {{390, 3500}}, "rpm 3500"},
        // The long hand, with the other two hands turned well away from it.
        {"Mainpanel!Altimetro", 5, 304, {{74, 5000}}, "altimeter long hand 0"},
        {"Mainpanel!Altimetro", 5, 304, {{74, 3500}}, "altimeter long hand 500"},
        {"Mainpanel!Altimetro", 5, 304, {{74, 6999}}, "altimeter long hand 999"},
        // Manifold pressure on the left half, fuel flow on the right: each
        // probed with the other needle on its own half.
        {"Attitudepanel!ManPress", 3, 320, {{391, 707.26}, {421, 80}}, "manifold pressure 10"},
        {"Attitudepanel!ManPress", 3, 320, {{391, 1768.15}, {421, 80}}, "manifold pressure 25"},
        {"Attitudepanel!ManPress", 3, 320, {{391, 2475.41}, {421, 80}}, "manifold pressure 35"},
        {"Attitudepanel!ManPress", 2, 320, {{421, 20}, {391, 1414.5}}, "fuel flow 20"},
        {"Attitudepanel!ManPress", 2, 320, {{421, 80}, {391, 1414.5}}, "fuel flow 80"},
        {"Attitudepanel!ManPress", 2, 320, {{421, 150}, {391, 1414.5}}, "fuel flow 150"},
        {"Mainpanel!ManPress2", 4, 320, {{391, 1768.15}, {421, 80}}, "main panel manifold pressure 25"},
        {"Mainpanel!ManPress2", 3, 320, {{421, 150}, {391, 1414.5}}, "main panel fuel flow 150"},
    };
    return all;
}

struct Point {
    double x = 0, y = 0;
};

// For each value, the needle's tip as drawn (the pixel of the needle farthest
// from its pivot, within a narrow cone round the direction the host turned
// it) lies within 2 pixels of the centre of the printed mark at the tip's
// distance from the pivot on the face bitmap.
TEST(FlightInstruments, EachNeedlesTipLiesOnThePrintedMarkForItsValue) {
    PanelHost host(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
    host.load("Mainpanel");
    host.load("Attitudepanel");
    host.press(*host.gauge("Mainpanel!ManPress2"), 150, 150);  // shown
    host.release();
    Renderer renderer;
    for (const Probe& p : probes()) {
        SCOPED_TRACE(p.what);
        for (auto [token, value] : p.set) host.variables().set(token, value);
        host.update(30);  // rate-limited needles settle: 6 degrees a cycle, at most 180 to go
        GaugeState& gauge = *host.gauge(p.gauge);
        const ElementState& needle = gauge.elements()[p.needle - 1];
        ASSERT_EQ(needle.record->kind, kElementNeedle);
        const Bitmap* face = gauge.resources().bitmap(p.face);
        ASSERT_NE(face, nullptr);
        Surface image = renderer.gauge_image(gauge, 1.0, {});
        const Point pivot{static_cast<double>(needle.record->position.x), static_cast<double>(needle.record->position.y)};
        const double direction = needle.placement.shown_angle * M_PI / 180;

        Point tip;
        double reach = 0;
        for (int y = 0; y < face->height; ++y) {
            for (int x = 0; x < face->width; ++x) {
                const double dx = x - pivot.x, dy = y - pivot.y, r = std::hypot(dx, dy);
                const double off = std::remainder(std::atan2(dy, dx) - direction, 2 * M_PI);
                if (r < 20 || std::fabs(off) * r > 6) continue;
                Colour drawn = pixel(image.get(), x, y), printed = bitmap_pixel(*face, x, y);
                int diff = std::abs(drawn.r - printed.r) + std::abs(drawn.g - printed.g) + std::abs(drawn.b - printed.b);
                if (diff > 90 && r > reach) {
                    reach = r;
                    tip = {static_cast<double>(x), static_cast<double>(y)};
                }
            }
        }
        ASSERT_GT(reach, 50) << "no needle drawn";

        Point mark;
        double weight = 0;
        for (int y = static_cast<int>(tip.y) - 6; y <= static_cast<int>(tip.y) + 6; ++y) {
            for (int x = static_cast<int>(tip.x) - 6; x <= static_cast<int>(tip.x) + 6; ++x) {
                const double r = std::hypot(x - pivot.x, y - pivot.y);
                if (std::fabs(r - reach) > 1.5 || std::hypot(x - tip.x, y - tip.y) > 6) continue;
                Colour c = bitmap_pixel(*face, x, y);
                if (!is_mark(c)) continue;
                const double w = std::max({c.r, c.g, c.b});
                mark.x += w * x;
                mark.y += w * y;
                weight += w;
            }
        }
        ASSERT_GT(weight, 0) << "no printed mark near the tip at (" << tip.x << "," << tip.y << ")";
        mark = {mark.x / weight, mark.y / weight};
        EXPECT_LE(std::hypot(mark.x - tip.x, mark.y - tip.y), 2.0)
            << "tip at (" << tip.x << "," << tip.y << "), mark at (" << mark.x << "," << mark.y << ")";
    }
}

// -- the attitude indicator ---------------------------------------------------------

bool is_sky(Colour c) { return c.b > 150 && c.b > c.r + 60; }
bool is_ground(Colour c) { return c.r > 80 && c.r > c.b + 30 && c.g > c.b; }

struct Attitude : ::testing::Test {
    PanelHost host{PANEL_GAUGE_DIR, panel::model::make_aircraft_source()};
    Renderer renderer;
    void SetUp() override { host.load("Attitudepanel"); }
    Surface draw(double pitch, double bank) {
        host.variables().set(78, pitch);
        host.variables().set(80, bank);
        host.update();
        return renderer.gauge_image(*host.gauge("Attitudepanel!Attitude"), 1.0, {});
    }
};

// The window's centre is (148,151); the miniature aircraft's wings lie on
// its row, the pedestal under its middle, so the probes look beside them.
TEST_F(Attitude, LevelFlightShowsSkyAboveTheWingsAndGroundBelow) {
    Surface level = draw(0, 0);
    EXPECT_TRUE(is_sky(pixel(level.get(), 148 + 40, 151 - 12)));
    EXPECT_TRUE(is_ground(pixel(level.get(), 148 + 40, 151 + 12)));
    EXPECT_TRUE(is_sky(pixel(level.get(), 148 - 40, 151 - 12)));
    EXPECT_TRUE(is_ground(pixel(level.get(), 148 - 40, 151 + 12)));
}

TEST_F(Attitude, ARightBankRaisesTheHorizonOnTheRight) {
    // Turned 30 degrees anticlockwise: 50 px right of the centre the horizon
    // lies 29 px higher, 50 px left of it 29 px lower.
    Surface right = draw(0, 30);
    EXPECT_TRUE(is_ground(pixel(right.get(), 148 + 50, 151 - 12)));
    EXPECT_TRUE(is_sky(pixel(right.get(), 148 - 50, 151 + 12)));
    Surface left = draw(0, -30);
    EXPECT_TRUE(is_sky(pixel(left.get(), 148 + 50, 151 + 12)));
    EXPECT_TRUE(is_ground(pixel(left.get(), 148 - 50, 151 - 12)));
}

TEST_F(Attitude, NoseUpMovesTheHorizonDownAndTheLimitHoldsIt) {
    // 20 degrees up: the horizon 34 px below the centre; 20 down: 34 px above.
    Surface up = draw(20, 0);
    EXPECT_TRUE(is_sky(pixel(up.get(), 148 + 40, 151 + 28)));
    EXPECT_TRUE(is_ground(pixel(up.get(), 148 + 40, 151 + 40)));
    Surface down = draw(-20, 0);
    EXPECT_TRUE(is_ground(pixel(down.get(), 148 + 40, 151 - 28)));
    EXPECT_TRUE(is_sky(pixel(down.get(), 148 + 40, 151 - 40)));
    // 60 degrees down is held at 43, drawn exactly as 43; 40 is not.
    Surface held = draw(-60, 0), limit = draw(-43, 0), inside = draw(-40, 0);
    int differ = 0;
    for (int y = 60; y < 240; ++y) {
        Colour a = pixel(held.get(), 148 + 30, y), b = pixel(limit.get(), 148 + 30, y), c = pixel(inside.get(), 148 + 30, y);
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "row " << y;
        differ += a.r != c.r || a.g != c.g || a.b != c.b;
    }
    EXPECT_GT(differ, 0);
}

// -- the view spots and the whole set -----------------------------------------------------

TEST(FlightInstruments, NothingOfTheViewSpotsIsDrawn) {
    PanelHost host(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
    host.load("Mainpanel");
    host.update();
    Renderer renderer;
    for (const char* name : {"Mainpanel!ToggleOpen", "Mainpanel!ToggleClose"}) {
        Surface image = renderer.gauge_image(*host.gauge(name), 1.0, {});
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) ASSERT_EQ(pixel(image.get(), x, y).a, 0) << name << " at " << x << "," << y;
        }
    }
}

TEST(FlightInstruments, ThePanelPictureIsDrawnFromItsScript) {
    const std::string dir = std::string(PANEL_PICTURES_DIR);
    const std::string out = dir + "/flight_instruments.png";
    std::filesystem::create_directories(dir);
    std::filesystem::remove(out);
    auto rendered = test_support::run_panelhost(std::string("render ") + PANEL_SOURCE_DIR +
                                                "/aircraft/flight_instruments.cfg -o " + out + " --script " +
                                                PANEL_SOURCE_DIR + "/aircraft/flight_instruments.panel");
    EXPECT_EQ(rendered.exit_code, 0) << rendered.output;
    // (A leak checker may add its report after the line.)
    EXPECT_EQ(rendered.output.rfind("wrote " + out + " (1282x660)\n", 0), 0u) << rendered.output;
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
