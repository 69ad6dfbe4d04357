// The switch panel through the host, where a panel script cannot look: how
// far the lever knobs travel, where the needles point, and which failures
// take which needles away; and a picture of the lower panel.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "framework/numbers/clock.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "host/panel_host.h"
#include "tests/test_support.h"
#include "host/systems/systems.h"

using namespace panel;
using namespace ::sim;

namespace {

// The knob of each lever pushed all the way in stands where its pictures
// were drawn for: the throttle 50 pixels up, the propeller 8 left and 35 up,
// the mixture 15 left and 37 up; pulled out it rests on its place.
TEST(Switchpanel, LeverKnobsTravelAlongTheirShafts) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Switchpanel");
    struct Case {
        const char* gauge;
        uint32_t token;
        double dx;
        double dy;
    } cases[] = {{"Switchpanel!Acelerador", kVarThrottleLever, 0, -50},
                 {"Switchpanel!Paso", kVarPropellerLever, -8, -35},
                 {"Switchpanel!Mescla", kVarMixtureLever, -15, -37}};
    for (const Case& c : cases) {
        host.variables().set(c.token, 16383);
        host.update();
        const Placement& in = host.gauge(c.gauge)->elements()[1].placement;
        EXPECT_NEAR(in.dx, c.dx, 0.01) << c.gauge;
        EXPECT_NEAR(in.dy, c.dy, 0.01) << c.gauge;
        host.variables().set(c.token, 0);
        host.update();
        const Placement& out = host.gauge(c.gauge)->elements()[1].placement;
        EXPECT_EQ(out.dx, 0) << c.gauge;
        EXPECT_EQ(out.dy, 0) << c.gauge;
    }
}

// Each needle points at the face pixel its dial prints the value at: the
// direction from its pivot, clockwise from 3 o'clock, as the host turns it.
TEST(Switchpanel, NeedlesPointAtTheirScaleMarks) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Switchpanel");
    const auto towards = [](PIXPOINT pivot, double x, double y) {
        double a = std::atan2(y - pivot.y, x - pivot.x) * 180.0 / M_PI;
        return a < 0 ? a + 360 : a;
    };
    const PIXPOINT fuel_right{299, 125}, fuel_left{103, 125}, ammeter{151, 209}, suction{147, 128},
        clock{151, 151};
    struct Case {
        const char* gauge;
        size_t element;
        uint32_t token;
        double value;
        double angle;
    } cases[] = {
        // Fuel beyond full stops at the 45 point, below empty at the 0 point.
        {"Switchpanel!fuel", 2, kVarFuelRightTank, 50, towards(fuel_right, 387, 40)},
        {"Switchpanel!fuel", 3, kVarFuelLeftTank, -2, towards(fuel_left, 20, 40)},
        // 25 gallons: half way round from the 20 point to the 30 point.
        {"Switchpanel!fuel", 3, kVarFuelLeftTank, 25, (towards(fuel_left, 103, 40) + towards(fuel_left, 141, 40)) / 2},
        // 8640 pounds per square foot is 60 psi.
        {"Switchpanel!oil", 2, kVarOilPressure, 8640, towards(fuel_right, 300, 28)},
        // No current: straight up.
        {"Switchpanel!Amps", 2, kVarAmmeter, 0, towards(ammeter, 150, 72)},
        {"Switchpanel!Amps", 2, kVarAmmeter, kAmmeterFullCount, towards(ammeter, 244, 110)},
        {"Switchpanel!Succion", 2, kVarSuction, 1.2, towards(suction, 67, 132)},
        {"Switchpanel!Succion", 2, kVarSuction, 9.5, towards(suction, 226, 133)},
        // The hands' 0 points, and hours beyond 11 at the 11 point.
        {"Switchpanel!Clock", 2, kVarClockHours, 0, towards(clock, 157, 35)},
        {"Switchpanel!Clock", 2, kVarClockHours, 15, towards(clock, 101, 51)},
        {"Switchpanel!Clock", 3, kVarClockMinutes, 59, towards(clock, 145, 37)},
    };
    for (const Case& c : cases) {
        host.variables().set(c.token, c.value);
        host.update();
        const double angle = host.gauge(c.gauge)->elements()[c.element - 1].placement.angle;
        EXPECT_NEAR(std::remainder(angle - c.angle, 360.0), 0, 1e-6)
            << c.gauge << " element " << c.element << " at " << c.value;
    }
}

// Each failure acts on the needles that list it: the electrics take every
// needle of the fuel, oil and suction gauges away, the engine the oil and
// suction needles, a failed fuel indication drops both fuel needles to
// empty; the ammeter, the clock and the faces list none.
TEST(Switchpanel, FailuresActOnTheNeedlesThatListThem) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Switchpanel");
    using enum FailureAction;
    struct Case {
        uint32_t key;
        FailureAction fuel, oil, suction;
    } cases[] = {{kFailElectrical, Hide, Hide, Hide}, {kFailEngine, None, Hide, Hide},
                 {kFailFuelIndicators, Zero, None, None}};
    for (const Case& c : cases) {
        host.fail(c.key);
        host.update();
        const auto action = [&](const char* gauge, size_t element) {
            return host.gauge(gauge)->elements()[element - 1].failure;
        };
        for (size_t needle : {2, 3}) {
            EXPECT_EQ(action("Switchpanel!fuel", needle), c.fuel) << "key " << c.key << " fuel " << needle;
            EXPECT_EQ(action("Switchpanel!oil", needle), c.oil) << "key " << c.key << " oil " << needle;
        }
        EXPECT_EQ(action("Switchpanel!Succion", 2), c.suction) << "key " << c.key;
        // Faces, strips, the ammeter's needle and the clock's hands list no failure.
        for (const char* gauge : {"Switchpanel!fuel", "Switchpanel!oil", "Switchpanel!Succion", "Switchpanel!Amps",
                                  "Switchpanel!Clock"}) {
            const std::string name = gauge;
            const bool needles_listed = name != "Switchpanel!Amps" && name != "Switchpanel!Clock";
            for (const ElementState& e : host.gauge(gauge)->elements()) {
                if (needles_listed && e.record->kind == kElementNeedle) continue;
                EXPECT_EQ(e.failure, None) << "key " << c.key << " " << gauge << " element " << e.number;
            }
        }
        host.repair(c.key);
    }
}

// The demo aircraft's lower panel, drawn at a telling state for a look.
TEST(Switchpanel, TheLowerPanelIsDrawn) {
    const std::string dir = std::string(PANEL_PICTURES_DIR);
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/switchpanel.png";
    auto rendered = test_support::run_panelhost(std::string("render ") + PANEL_SOURCE_DIR + "/aircraft/switchpanel.cfg -o " +
                                                out + " --script " + PANEL_SOURCE_DIR + "/aircraft/switchpanel.panel");
    EXPECT_EQ(rendered.exit_code, 0) << rendered.output;
    EXPECT_EQ(rendered.output, "wrote " + out + " (1040x430)\n");
}

}  // namespace
