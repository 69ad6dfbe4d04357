// The controls, compass and pedestal modules through the host, beyond what
// the panel scripts show: where pointers and the compass card end up, the
// failures the elements list, the key's repeat while held, and the
// handlers' results and state when the host calls them directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/numbers/controls.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/navigation.h"
#include "framework/numbers/windows.h"
#include "host/module.h"
#include "host/panel_host.h"
#include "modules/shared/whiskey_compass/whiskey_compass.h"
#include "tests/test_support.h"
#include "host/systems/systems.h"

using namespace panel;
using namespace ::sim;
using test_support::module_file;

namespace {

// ---------------------------------------------------------------------------
// Placement

// The trim pointers and the flap marker sit where the painted scales and
// the slot expect them: rest positions, travels and both ends.
TEST(Controls, PointersSitOnTheirScales) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Controls");
    struct Case {
        const char* gauge;
        uint32_t token;
        double value;
        double x, y;  // the pointer's top-left corner in the gauge
    } cases[] = {
        {"Controls!ElevadorTrim", kVarElevatorTrim, 0, 0, 44},
        {"Controls!ElevadorTrim", kVarElevatorTrim, -0.2, 0, 24},
        {"Controls!ElevadorTrim", kVarElevatorTrim, -0.44, 0, 0},   // top of the slot
        {"Controls!ElevadorTrim", kVarElevatorTrim, 0.44, 0, 88},   // its 5-pixel pointer ends at the bottom
        {"Controls!RudderTrim", kVarRudderTrim, 0.1, 44, 1},
        {"Controls!RudderTrim", kVarRudderTrim, 0.45, 72, 1},       // right end of the 77-pixel scale
        {"Controls!RudderTrim", kVarRudderTrim, -0.45, 0, 1},
        {"Controls!Flaps", kVarFlapsExtension, 0, 24, 29},
        {"Controls!Flaps", kVarFlapsExtension, 16383, 24, 176.447},  // flaps fully out
    };
    for (const Case& c : cases) {
        host.variables().set(c.token, c.value);
        host.update();
        const ElementState& pointer = host.gauge(c.gauge)->elements()[1];
        EXPECT_NEAR(pointer.record->position.x + pointer.placement.dx, c.x, 1e-9) << c.gauge << " at " << c.value;
        EXPECT_NEAR(pointer.record->position.y + pointer.placement.dy, c.y, 1e-9) << c.gauge << " at " << c.value;
    }
}

// Whatever the heading, the heading drawn on the card strip at that point
// lies under the lubber line, on both forms of the compass.
TEST(Compass, TheHeadingShownSitsUnderTheLubberLine) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Controls");
    host.load("Compasspanel");
    for (const double heading : {0.0, 30.0, 90.0, 180.0, 270.0, 333.0, 360.0}) {
        host.variables().set(kVarCompassHeading, heading);
        host.update();
        for (const char* gauge : {"Controls!Wiskey", "Compasspanel!Wiskeybmp"}) {
            const ElementState& card = host.gauge(gauge)->elements()[1];
            const double under_lubber = card.placement.dx + whiskey_compass::kLubberCentre;
            EXPECT_NEAR(under_lubber, whiskey_compass::strip_x(heading), 1e-9) << gauge << " at " << heading;
            EXPECT_EQ(card.placement.dy, 0) << gauge;
        }
    }
}

// ---------------------------------------------------------------------------
// Failures: each element listing a key takes the host's action while it is failed.

TEST(Failures, ActOnTheElementsThatListThem) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Controls");
    host.load("Compasspanel");
    struct Case {
        const char* gauge;
        size_t element;
        uint32_t key;
        FailureAction action;
    } cases[] = {
        {"Controls!GearLightUp", 2, kFailElectrical, FailureAction::Darken},
        {"Controls!GearLightDown", 2, kFailElectrical, FailureAction::Darken},
        {"Controls!start", 2, kFailEngine, FailureAction::Freeze},
        {"Controls!Wiskey", 2, kFailMagneticCompass, FailureAction::Zero},
        {"Compasspanel!Wiskeybmp", 2, kFailMagneticCompass, FailureAction::Zero},
        {"Compasspanel!Adf", 3, kFailElectrical, FailureAction::Hide},
        {"Compasspanel!Adf", 3, kFailAvionics, FailureAction::Hide},
        {"Compasspanel!Adf", 3, kFailAdf, FailureAction::Hide},
    };
    for (const Case& c : cases) {
        host.fail(c.key);
        host.update();
        const GaugeState& g = *host.gauge(c.gauge);
        for (const ElementState& e : g.elements()) {
            const FailureAction expected = e.number == c.element ? c.action : FailureAction::None;
            EXPECT_EQ(e.failure, expected) << c.gauge << " element " << e.number << ", key " << c.key;
        }
        host.repair(c.key);
    }
    // Other keys leave them alone: the ADF needle does not list the compass.
    host.fail(kFailMagneticCompass);
    host.update();
    EXPECT_EQ(host.gauge("Compasspanel!Adf")->elements()[2].failure, FailureAction::None);
    EXPECT_EQ(host.gauge("Controls!GearLightUp")->elements()[1].failure, FailureAction::None);
}

// ---------------------------------------------------------------------------
// The key's right half repeats while held, so holding it at START keeps
// the starter engaged; its left half turns the key back once per click.

