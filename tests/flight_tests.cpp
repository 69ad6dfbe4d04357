// The flight instruments where a panel script cannot look: what the view
// spots' handlers return, the manifold gauge's switch on services other than
// the update, and the help its side thirds give in both states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/numbers/engine.h"
#include "framework/numbers/windows.h"
#include "host/module.h"
#include "host/panel_host.h"
#include "test_support.h"
#include "host/model/aircraft_source.h"
#include "host/systems/systems.h"

using namespace panel;
using namespace ::sim;
using test_support::module_file;

namespace {

// A services table whose window services record each call and answer with a
// number of their own, so a handler's result shows which call it passed on.
struct WindowCallLog {
    std::string kind;
    uint32_t window;
    bool operator==(const WindowCallLog&) const = default;
};
std::vector<WindowCallLog> window_log;
int32_t next_answer = 0;

int32_t GAUGE_CALL log_close(uint32_t id) {
    window_log.push_back({"close", id});
    return ++next_answer;
}
int32_t GAUGE_CALL log_open(uint32_t id) {
    window_log.push_back({"open", id});
    return ++next_answer;
}
int32_t GAUGE_CALL log_toggle(uint32_t id) {
    window_log.push_back({"toggle", id});
    return ++next_answer;
}

// The handler of the first child rectangle of a gauge.
MouseHandler first_handler(const GAUGEHDR* gauge) {
    for (const MOUSERECT* r = gauge->mouse_rects; r->type != kMouseEnd; ++r) {
        if (r->type == kMouseChild && r->handler != nullptr) return r->handler;
    }
    return nullptr;
}

const GAUGEHDR* find_gauge(const Module& module, const std::string& name) {
    for (const GAUGEHDR* g : module.gauges()) {
        if (name == g->name) return g;
    }
    return nullptr;
}

TEST(ViewSpots, EachClickClosesTwoWindowsThenOpensOneAndReturnsWhatTheOpenReturned) {
    PANELS services{};
    services.close_panel_window = log_close;
    services.open_panel_window = log_open;
    services.toggle_panel_window = log_toggle;
    auto module = Module::open(module_file("Mainpanel"), panel_catalogue());
    module->start(&services);

    struct Case {
        const char* gauge;
        std::vector<WindowCallLog> calls;
    } cases[] = {
        {"ToggleOpen", {{"close", kWindowMainPanel}, {"close", kWindowYoke}, {"open", kWindowSecondView}}},
        {"ToggleClose", {{"close", kWindowYoke2}, {"close", kWindowSecondView}, {"open", kWindowMainPanel}}},
    };
    for (const Case& c : cases) {
        const GAUGEHDR* gauge = find_gauge(*module, c.gauge);
        ASSERT_NE(gauge, nullptr) << c.gauge;
        MouseHandler handler = first_handler(gauge);
        ASSERT_NE(handler, nullptr) << c.gauge;
        for (int click = 0; click < 2; ++click) {
            window_log.clear();
            next_answer = 100 * (click + 1);
            // Position and flags are ignored; the open is the third call.
            EXPECT_EQ(handler(-7, 300, kMousePress), 100 * (click + 1) + 3) << c.gauge;
            EXPECT_EQ(window_log, c.calls) << c.gauge << " click " << click;
        }
    }
}

TEST(ManPress2, OnlyTheUpdateServiceAppliesTheSwitch) {
    PanelHost host(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
    host.load("Mainpanel");
    host.update();
    GaugeState& gauge = *host.gauge("Mainpanel!ManPress2");
    GAUGEHDR* header = host.module("Mainpanel")->gauges()[3];
    ASSERT_STREQ(header->name, "ManPress2");
    auto flags = [&] {
        std::vector<uint32_t> all;
        for (const ElementState& e : gauge.elements()) all.push_back(e.record->image_flags);
        return all;
    };
    const std::vector<uint32_t> hidden = {0x4001, 0x4083 | kImageHidden, 0x4003 | kImageHidden, 0x4003 | kImageHidden};
    EXPECT_EQ(flags(), hidden);

    host.press(gauge, 150, 150);  // switch to shown
    host.release();
    for (int32_t service : {0, 1, 2, 5, 7, -6}) {
        header->callback(header, service, 0);
        EXPECT_EQ(flags(), hidden) << "service " << service;
    }
    header->callback(header, kGaugeServiceUpdate, 0);
    EXPECT_EQ(flags(), (std::vector<uint32_t>{0x4001, 0x4083, 0x4003, 0x4003}));
}

TEST(ManPress2, TheSideThirdsKeepTheirHelpWhileHiddenAndShown) {
    PanelHost host(PANEL_GAUGE_DIR, panel::model::make_aircraft_source());
    host.load("Mainpanel");
    GaugeState& gauge = *host.gauge("Mainpanel!ManPress2");
    for (int state = 0; state < 2; ++state) {
        host.update();
        EXPECT_EQ(gauge.hover(50, 150).help_id, kHelpManifoldPressure) << state;
        EXPECT_EQ(gauge.hover(250, 150).help_id, kHelpFuelFlow) << state;
        EXPECT_EQ(gauge.hover(150, 150).help_id, 0u) << state;
        EXPECT_EQ(gauge.hover(150, 150).cursor, kCursorHand) << state;
        host.press(gauge, 150, 150);
        host.release();
    }
}

}  // namespace
