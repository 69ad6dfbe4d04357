// The gyro and navigation instruments where a panel script cannot look: how
// far the host moves the ball, what the power flag's cover draws, the ADF
// slot's gauge callback on other services, and probes of the artwork: each
// needle's tip against the mark printed for its value.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/numbers/engine.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/navigation.h"
#include "host/panel_host.h"
#include "tests/test_support.h"
#include "host/systems/systems.h"

using namespace panel;
using namespace ::sim;

namespace {

const ElementState& element(GaugeState& g, size_t number) { return g.elements().at(number - 1); }

struct Instruments : ::testing::Test {
    PanelHost host{PANEL_GAUGE_DIR, make_panel_systems()};
    void SetUp() override {
        host.load("Gyropanel");
        host.load("Navpanel");
    }
    GaugeState& gauge(const std::string& name) { return *host.gauge(name); }
};

// The ball moves sideways by sideslip x 0.5625 and never up or down.
TEST_F(Instruments, TheBallSlidesSidewaysWithTheSideslip) {
    const struct {
        double sideslip, dx;
    } cases[] = {{-100, -56.25}, {0, 0}, {40, 22.5}, {100, 56.25}};
    for (const auto& c : cases) {
        host.variables().set(kVarTurnBall, c.sideslip);
        host.update();
        const Placement& ball = element(gauge("Gyropanel!Turn"), 3).placement;
        EXPECT_DOUBLE_EQ(ball.dx, c.dx) << c.sideslip;
        EXPECT_DOUBLE_EQ(ball.dy, 0) << c.sideslip;
    }
}

// State 0 draws the cover (259); state 1 names bitmap 260, which the module
// does not hold, so nothing is drawn and the painted flag shows.
TEST_F(Instruments, ThePowerFlagsSecondStateDrawsNothing) {
    EXPECT_EQ(gauge("Gyropanel!Turn").resources().bitmap(260), nullptr);
    const struct {
        double flag;
        int32_t bitmap;
    } cases[] = {{0, 259}, {1, -1}, {-1, -1}, {2, -1}};
    for (const auto& c : cases) {
        host.variables().set(kVarTurnCoordinatorFlag, c.flag);
        host.update();
        EXPECT_EQ(element(gauge("Gyropanel!Turn"), 2).placement.bitmap, c.bitmap) << c.flag;
    }
}

// The display switch acts on service 6 only, and touches only the hide bit.
TEST_F(Instruments, TheAdfSlotSwitchesOnlyBeforeAnUpdate) {
    GaugeState& adfrpm = gauge("Gyropanel!Adfrpm");
    host.update();
    std::vector<uint32_t> declared;
    for (const ElementState& e : adfrpm.elements()) declared.push_back(e.record->image_flags & ~kImageHidden);
    auto hidden = [&](size_t number) { return (element(adfrpm, number).record->image_flags & kImageHidden) != 0; };
    ASSERT_TRUE(hidden(2));
    ASSERT_FALSE(hidden(4));

    host.press(adfrpm, 150, 150);  // the middle: the tachometer's turn
    host.release();
    GAUGEHDR* header = adfrpm.header();
    for (int32_t service : {0, 2, 5, 7, -6}) {
        header->callback(header, service, 0);
        EXPECT_TRUE(hidden(2)) << service;
        EXPECT_FALSE(hidden(4)) << service;
    }
    header->callback(header, 6, 0);
    for (size_t n = 1; n <= 7; ++n) {
        EXPECT_EQ(hidden(n), n >= 4) << "element " << n;
        EXPECT_EQ(element(adfrpm, n).record->image_flags & ~kImageHidden, declared[n - 1]) << "element " << n;
    }
}

// The demo panel of both modules at a telling state, drawn for a look.
TEST(InstrumentsPanel, RendersBothModulesAtTheDemoState) {
    const std::string dir = std::string(PANEL_PICTURES_DIR);
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/gyro_nav.png";
    std::filesystem::remove(out);
    auto rendered = test_support::run_panelhost(std::string("render ") + PANEL_SOURCE_DIR + "/aircraft/gyro_nav.cfg -o " +
                                                out + " --script " + PANEL_SOURCE_DIR + "/aircraft/gyro_nav.panel");
    EXPECT_EQ(rendered.exit_code, 0) << rendered.output;
    EXPECT_EQ(rendered.output, "wrote " + out + " (1010x535)\n");
    EXPECT_TRUE(std::filesystem::exists(out));
}

// ---------------------------------------------------------------------------
// Probes of the artwork

// Printed ink: light in every channel, also where the bezel's shadow falls on it.
bool is_mark(uint32_t rgb) { return ((rgb >> 16) & 0xFF) > 110 && ((rgb >> 8) & 0xFF) > 110 && (rgb & 0xFF) > 110; }

// How far from its hub a needle bitmap is drawn along its row, towards +x
// (the tip) or -x (the tail).
double drawn_reach(const Bitmap& needle, PIXPOINT hub, int direction) {
    double reach = 0;
    for (int x = 0; x < needle.width; ++x) {
        if (needle.rgb_at(x, hub.y) == 0) continue;
        double r = direction > 0 ? x + 0.5 - hub.x : hub.x - (x + 0.5);
        reach = std::max(reach, r);
    }
    return reach;
}

// The mark printed near the point at radius r along a needle's line (from
// (px, py) in the direction (ux, uy)) is there and centred within 2 px of
// the line.
void check_mark_on_line(const Bitmap& face, double px, double py, double ux, double uy, double r,
                        const std::string& what, double reach = 7) {
    const double cx = px + ux * r, cy = py + uy * r;
    double across = 0;
    int count = 0;
    const int span = static_cast<int>(std::ceil(reach));
    for (int y = static_cast<int>(cy) - span; y <= static_cast<int>(cy) + span; ++y) {
        for (int x = static_cast<int>(cx) - span; x <= static_cast<int>(cx) + span; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > reach * reach || x < 0 || y < 0 || x >= face.width || y >= face.height) continue;
            if (!is_mark(face.rgb_at(x, y))) continue;
            across += -dx * uy + dy * ux;
            ++count;
        }
    }
    ASSERT_GT(count, 2) << what << ": no printed mark near (" << cx << "," << cy << ")";
    EXPECT_LE(std::fabs(across / count), 2.0) << what << ": the mark lies off the needle's line";
}

