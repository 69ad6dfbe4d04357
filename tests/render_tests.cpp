// The renderer: pixels at known places of gauges drawn from the core's state.
#include <gtest/gtest.h>

#include <cmath>

#include "host/panel_setup.h"
#include "host/render/gauge_renderer.h"
#include "host/systems/systems.h"
#include "framework/numbers/autopilot.h"
#include "framework/numbers/radios.h"
#include "framework/numbers/simulator.h"

using namespace panel;
using namespace ::sim;
using namespace panel::render;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixel(cairo_surface_t* image, int x, int y) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(image) + x * 4);
    int a = p >> 24;
    if (a == 0) return {0, 0, 0};
    // Undo cairo's premultiplied alpha.
    return {static_cast<int>(((p >> 16) & 0xFF) * 255 / a), static_cast<int>(((p >> 8) & 0xFF) * 255 / a),
            static_cast<int>((p & 0xFF) * 255 / a)};
}

bool is_red(Rgb c) { return c.r > 180 && c.g < 90 && c.b < 90; }
bool is_blue(Rgb c) { return c.b > 180 && c.r < 90 && c.g < 90; }
bool is_green(Rgb c) { return c.g > 180 && c.r < 90 && c.b < 90; }
bool is_grey(Rgb c) { return std::abs(c.r - 128) < 12 && std::abs(c.g - 128) < 12 && std::abs(c.b - 128) < 12; }
bool is_yellow(Rgb c) { return c.r > 200 && c.g > 200 && c.b < 60; }
bool is_magenta(Rgb c) { return c.r > 200 && c.b > 200 && c.g < 60; }
bool is_white(Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }

struct RenderGauges : ::testing::Test {
    PanelHost host{PANEL_GAUGE_DIR, make_panel_systems()};
    Renderer renderer;
    void SetUp() override { host.load("RenderGauges"); }
    // Needles turn at most their rate limit a cycle: 30 cycles of 6 degrees
    // take any needle the shorter way round to where its value puts it.
    Surface draw(const std::string& gauge, double value) {
        host.variables().set(kVarCom1Frequency, value);
        host.update(30);
        return renderer.gauge_image(*host.gauge("RenderGauges!" + gauge), 1.0, {});
    }
};

// How far from the pivot (100,100) the red needle reaches along a direction
// (degrees clockwise from pointing right); 0 when it is not there at all.
double needle_reach(cairo_surface_t* image, double degrees) {
    double a = degrees * M_PI / 180.0, reach = 0;
    for (double r = 20; r < 80; r += 0.5) {
        int x = static_cast<int>(std::lround(100 + r * std::cos(a))), y = static_cast<int>(std::lround(100 + r * std::sin(a)));
        if (is_red(pixel(image, x, y))) reach = r;
        else if (r < 40) return 0;  // the needle's body must lie along the direction
    }
    return reach;
}

TEST_F(RenderGauges, NeedleTipsLandOnTheCalibrationPoints) {
    struct Case {
        const char* gauge;
        double value;
        double direction;  // degrees clockwise from pointing right
    } cases[] = {
        {"Ascending", 0, 0},    {"Ascending", 50, 90},   {"Ascending", 100, 180},
        {"Ascending", 25, 45},  {"Ascending", -20, 0},   {"Ascending", 150, 180},  // beyond the ends: stops
        {"Descending", 100, 0}, {"Descending", 50, 90},  {"Descending", 0, 180},  {"Descending", 75, 45},
        {"Clock", 0, 270},      {"Clock", 60, 0},        {"Clock", 30, 315},       {"Clock", 180, 180},
        {"Clock", 210, 224.5},  // between left and just left of up: the hand keeps turning clockwise
        {"Degrees", 0, 270},    {"Degrees", 90, 0},      {"Degrees", -90, 180},
    };
    for (const Case& c : cases) {
        Surface image = draw(c.gauge, c.value);
        EXPECT_NEAR(needle_reach(image.get(), c.direction), 56, 2) << c.gauge << " at " << c.value;
        EXPECT_EQ(needle_reach(image.get(), c.direction + 90), 0) << c.gauge << " at " << c.value;
    }
}

// Each failure action as drawn: 2 leaves the element out, 1 empties a text
// (and so its background), 3 leaves an icon's picture out.
TEST_F(RenderGauges, FailuresLeaveOutWhatTheyList) {
    struct Case {
        uint32_t key;
        bool square, text, icon;
    } cases[] = {{0, true, true, true}, {5, false, true, true}, {6, true, false, true}, {7, true, true, false}};
    for (const Case& c : cases) {
        for (uint32_t key : {5u, 6u, 7u}) host.repair(key);
        if (c.key != 0) host.fail(c.key);
        Surface image = draw("Failing", 0);
        EXPECT_EQ(is_yellow(pixel(image.get(), 25, 25)), c.square) << "failure " << c.key;
        EXPECT_EQ(is_blue(pixel(image.get(), 22, 102)), c.text) << "failure " << c.key;
        EXPECT_EQ(is_magenta(pixel(image.get(), 155, 155)), c.icon) << "failure " << c.key;
    }
}

