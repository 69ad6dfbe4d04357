// The aircraft model against the figures a pilot checks for this class of
// aircraft (README.md, "The simulated aircraft", gives each figure's source).
// Each figure is flown as a test pilot would fly it, through the panel's own
// variables: levers, trim, autopilot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "flight_support.h"
#include "host/model/aerodynamics.h"
#include "host/model/airframe.h"

using namespace flight_support;

namespace {

// Power off at 3000 ft, the autopilot holding the height while the speed
// bleeds off: the airspeed when the wing stalls.
double stall_speed_mph(bool landing_configuration) {
    Flight f;
    if (landing_configuration) {
        f.set(n::kVarGearLever, 1);
        f.set(n::kVarFlapsLever, 16384);
        f.set(n::kVarThrottleLever, 3000);
        f.trim_for(90, 40);
    }
    f.set(n::kVarThrottleLever, 0);
    f.hold_altitude();
    bool stalled = f.fly_until(180, [&] { return f.model.flight().stalled; });
    return stalled ? f.airspeed_mph() : -1.0;
}

// Full power, gear and flaps up, cowl flaps open, trimmed for 100 mph near
// sea level: the rate of climb over a minute, once settled.
double best_rate_of_climb_fpm() {
    Flight f;
    f.at_height(500);
    f.set(n::kVarThrottleLever, kLeverFull);
    f.set(n::kVarPropellerLever, kLeverFull);
    f.set(n::kVarMixtureLever, kLeverFull);
    f.set(n::kVarCowlFlaps, 1);
    f.set(n::kVarElevatorTrim, 0.3);
    f.trim_for(100, 45);
    double climb = 0;
    for (int second = 0; second < 60; ++second) {
        f.fly(1);
        climb += f.climb_fpm();
    }
    return climb / 60;
}

// The engine dead and windmilling at 6000 ft, the propeller lever forward
// or back, the pilot gliding: the distance flown over the height lost, once
// settled.
double glide_ratio(double propeller_lever) {
    Flight f;
    f.at_height(6000);
    f.set(n::kVarPropellerLever, propeller_lever * kLeverFull);
    f.failures.insert(n::kFailEngine);
    f.fly(60);
    double distance = 0, height = f.model.flight().altitude_ft;
    for (int i = 0; i < 60 * kStepsPerSecond; ++i) {
        f.step();
        const auto& s = f.model.flight();
        distance += s.airspeed_fps * std::cos(s.path_deg * panel::model::kRadiansPerDegree) / kStepsPerSecond;
    }
    return distance / (height - f.model.flight().altitude_ft);
}

// Full power from a runway at sea level: the ground roll and the airspeed
// at lift-off.
struct TakeOff {
    double roll_ft, lift_off_mph;
};
TakeOff take_off_at_sea_level() {
    Flight f(Situation::Runway);
    f.model.set_ground_elevation_ft(0);
    f.model.flight().altitude_ft = 0;
    f.set(n::kVarThrottleLever, kLeverFull);
    double roll = 0;
    while (f.model.flight().on_ground && roll < 5000) {
        f.step();
        roll += f.model.flight().airspeed_fps / kStepsPerSecond;
    }
    return {roll, f.model.calibrated_airspeed_mph()};
}

// Full power near sea level at each trimmed speed: the indicated airspeed
// where the climb is best, between the speeds flown.
double best_rate_of_climb_speed_mph() {
    std::vector<std::pair<double, double>> flown;  // airspeed, climb
    for (double trim = 0.12; trim <= 0.42; trim += 0.03) {
        Flight f;
        f.at_height(300);
        f.set(n::kVarThrottleLever, kLeverFull);
        f.set(n::kVarPropellerLever, kLeverFull);
        f.set(n::kVarMixtureLever, kLeverFull);
        f.set(n::kVarCowlFlaps, 1);
        f.set(n::kVarElevatorTrim, trim);
        f.fly(40);
        double climb = 0, mph = 0;
        for (int second = 0; second < 20; ++second) {
            f.fly(1);
            climb += f.climb_fpm() / 20;
            mph += f.airspeed_mph() / 20;
        }
        flown.push_back({mph, climb});
    }
    std::sort(flown.begin(), flown.end());
    size_t best = 1;
    for (size_t i = 1; i + 1 < flown.size(); ++i) {
        if (flown[i].second > flown[best].second) best = i;
    }
    // The top of the parabola through the best and its neighbours.
    auto [x0, y0] = flown[best - 1];
    auto [x1, y1] = flown[best];
    auto [x2, y2] = flown[best + 1];
    double a = ((y2 - y1) / (x2 - x1) - (y1 - y0) / (x1 - x0)) / (x2 - x0);
    double b = (y1 - y0) / (x1 - x0) - a * (x0 + x1);
    return a < 0 ? -b / (2 * a) : x1;
}

// Steady readings of the engine after the levers have been still a while.
struct EngineReading {
    double mixture, egt_f, hp, fuel_flow_pph;
};

// At 7000 ft, full throttle and 2520 rpm (about 75% power), the autopilot
// holding the height: the engine at each mixture lever position from full
// rich down, in steps.
std::vector<EngineReading> mixture_sweep(Flight& f) {
    f.at_height(7000);
    f.set(n::kVarThrottleLever, kLeverFull);
    f.set(n::kVarPropellerLever, 0.85 * kLeverFull);
    f.hold_altitude();
    std::vector<EngineReading> readings;
    for (double mixture = 1.0; mixture > 0.45; mixture -= 0.02) {
        f.set(n::kVarMixtureLever, mixture * kLeverFull);
        f.fly(60);
        const auto& e = f.model.engine();
        readings.push_back({mixture, e.exhaust_gas_f(), e.brake_hp(), e.fuel_flow_pph()});
    }
    return readings;
}

const EngineReading& hottest(const std::vector<EngineReading>& r) {
    return *std::max_element(r.begin(), r.end(), [](auto& a, auto& b) { return a.egt_f < b.egt_f; });
}
const EngineReading& most_powerful(const std::vector<EngineReading>& r) {
    return *std::max_element(r.begin(), r.end(), [](auto& a, auto& b) { return a.hp < b.hp; });
}

// Cruise at 75% power, leaned to best power: true airspeed, power and fuel flow.
struct Cruise {
    double true_airspeed_mph, power_share, fuel_flow_gph;
};
Cruise fly_cruise_at_75_percent() {
    Flight f;
    double best_power_mixture = most_powerful(mixture_sweep(f)).mixture;
    f.set(n::kVarMixtureLever, best_power_mixture * kLeverFull);
    f.fly(600);
    return {f.true_airspeed_mph(), f.model.engine().brake_hp() / panel::model::airframe::kRatedPowerHp,
            f.model.engine().fuel_flow_pph() / panel::model::kPoundsPerGallon};
}
const Cruise& cruise_at_75_percent() {
    static const Cruise cruise = fly_cruise_at_75_percent();
    return cruise;
}

TEST(AircraftFigures, MatchTheClass) {
    struct Figure {
        const char* what;
        double (*measure)();
        double target, tolerance;
    } figures[] = {
        {"stall speed clean, mph", [] { return stall_speed_mph(false); }, 66, 4},
        {"stall speed, gear and full flaps down, mph", [] { return stall_speed_mph(true); }, 58, 4},
        {"best rate of climb at full power near sea level, ft/min", best_rate_of_climb_fpm, 950, 100},
        {"true airspeed at 75% power at 7000 ft, mph", [] { return cruise_at_75_percent().true_airspeed_mph; }, 165, 8},
        {"power share of that cruise", [] { return cruise_at_75_percent().power_share; }, 0.75, 0.03},
        {"fuel flow of that cruise, leaned to best power, US gal/h", [] { return cruise_at_75_percent().fuel_flow_gph; }, 11.5, 1.0},
        {"best rate of climb speed near sea level, mph indicated", best_rate_of_climb_speed_mph, 102.5, 2.5},
        {"glide ratio, engine dead, propeller lever forward", [] { return glide_ratio(1.0); }, 9.75, 0.75},
        {"glide ratio, engine dead, propeller lever back", [] { return glide_ratio(0.0); }, 10.75, 0.75},
        {"take-off ground roll at sea level, ft", [] { return take_off_at_sea_level().roll_ft; }, 1100, 100},
        {"lift-off speed, mph indicated", [] { return take_off_at_sea_level().lift_off_mph; }, 71.5, 6.5},
    };
    for (const Figure& figure : figures) {
        double measured = figure.measure();
        EXPECT_NEAR(measured, figure.target, figure.tolerance) << figure.what;
        std::printf("  %-60s %7.2f (target %g +- %g)\n", figure.what, measured, figure.target, figure.tolerance);
    }
}

// Leaning at altitude as a pilot learns it: full rich is well rich of peak
// exhaust temperature; best power lies 75 to 150 F rich of the peak; lean of
// the peak the power falls away.
TEST(AircraftFigures, PeakExhaustTemperatureWhereAPilotExpectsIt) {
    Flight f;
    std::vector<EngineReading> r = mixture_sweep(f);
    const EngineReading& peak = hottest(r);
    const EngineReading& best = most_powerful(r);
    EXPECT_GT(peak.egt_f - r.front().egt_f, 150) << "full rich at 7000 ft";
    EXPECT_GT(best.mixture, peak.mixture) << "best power is rich of peak";
    EXPECT_GE(peak.egt_f - best.egt_f, 75);
    EXPECT_LE(peak.egt_f - best.egt_f, 150);
    EXPECT_LT(peak.fuel_flow_pph, best.fuel_flow_pph * 0.9);
    EXPECT_LT(r.back().hp, peak.hp * 0.85) << "well lean of peak";
    EXPECT_GT(peak.egt_f, 1300);
    EXPECT_LT(peak.egt_f, 1550);
}

}  // namespace
namespace {

// The stall as the handbooks measure it, slowing into it with the power
// off: the wing is flagged stalled at the break, within a mph of the least
// speed flown, not while the speed is still falling.
TEST(AircraftFigures, TheStallIsFlaggedAtTheBreak) {
    for (bool landing_configuration : {false, true}) {
        Flight f;
        if (landing_configuration) {
            f.set(n::kVarGearLever, 1);
            f.set(n::kVarFlapsLever, 16384);
            f.set(n::kVarThrottleLever, 3000);
            f.trim_for(90, 40);
        }
        f.set(n::kVarThrottleLever, 0);
        f.hold_altitude();
        ASSERT_TRUE(f.fly_until(180, [&] { return f.model.flight().stalled; }));
        double flagged = f.model.calibrated_airspeed_mph(), least = flagged;
        f.fly_until(10, [&] {
            least = std::min(least, f.model.calibrated_airspeed_mph());
            return f.model.calibrated_airspeed_mph() > least + 1;
        });
        EXPECT_LT(flagged - least, 1.0) << (landing_configuration ? "gear and flaps down" : "clean");
    }
}

}  // namespace