struct Probe {
    const char* gauge;
    uint32_t face;       // the bitmap the scale is printed on
    size_t needle;       // element number
    uint32_t token;      // what drives it (0: the module's own state)
    double value;        // the host value to set
    int direction;       // +1: the tip, -1: the tail (the turn coordinator's left wing)
    double probe_radius; // where, from the pivot, the printed mark is looked for
};

// Set the value, then look along the needle's direction as the host turns
// it: the face must carry a mark there, centred within 2 px of the needle's
// line, and the needle's drawn tip must end within 2 px of that mark.
void check_probe(PanelHost& host, const Probe& p) {
    GaugeState& g = *host.gauge(p.gauge);
    if (p.token != 0) host.variables().set(p.token, p.value);
    host.update();
    const ElementState& e = g.elements().at(p.needle - 1);
    const std::string what = std::string(p.gauge) + " element " + std::to_string(p.needle) + " at " +
                             std::to_string(p.value) + (p.direction < 0 ? " (tail)" : "");
    const Bitmap& face = *g.resources().bitmap(p.face);
    const Bitmap& needle = *g.resources().bitmap(static_cast<uint32_t>(e.record->bitmap));
    const double a = (e.placement.angle + (p.direction < 0 ? 180.0 : 0.0)) * M_PI / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);
    const double px = e.record->position.x, py = e.record->position.y;

    check_mark_on_line(face, px, py, ux, uy, p.probe_radius, what);

    // The tip against the nearest mark pixel.
    const double reach = drawn_reach(needle, e.record->offset, p.direction);
    const double tx = px + ux * reach, ty = py + uy * reach;
    double nearest = 1e9;
    for (int y = static_cast<int>(ty) - 10; y <= static_cast<int>(ty) + 10; ++y) {
        for (int x = static_cast<int>(tx) - 10; x <= static_cast<int>(tx) + 10; ++x) {
            if (x < 0 || y < 0 || x >= face.width || y >= face.height || !is_mark(face.rgb_at(x, y))) continue;
            nearest = std::min(nearest, std::hypot(x + 0.5 - tx, y + 0.5 - ty));
        }
    }
    EXPECT_LE(nearest, 2.0) << what << ": the tip (" << tx << "," << ty << ") ends away from the mark";
}