TEST(StartKey, TheRightHalfRepeatsWhileHeldTheLeftHalfDoesNot) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Controls");
    GaugeState& key = *host.gauge("Controls!start");
    host.variables().set(kVarMagnetoSwitch, 3);
    host.press(key, 60, 30);
    for (int i = 0; i < 17; ++i) host.hold_tick();
    host.update();
    EXPECT_EQ(host.take_events(), (std::vector<SentEvent>(4, {kEventMagnetoRight, 0})));
    EXPECT_EQ(key.elements()[1].value, 4);  // START, held there
    host.release();

    host.press(key, 10, 30);
    for (int i = 0; i < 17; ++i) host.hold_tick();
    host.update();
    EXPECT_EQ(host.take_events(), (std::vector<SentEvent>{{kEventMagnetoLeft, 0}}));
    EXPECT_EQ(key.elements()[1].value, 3);  // BOTH
}

// ---------------------------------------------------------------------------
// Handlers called by a services table of the test's own.

struct Recorder {
    std::vector<uint32_t> windows;
    std::vector<SentEvent> events;
};
Recorder recorded;

int32_t GAUGE_CALL record_toggle(uint32_t window) {
    recorded.windows.push_back(window);
    return static_cast<int32_t>(1000 + window);  // a result of its own for each window
}
void GAUGE_CALL record_event(uint32_t event, uint32_t parameter) { recorded.events.push_back({event, parameter}); }

GAUGEHDR* find_gauge(const Module& module, const std::string& name) {
    for (GAUGEHDR* g : module.gauges()) {
        if (name == g->name) return g;
    }
    return nullptr;
}

// The first child rectangle's handler.
MouseHandler handler_of(const Module& module, const std::string& gauge) {
    GAUGEHDR* g = find_gauge(module, gauge);
    if (g == nullptr || g->mouse_rects == nullptr) return nullptr;
    for (const MOUSERECT* r = g->mouse_rects; r->type != kMouseEnd; ++r) {
        if (r->type == kMouseChild) return r->handler;
    }
    return nullptr;
}

TEST(WindowToggles, EachTogglesItsWindowAndReturnsTheServicesResult) {
    PANELS services{};
    services.toggle_panel_window = record_toggle;
    auto module = Module::open(module_file("Controls"), panel_catalogue());
    module->start(&services);
    struct Case {
        const char* gauge;
        uint32_t window;
    } cases[] = {
        {"ToggleYoke", kWindowYoke},     {"ToggleYoke2", kWindowYoke2},     {"ToggleF", kWindowSidePanel},
        {"ToggleGPS", kWindowGps},       {"ToggleDown", kWindowLowerPanel}, {"ToggleDownClose", kWindowLowerPanel},
    };
    for (const Case& c : cases) {
        recorded = {};
        MouseHandler toggle = handler_of(*module, c.gauge);
        ASSERT_NE(toggle, nullptr) << c.gauge;
        // Neither the pointer nor the flags matter.
        EXPECT_EQ(toggle(3, 4, kMousePress), static_cast<int32_t>(1000 + c.window)) << c.gauge;
        EXPECT_EQ(toggle(-7, 900, 0), static_cast<int32_t>(1000 + c.window)) << c.gauge;
        EXPECT_EQ(recorded.windows, (std::vector<uint32_t>{c.window, c.window})) << c.gauge;
    }
}

// A lever's movement before any press compares with the anchor's initial
// 0, and each lever keeps its own anchor.
TEST(PedestalLevers, EachLeverKeepsItsOwnAnchorFromZero) {
    PANELS services{};
    services.trigger_key_event = record_event;
    auto module = Module::open(module_file("Pedestal"), panel_catalogue());
    module->start(&services);
    MouseHandler throttle = handler_of(*module, "Acelerador");
    MouseHandler mixture = handler_of(*module, "Mescla");
    ASSERT_NE(throttle, nullptr);
    ASSERT_NE(mixture, nullptr);
    const std::vector<SentEvent> throttle_up(4, {kEventThrottleInc, 0}), throttle_down(4, {kEventThrottleDec, 0});

    recorded = {};
    throttle(0, 0, kMouseMove);  // at the initial anchor: down
    EXPECT_EQ(recorded.events, throttle_down);
    recorded = {};
    throttle(0, -1, kMouseMove);  // above it, as a signed number: up
    EXPECT_EQ(recorded.events, throttle_up);

    throttle(0, 100, kMousePress);
    mixture(0, 10, kMousePress);
    mixture(0, 5, kMouseMove);
    recorded = {};
    throttle(0, 50, kMouseMove);  // against the throttle's own 100, not the mixture's 5
    EXPECT_EQ(recorded.events, throttle_up);
}

// ---------------------------------------------------------------------------
// The demo aircraft's controls, drawn at a telling state.

TEST(ControlsPanel, TheDemoConfigurationRendersAfterItsScript) {
    const std::string dir = std::string(PANEL_PICTURES_DIR);
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/controls.png";
    std::filesystem::remove(out);
    auto rendered = test_support::run_panelhost(std::string("render ") + PANEL_SOURCE_DIR + "/aircraft/controls.cfg -o " +
                                                out + " --script " + PANEL_SOURCE_DIR + "/aircraft/controls.panel");
    EXPECT_EQ(rendered.exit_code, 0) << rendered.output;
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