// A value the drawing cannot place draws nothing; the rest of the gauge is drawn.
TEST_F(RenderGauges, ValuesThatCannotBePlacedDrawNothing) {
    for (double value : {1e300, -1e300}) {
        Surface image = draw("Moving", value);
        EXPECT_TRUE(host.gauge("RenderGauges!Moving")->elements()[1].drawn) << "held within its bounds";
        image = draw("Sprite", value);
        EXPECT_FALSE(host.gauge("RenderGauges!Sprite")->elements()[1].drawn) << value;
        EXPECT_TRUE(is_grey(pixel(image.get(), 5, 5)));
        image = draw("Degrees", value);
        EXPECT_TRUE(host.gauge("RenderGauges!Degrees")->elements()[1].drawn) << "any finite angle turns";
    }
}

// Pictures beyond the limits are refused with the limit named, before any
// memory is set aside for them.
TEST_F(RenderGauges, PicturesBeyondTheLimitsAreRefused) {
    host.update();
    GaugeState& gauge = *host.gauge("RenderGauges!Moving");
    EXPECT_THROW(renderer.gauge_image(gauge, 17, {}), PictureError);
    EXPECT_THROW(renderer.gauge_image(gauge, 0, {}), PictureError);
    PanelConfig config = parse_panel_config("[Window00]\nsize=8192,8192\nposition=8000,8000\n", "p.cfg");
    try {
        renderer.panel_image(host, config, 1.0, {});
        ADD_FAILURE() << "a 16192x16192 picture was made";
    } catch (const PictureError& e) {
        EXPECT_EQ(std::string(e.what()), "a picture of 16192x16192 pixels is beyond the limit of 67108864 pixels in all");
    }
    try {
        renderer.window_image(host, config.windows[0], 2.5, {});
        ADD_FAILURE() << "a 20480x20480 picture was made";
    } catch (const PictureError& e) {
        EXPECT_EQ(std::string(e.what()), "a picture of 20480x20480 pixels is beyond the limit of 16384 pixels a side");
    }
}

TEST_F(RenderGauges, SpriteShowsThroughItsCompanionOnly) {
    Surface centred = draw("Sprite", 0);
    EXPECT_TRUE(is_blue(pixel(centred.get(), 100, 100)));
    EXPECT_TRUE(is_green(pixel(centred.get(), 100, 140)));   // inside the near-black disc
    EXPECT_TRUE(is_white(pixel(centred.get(), 100, 170)));   // the companion's ring lies over the sprite
    EXPECT_TRUE(is_grey(pixel(centred.get(), 5, 5)));        // pure black: neither sprite nor companion
    Surface shifted = draw("Sprite", 30);
    EXPECT_TRUE(is_green(pixel(shifted.get(), 100, 100)));
    EXPECT_TRUE(is_blue(pixel(shifted.get(), 130, 100)));
}

TEST_F(RenderGauges, MovingImageTravelsFromEndToEnd) {
    struct Case {
        double value;
        bool top_red, bottom_red;
    } cases[] = {{0, true, true}, {-40, true, true}, {50, true, false}, {100, false, false}, {250, false, false}};
    for (const Case& c : cases) {
        Surface image = draw("Moving", c.value);
        // The window is (80,75) 40x50 with a 4 px white frame.
        EXPECT_EQ(is_red(pixel(image.get(), 100, 82)), c.top_red) << c.value;
        EXPECT_EQ(is_red(pixel(image.get(), 100, 117)), c.bottom_red) << c.value;
        EXPECT_TRUE(is_red(pixel(image.get(), 100, 82)) || is_blue(pixel(image.get(), 100, 82))) << c.value;
        EXPECT_TRUE(is_white(pixel(image.get(), 81, 100))) << c.value;
        EXPECT_TRUE(is_grey(pixel(image.get(), 100, 60))) << "the strip shows outside its window at " << c.value;
    }
}

TEST_F(RenderGauges, AHiddenElementIsNotDrawnButItsChildrenAre) {
    Surface image = draw("Hidden", 0);
    EXPECT_TRUE(is_grey(pixel(image.get(), 25, 25)));
    Rgb child = pixel(image.get(), 35, 35);
    EXPECT_TRUE(child.r > 230 && child.g < 30 && child.b > 230);
}