// Both ends and a mid value of every printed scale a needle points at.
TEST(NeedleProbes, EachTipEndsOnTheMarkPrintedForItsValue) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Gyropanel");
    const Probe probes[] = {
        {"Gyropanel!Adfrpm", 289, 3, kVarEngineRpm, 0, 1, 106},
        {"Gyropanel!Adfrpm", 289, 3, kVarEngineRpm, 1500, 1, 106},
        {"Gyropanel!Adfrpm", 289, 3, kVarEngineRpm, 3500, 1, 106},
        {"Gyropanel!Egt", 353, 2, kVarExhaustGasTemperature, 500 + 459.67, 1, 124},
        {"Gyropanel!Egt", 353, 2, kVarExhaustGasTemperature, 1100 + 459.67, 1, 124},
        {"Gyropanel!Egt", 353, 2, kVarExhaustGasTemperature, 1700 + 459.67, 1, 124},
        {"Gyropanel!TempAir", 310, 2, kVarOutsideAirTemperature, -60 / 1.8 / 256 - 32 / 1.8 / 256, 1, 124},
        {"Gyropanel!TempAir", 310, 2, kVarOutsideAirTemperature, 28 / 1.8 / 256, 1, 124},  // 60 F
        {"Gyropanel!TempAir", 310, 2, kVarOutsideAirTemperature, 128 / 1.8 / 256, 1, 124},  // 160 F
        {"Gyropanel!Turn", 257, 4, kVarTurnRate, 0, 1, 100},           // level, right wing
        {"Gyropanel!Turn", 257, 4, kVarTurnRate, 0, -1, 100},          // level, left wing
        {"Gyropanel!Turn", 257, 4, kVarTurnRate, 546, 1, 100},         // R: right wing down
        {"Gyropanel!Turn", 257, 4, kVarTurnRate, -546, -1, 100},       // L: left wing down
    };
    for (const Probe& p : probes) check_probe(host, p);
}

// The course indicators' deviation needles cross their rows of dots on a dot
// at half and full scale, and the centre circle's rim at zero. Vor1's course dots
// lie along y 155 and its glideslope dots along x 147; Vor2's along y 180.
TEST(NeedleProbes, DeviationNeedlesCrossTheirDots) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Navpanel");
    const struct {
        const char* gauge;
        uint32_t face;
        size_t needle;
        uint32_t token;
        double value;
        bool row;      // a row of dots (y = line), else a column (x = line)
        double line;
        double ring = 0;  // the centre circle's radius, where the needle crosses it at zero
    } dots[] = {
        {"Navpanel!Vor1", 256, 5, kVarNav1CourseDeviation, -1, true, 155},
        {"Navpanel!Vor1", 256, 5, kVarNav1CourseDeviation, 0, true, 155, 7},
        {"Navpanel!Vor1", 256, 5, kVarNav1CourseDeviation, 0.6, true, 155},
        {"Navpanel!Vor1", 256, 5, kVarNav1CourseDeviation, 1, true, 155},
        {"Navpanel!Vor1", 256, 6, kVarNav1GlideslopeDeviation, -1, false, 147},
        {"Navpanel!Vor1", 256, 6, kVarNav1GlideslopeDeviation, 0.5, false, 147},
        {"Navpanel!Vor1", 256, 6, kVarNav1GlideslopeDeviation, 1, false, 147},
        {"Navpanel!Vor2", 352, 4, kVarNav2CourseDeviation, -127, true, 180},
        {"Navpanel!Vor2", 352, 4, kVarNav2CourseDeviation, 0, true, 180, 7},
        {"Navpanel!Vor2", 352, 4, kVarNav2CourseDeviation, 127, true, 180},
    };
    for (const auto& d : dots) {
        host.variables().set(d.token, d.value);
        host.update();
        GaugeState& g = *host.gauge(d.gauge);
        const ElementState& e = g.elements().at(d.needle - 1);
        const double a = e.placement.angle * M_PI / 180.0, ux = std::cos(a), uy = std::sin(a);
        const double px = e.record->position.x, py = e.record->position.y;
        const double r = (d.row ? (d.line - py) / uy : (d.line - px) / ux) - d.ring;
        // Dots lie 10 px apart: the needle must cross one, not pass between two.
        check_mark_on_line(*g.resources().bitmap(d.face), px, py, ux, uy, r,
                           std::string(d.gauge) + " element " + std::to_string(d.needle) + " at " +
                               std::to_string(d.value),
                           2.0);
    }
}

// The reference pointer at both ends of its scale stands on the arc's end marks.
TEST(NeedleProbes, TheEgtReferenceReachesTheArcsEnds) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Gyropanel");
    GaugeState& egt = *host.gauge("Gyropanel!Egt");
    const auto click = [&](int32_t x) {
        for (int i = 0; i < 16; ++i) {
            host.press(egt, x, 210);
            host.release();
        }
    };
    click(170);  // to the top
    check_probe(host, {"Gyropanel!Egt", 353, 3, 0, 16384, 1, 136});
    click(140);
    click(140);  // to the bottom
    check_probe(host, {"Gyropanel!Egt", 353, 3, 0, 0, 1, 136});
}

}  // namespace
