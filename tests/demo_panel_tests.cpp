// The demo aircraft's panel (build/aircraft/demo/panel.cfg and the pictures
// the build paints beside it): every gauge of every module has its place,
// every window the modules name is there with its pictures, and, drawn, the
// controls' see-through wells show the painted parts behind them: slots,
// scales, the compass housing, the fuel selector's dial, the pedestal's
// levers; the GPS shows its map in its screen; at night the legends glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "aircraft/demo/art/pedestal_layout.h"
#include "framework/numbers/windows.h"
#include "host/panel_config.h"
#include "host/panel_host.h"
#include "host/panel_setup.h"
#include "host/render/gauge_renderer.h"
#include "manifest.h"
#include "modules/compasspanel/layout.h"
#include "modules/controls/layout.h"
#include "test_support.h"
#include "host/model/aircraft_source.h"
#include "host/systems/systems.h"

using namespace panel;
using namespace panel::render;

namespace {

const std::string kConfig = std::string(PANEL_DEMO_DIR) + "/panel.cfg";

struct Colour {
    int r = 0, g = 0, b = 0, a = 0;
};

Colour pixel(cairo_surface_t* image, double x, double y) {
    cairo_surface_flush(image);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    EXPECT_TRUE(ix >= 0 && iy >= 0 && ix < cairo_image_surface_get_width(image) &&
                iy < cairo_image_surface_get_height(image))
        << "(" << x << ", " << y << ") is outside the picture";
    if (ix < 0 || iy < 0 || ix >= cairo_image_surface_get_width(image) || iy >= cairo_image_surface_get_height(image))
        return {};
    const unsigned char* data = cairo_image_surface_get_data(image);
    uint32_t p = *reinterpret_cast<const uint32_t*>(data + iy * cairo_image_surface_get_stride(image) + ix * 4);
    int a = static_cast<int>(p >> 24);
    if (a == 0) return {};
    return {static_cast<int>(((p >> 16) & 0xFF) * 255 / a), static_cast<int>(((p >> 8) & 0xFF) * 255 / a),
            static_cast<int>((p & 0xFF) * 255 / a), a};
}

std::string describe(Colour c) {
    return "rgba(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// What a probed pixel must be.
struct Looks {
    const char* what;
    std::function<bool(Colour)> is;
};
// The inside of a slot cut through the panel: nearly black, but drawn.
const Looks kSlot{"a slot's dark inside", [](Colour c) { return c.a == 255 && std::max({c.r, c.g, c.b}) < 30; }};
// A lit legend or scale mark: white.
const Looks kWhiteMark{"a white mark", [](Colour c) { return c.a == 255 && std::min({c.r, c.g, c.b}) > 150; }};
// The compass housing's black moulding: dark grey, drawn.
const Looks kMoulding{"the dark moulding",
                      [](Colour c) { return c.a == 255 && std::max({c.r, c.g, c.b}) < 70 && c.r > 8; }};
const Looks kRedKnob{"a red knob", [](Colour c) { return c.a == 255 && c.r > c.g + 50 && c.r > c.b + 50; }};
const Looks kBlueKnob{"a blue knob", [](Colour c) { return c.a == 255 && c.b > c.r + 30 && c.b > c.g + 10; }};
const Looks kIvory{"an ivory handle", [](Colour c) { return c.a == 255 && c.r > 150 && c.g > 140 && c.b > 120; }};
const Looks kSeeThrough{"see-through", [](Colour c) { return c.a == 0; }};
const Looks kDrawn{"drawn", [](Colour c) { return c.a == 255; }};
const Looks kMapWater{"the map's dark blue", [](Colour c) { return c.a == 255 && c.b > c.r + 10 && c.b < 90; }};

class DemoPanel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        config_ = std::make_unique<PanelConfig>(read_panel_config(kConfig));
        host_ = std::make_unique<PanelHost>(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
        set_up_panel(*host_, *config_);
        host_->update();
    }
    static void TearDownTestSuite() {
        host_.reset();
        config_.reset();
    }

    // The picture of one window, drawn once per suite.
    static cairo_surface_t* window(uint32_t ident, bool night = false) {
        static std::map<std::pair<uint32_t, bool>, Surface> drawn;
        auto key = std::make_pair(ident, night);
        if (!drawn.count(key)) {
            const WindowConfig* w = config_->window(ident);
            EXPECT_NE(w, nullptr) << "no window " << ident;
            if (w == nullptr) return nullptr;
            drawn[key] = renderer_.window_image(*host_, *w, 1.0, {.night = night, .selection = 0});
        }
        return drawn[key].get();
    }

    // A point of a gauge's face, in the pixels of the window that places it.
    static std::pair<double, double> at(uint32_t ident, const std::string& gauge, double fx, double fy) {
        const WindowConfig* w = config_->window(ident);
        const GaugeState* g = host_->gauge(gauge);
        EXPECT_TRUE(w != nullptr && g != nullptr) << gauge;
        for (const GaugePlacement& p : w->gauges) {
            if (p.gauge != gauge) continue;
            const double sx = static_cast<double>(p.width) / g->width();
            const double sy = p.height ? static_cast<double>(*p.height) / g->height() : sx;
            return {p.x + fx * sx, p.y + fy * sy};
        }
        ADD_FAILURE() << "window " << ident << " does not place " << gauge;
        return {0, 0};
    }

    static std::unique_ptr<PanelConfig> config_;
    static std::unique_ptr<PanelHost> host_;
    static Renderer renderer_;
};

std::unique_ptr<PanelConfig> DemoPanel::config_;
std::unique_ptr<PanelHost> DemoPanel::host_;
Renderer DemoPanel::renderer_;

TEST_F(DemoPanel, EveryGaugeOfEveryModuleHasItsPlace) {
    std::set<std::string> placed;
    for (const WindowConfig& w : config_->windows)
        for (const GaugePlacement& g : w.gauges) placed.insert(g.gauge);
    for (const manifest::ModuleRow& m : manifest::modules())
        for (const std::string& g : m.gauges) EXPECT_TRUE(placed.count(m.name + std::string("!") + g)) << m.name << "!" << g;
}

TEST_F(DemoPanel, EveryWindowIsThereWithItsPictures) {
    for (uint32_t ident : {::sim::kWindowMainPanel, ::sim::kWindowSecondView, ::sim::kWindowLowerPanel, ::sim::kWindowYoke,
                           ::sim::kWindowYoke2, ::sim::kWindowSidePanel, ::sim::kWindowGps, ::sim::kWindowPedestal,
                           ::sim::kWindowRadioStack}) {
        const WindowConfig* w = config_->window(ident);
        ASSERT_NE(w, nullptr) << "window " << ident;
        ASSERT_FALSE(w->background.empty()) << "window " << ident;
        for (const std::string& path : {w->background, night_picture_path(w->background)}) {
            Surface picture = read_png(path, "picture");
            EXPECT_EQ(cairo_image_surface_get_width(picture.get()), w->width) << path;
            EXPECT_EQ(cairo_image_surface_get_height(picture.get()), w->height) << path;
        }
    }
    // What is open at start: the main panel, its yoke and the GPS.
    for (const WindowConfig& w : config_->windows) {
        const bool open = w.ident == ::sim::kWindowMainPanel || w.ident == ::sim::kWindowYoke || w.ident == ::sim::kWindowGps;
        EXPECT_EQ(host_->window_open(w.ident), open) << "window " << w.ident;
    }
}

// Points of the gauges' faces where their picture is see-through and the
// window's painting must show the part the gauge lies over.
struct Probe {
    uint32_t window;
    const char* gauge;
    double fx, fy;
    const Looks& looks;
    const char* what;
};

TEST_F(DemoPanel, WellsShowThePaintedPartsBehindThem) {
    namespace cl = controls::layout;
    namespace cp = compasspanel::layout;
    namespace pl = demo::pedestal_levers;
    const double flap_scale_x = cl::kFlapMarkerRest.x + cl::kFlapMarkerSize.width / 2.0 - 7;
    const double flap_slot_x = (cl::kFlapHandleLeft + cl::kFlapHandleRight) / 2;
    const double cowl_x = (cp::kCowlKnobLeft + cp::kCowlKnobRight) / 2;
    const double rudder_end = cl::kRudderPointerRest.x + cl::kRudderPointerSize.width / 2.0 + 0.45 * cl::kRudderPointerScale;
    const Probe probes[] = {
        // Main panel: the gear lever's slot between the knob's two stops
        // (the lever is up, its arm above), the flap lever's slot under the
        // handle (up) and the flap scale's line, the cowl flap lever's slot
        // above its pivot (closed: the arm is below).
        {::sim::kWindowMainPanel, "Controls!GearPos", cl::kGearKnobX, 115, kSlot, "gear lever slot"},
        {::sim::kWindowMainPanel, "Controls!Flaps", flap_slot_x, 140, kSlot, "flap lever slot"},
        {::sim::kWindowMainPanel, "Controls!Flaps", flap_scale_x, 120, kWhiteMark, "flap scale"},
        {::sim::kWindowMainPanel, "Compasspanel!CowlFlap", cowl_x, 75, kSlot, "cowl flap slot"},
        // The compass body is see-through: the housing is painted, above the
        // glareshield where the window is otherwise see-through.
        {::sim::kWindowMainPanel, "Controls!Wiskey", 8, 30, kMoulding, "compass housing"},
        {::sim::kWindowMainPanel, "Controls!Wiskey", 59, 20, kWhiteMark, "compass correction card"},
        // Lower panel: the elevator wheel's opening beside the rim, the
        // rudder trim scale's end mark under its strip.
        {::sim::kWindowLowerPanel, "Controls!TrimVmove", 5, 465, kSlot, "elevator trim wheel opening"},
        {::sim::kWindowLowerPanel, "Controls!RudderTrim", rudder_end, 4, kWhiteMark, "rudder trim scale"},
        // Pedestal: the painted levers under the drag areas, the flap handle.
        {::sim::kWindowPedestal, "Pedestal!Mescla", pl::kSlotX, pl::knob_y(pl::kMixtureSet), kRedKnob, "mixture knob"},
        {::sim::kWindowPedestal, "Pedestal!Paso", pl::kSlotX, pl::knob_y(pl::kPropellerSet), kBlueKnob, "propeller knob"},
        {::sim::kWindowPedestal, "Pedestal!Acelerador", pl::kSlotX, pl::kSlotBottom - 8, kSlot, "throttle slot"},
        {::sim::kWindowPedestal, "Pedestal!Flaps", flap_slot_x, cl::kFlapHandleTop[0] + cl::kFlapHandleHeight / 2.0,
         kIvory, "pedestal flap handle"},
        {::sim::kWindowPedestal, "Pedestal!GearPos", cl::kGearKnobX, 150, kSlot, "pedestal gear slot"},
    };
    for (const Probe& p : probes) {
        const auto [x, y] = at(p.window, p.gauge, p.fx, p.fy);
        const Colour c = pixel(window(p.window), x, y);
        EXPECT_TRUE(p.looks.is(c)) << p.what << " at window " << p.window << " (" << x << ", " << y << "): expected "
                                   << p.looks.what << ", got " << describe(c);
    }
}

TEST_F(DemoPanel, TheFuelSelectorDialMarksEachPositionWhereTheHandlePoints) {
    namespace cl = controls::layout;
    // Beyond the handle's point, towards each spot, the dial's white (or
    // red, for OFF) arrow.
    const MOUSE_BOX spots[] = {cl::kFuelSpotLeft, cl::kFuelSpotRight, cl::kFuelSpotDown};
    for (const MOUSE_BOX& s : spots) {
        const double tx = s.x + s.width / 2.0 - cl::kFuelHubX, ty = s.y + s.height / 2.0 - cl::kFuelHubY;
        const double d = std::hypot(tx, ty), reach = cl::kFuelHandleReach + 5;
        const auto [x, y] = at(::sim::kWindowSidePanel, "Controls!FuelSelector", cl::kFuelHubX + tx / d * reach,
                               cl::kFuelHubY + ty / d * reach);
        const Colour c = pixel(window(::sim::kWindowSidePanel), x, y);
        EXPECT_TRUE(c.a == 255 && c.r > 180) << "arrow towards (" << s.x << ", " << s.y << "): " << describe(c);
    }
}

TEST_F(DemoPanel, TheYokeLiesOverThePanelAndHidesOnlyWhatItCovers) {
    cairo_surface_t* yoke = window(::sim::kWindowYoke);
    const auto [hx, hy] = at(::sim::kWindowYoke, "Controls!ToggleYoke", 10, 10);
    EXPECT_TRUE(kDrawn.is(pixel(yoke, hx, hy))) << "the yoke's hub";
    EXPECT_TRUE(kSeeThrough.is(pixel(yoke, 2, 2))) << "the window's corner";
    // The column leaves the panel at the bushing painted there: the yoke's
    // picture is drawn where the main panel's yoke spot lies.
    const WindowConfig* main = config_->window(::sim::kWindowMainPanel);
    const WindowConfig* w = config_->window(::sim::kWindowYoke);
    const auto [bx, by] = at(::sim::kWindowMainPanel, "Controls!ToggleYoke", 10, 10);
    EXPECT_TRUE(kDrawn.is(pixel(yoke, bx + main->x - w->x, by + main->y - w->y))) << "the column at its bushing";
}

TEST_F(DemoPanel, TheGpsShowsItsMapInItsScreen) {
    const WindowConfig* w = config_->window(::sim::kWindowGps);
    ASSERT_NE(w, nullptr);
    cairo_surface_t* gps = window(::sim::kWindowGps);
    // The aircraft at the middle of the screen, dark water round it, and the
    // bezel's paint outside the screen.
    EXPECT_TRUE(kWhiteMark.is(pixel(gps, w->width / 2.0, w->height / 2.0))) << "the aircraft";
    const Colour water = pixel(gps, w->width / 2.0 - 60, w->height / 2.0 + 80);
    EXPECT_TRUE(kMapWater.is(water)) << describe(water);
    const Colour bezel = pixel(gps, 30, 8);
    EXPECT_FALSE(kMapWater.is(bezel)) << describe(bezel);
}

TEST_F(DemoPanel, AtNightThePanelIsDimAndItsLegendsGlow) {
    namespace cl = controls::layout;
    const double flap_scale_x = cl::kFlapMarkerRest.x + cl::kFlapMarkerSize.width / 2.0 - 7;
    const auto [lx, ly] = at(::sim::kWindowMainPanel, "Controls!Flaps", flap_scale_x, 120);
    const Colour legend = pixel(window(::sim::kWindowMainPanel, true), lx, ly);
    EXPECT_TRUE(legend.r > 150 && legend.r > legend.b + 40) << "a lit scale mark: warm white, " << describe(legend);
    // The panel's paint between the switches, dim.
    const auto [px, py] = at(::sim::kWindowMainPanel, "Switchpanel!SWland", -3, 50);
    const Colour paint = pixel(window(::sim::kWindowMainPanel, true), px, py);
    const Colour day = pixel(window(::sim::kWindowMainPanel, false), px, py);
    EXPECT_TRUE(paint.a == 255 && paint.r < day.r / 2 + 10) << "night " << describe(paint) << ", day " << describe(day);
    // See-through stays see-through: the windscreen over the glareshield.
    EXPECT_TRUE(kSeeThrough.is(pixel(window(::sim::kWindowMainPanel, true), 4, 4)));
}

}  // namespace