// In every update, scripts' and renders' too: the value is the value, the
// drawing follows at most the rate limit a cycle.
TEST_F(RenderGauges, NeedlesMoveAtMostTheirRateLimitPerUpdate) {
    host.variables().set(kVarCom1Frequency, 100);
    host.update();
    const Placement& p = host.gauge("RenderGauges!Ascending")->elements()[1].placement;
    EXPECT_DOUBLE_EQ(p.shown_angle, 180);  // the first update shows the value at once
    host.variables().set(kVarCom1Frequency, 50);
    host.update();
    EXPECT_DOUBLE_EQ(p.angle, 90);
    EXPECT_DOUBLE_EQ(host.gauge("RenderGauges!Ascending")->elements()[1].value, 50);
    EXPECT_DOUBLE_EQ(p.shown_angle, 174);
    host.update(14);
    EXPECT_DOUBLE_EQ(p.shown_angle, 90);
    host.update();
    EXPECT_DOUBLE_EQ(p.shown_angle, 90);
}

// The radio configuration of the demo aircraft.
struct RadioPanel : ::testing::Test {
    PanelHost host{PANEL_GAUGE_DIR, make_panel_systems()};
    PanelConfig config = read_panel_config(std::string(PANEL_SOURCE_DIR) + "/aircraft/radios.cfg");
    Renderer renderer;
    void SetUp() override { set_up_panel(host, config); }

    // Pixels of a colour inside the COM window of the first radio.
    int count_in_com_window(cairo_surface_t* image, bool (*match)(Rgb)) {
        const GaugePlacement& radio = config.windows[0].gauges[0];
        double scale = radio.width / 600.0;
        int count = 0;
        for (int y = 40; y < 100; ++y) {
            for (int x = 88; x < 320; ++x) {
                count += match(pixel(image, static_cast<int>(radio.x + x * scale), static_cast<int>(radio.y + y * scale)));
            }
        }
        return count;
    }
};

bool is_amber(Rgb c) { return c.r > 200 && c.g > 160 && c.g < 240 && c.b < 110; }

TEST_F(RadioPanel, FrequenciesShowInTheWindowsWhileTheRadioIsOn) {
    host.update();
    Surface off = renderer.window_image(host, config.windows[0], 1.0, {});
    EXPECT_EQ(count_in_com_window(off.get(), is_amber), 0);

    host.press(*host.gauge("Radios!RadioComNav1"), 95, 195);
    host.update();
    Surface on = renderer.window_image(host, config.windows[0], 1.0, {});
    EXPECT_GT(count_in_com_window(on.get(), is_amber), 500);
}

TEST_F(RadioPanel, TheSelectionHighlightsItsCharacters) {
    host.press(*host.gauge("Radios!RadioComNav1"), 95, 195);
    host.update();
    host.select(4);  // COM characters 0 to 2
    Surface image = renderer.window_image(host, config.windows[0], 1.0, {.night = false, .selection = host.selection()});
    EXPECT_GT(count_in_com_window(image.get(), is_white), 200);
    EXPECT_GT(count_in_com_window(image.get(), is_amber), 200);
}

TEST_F(RadioPanel, AtNightThePanelDarkensAndTheTextsStayLit) {
    host.press(*host.gauge("Radios!RadioComNav1"), 95, 195);
    host.update();
    Surface day = renderer.window_image(host, config.windows[0], 1.0, {});
    Surface night = renderer.window_image(host, config.windows[0], 1.0, {.night = true, .selection = 0});
    // A point of the face beside the windows.
    Rgb face_day = pixel(day.get(), 10 + 300, 10 + 200), face_night = pixel(night.get(), 10 + 300, 10 + 200);
    EXPECT_LT(face_night.r + face_night.g + face_night.b, (face_day.r + face_day.g + face_day.b) / 2);
    EXPECT_GT(count_in_com_window(night.get(), is_amber), 500);
}

TEST_F(RadioPanel, GaugesScaleToTheirPlacement) {
    host.update();
    Surface half = renderer.gauge_image(*host.gauge("Radios!RadioComNav1"), 0.5, {});
    EXPECT_EQ(cairo_image_surface_get_width(half.get()), 300);
    EXPECT_EQ(cairo_image_surface_get_height(half.get()), 120);
    Surface window = renderer.window_image(host, config.windows[0], 2.0, {});
    EXPECT_EQ(cairo_image_surface_get_width(window.get()), config.windows[0].width * 2);
}

// The GPS map steps its range out until the airport is on it.
TEST(MovingMap, KeepsTheAirportInRange) {
    const std::vector<MapPlace> airport{{MapPlace::Kind::Airport, "HOME", 50.0, 8.0}};
    struct Case {
        double miles_north;
        double range;
    } cases[] = {{0, 5}, {3.9, 5}, {4.1, 10}, {15, 20}, {31, 40}, {33, 80}, {500, 80}};
    for (const Case& c : cases) {
        MapAircraft aircraft{50.0 - c.miles_north / 60.0, 8.0, 0, 0};
        EXPECT_EQ(automatic_map_range(aircraft, airport), c.range) << c.miles_north << " NM south of the airport";
    }
    EXPECT_EQ(automatic_map_range({50.0, 8.0, 0, 0}, {}), 80) << "no airport";
}

}  // namespace
