// The aircraft model's systems: the engine start, the electrical system, the
// vacuum gyros, the gear, the fuel, the instruments agreeing with each other,
// and the model's own rules (fixed steps, nothing but the steps moves it).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "flight_support.h"
#include "framework/numbers/clock.h"
#include "framework/numbers/navigation.h"
#include "host/model/aircraft_source.h"
#include "host/model/geodesy.h"
#include "host/systems/systems.h"

using namespace flight_support;

namespace {

constexpr int kKeyOff = n::kMagnetoOff, kKeyBoth = n::kMagnetoBoth, kKeyStart = n::kMagnetoStart;
constexpr int kSelectorOff = 0, kSelectorLeft = 2, kSelectorRight = 3;

// A start from cold and dark: battery on, throttle cracked, the primer
// stroked, the key held at START for ten seconds (it springs back to BOTH
// when the engine fires), then left at BOTH for fifty.
struct StartCase {
    const char* what;
    int selector;
    int primer_strokes;
    double mixture;
    int key;
    double battery_charge;
    double fuel_each_tank;
    bool runs;
};

TEST(EngineStart, NeedsFuelMixturePrimingIgnitionAndABattery) {
    StartCase cases[] = {
        {"primed three strokes, mixture rich, fuel on", kSelectorLeft, 3, 1.0, kKeyStart, 1.0, 30, true},
        {"the right tank", kSelectorRight, 3, 1.0, kKeyStart, 1.0, 30, true},
        {"cold and not primed", kSelectorLeft, 0, 1.0, kKeyStart, 1.0, 30, false},
        {"fuel selector off", kSelectorOff, 3, 1.0, kKeyStart, 1.0, 30, false},
        {"both tanks empty", kSelectorLeft, 3, 1.0, kKeyStart, 1.0, 0, false},
        {"mixture at idle cut-off", kSelectorLeft, 3, 0.0, kKeyStart, 1.0, 30, false},
        {"key left at OFF: nothing turns", kSelectorLeft, 3, 1.0, kKeyOff, 1.0, 30, false},
        {"battery flat: the starter barely turns it", kSelectorLeft, 3, 1.0, kKeyStart, 0.03, 30, false},
    };
    for (const StartCase& c : cases) {
        Flight f(Situation::Ramp);
        f.model.electrical().set_state_of_charge(c.battery_charge);
        f.model.fuel().set_left_gal(c.fuel_each_tank);
        f.model.fuel().set_right_gal(c.fuel_each_tank);
        f.set(n::kVarFuelSelector, c.selector);
        f.set(n::kVarBatteryMaster, 1);
        f.set(n::kVarMixtureLever, c.mixture * kLeverFull);
        f.set(n::kVarThrottleLever, 0.1 * kLeverFull);
        f.fly(1);
        for (int i = 0; i < c.primer_strokes; ++i) {
            f.set(n::kVarPrimer, 1);
            f.fly(0.5);
            f.set(n::kVarPrimer, 0);
            f.fly(0.5);
        }
        f.set(n::kVarMagnetoSwitch, c.key);
        bool fired = f.fly_until(10, [&] { return f.model.engine().running(); });
        if (c.runs) {
            EXPECT_TRUE(fired) << c.what;
            EXPECT_EQ(f.vars.get_integer(n::kVarMagnetoSwitch), kKeyBoth) << c.what << ": the key springs back";
        }
        if (f.vars.get_integer(n::kVarMagnetoSwitch) == kKeyStart) f.set(n::kVarMagnetoSwitch, kKeyBoth);
        f.fly(50);
        EXPECT_EQ(f.model.engine().running(), c.runs) << c.what;
        if (c.runs) {
            EXPECT_GT(f.get(n::kVarEngineRpm), 500) << c.what;
            EXPECT_GT(f.get(n::kVarOilPressure) / 144, 25) << c.what << ": oil pressure up";
        }
        if (c.key == kKeyOff) {
            EXPECT_EQ(f.get(n::kVarEngineRpm), 0) << c.what;
        }
    }
}

// In flight a stopped engine windmills: with fuel back and the magnetos on it
// fires again by itself; with the magnetos off it does not.
TEST(EngineStart, WindmillingRelightNeedsTheMagnetos) {
    for (int key : {kKeyOff, kKeyBoth}) {
        Flight f;
        f.hold_altitude();
        f.set(n::kVarMixtureLever, 0);
        f.fly(10);
        ASSERT_FALSE(f.model.engine().running());
        EXPECT_GT(f.get(n::kVarEngineRpm), 300) << "windmilling";
        f.set(n::kVarMagnetoSwitch, key);
        f.set(n::kVarMixtureLever, 0.8 * kLeverFull);
        f.fly(10);
        EXPECT_EQ(f.model.engine().running(), key == kKeyBoth) << "key " << key;
    }
}

// Running a tank dry stops the engine; the other tank starts it again.
TEST(FuelSystem, DrawsFromTheSelectedTankUntilItRunsDry) {
    Flight f;
    f.hold_altitude();
    f.model.fuel().set_left_gal(0.3);
    EXPECT_TRUE(f.fly_until(600, [&] { return !f.model.engine().running(); }));
    EXPECT_EQ(f.get(n::kVarFuelLeftTank), 0);
    EXPECT_EQ(f.get(n::kVarFuelRightTank), 30) << "the right tank untouched";
    EXPECT_FALSE(f.model.engine().running());
    EXPECT_EQ(f.get(n::kVarLowFuelWarning), 1);
    f.set(n::kVarFuelSelector, kSelectorRight);
    f.fly(20);
    EXPECT_TRUE(f.model.engine().running());
    double right = f.get(n::kVarFuelRightTank);
    f.fly(1800);
    double burnt_gal = right - f.get(n::kVarFuelRightTank);
    EXPECT_NEAR(burnt_gal, f.get(n::kVarFuelFlow) / 6 / 2, 0.5) << "half an hour at the fuel flow shown";
}

// With the alternator off the battery carries the cruise's loads alone: the
// low-voltage lamp lights at once, the ammeter shows the discharge, and the
// battery lasts about an hour before the bus falls dead.
TEST(Electrical, BatteryRunsDownWithTheAlternatorOff) {
    Flight f;
    f.hold_altitude();
    EXPECT_EQ(f.get(n::kVarLowVoltageWarning), 0);
    EXPECT_NEAR(f.get(n::kVarBusVoltage), 28.0, 0.05);
    f.set(n::kVarAlternatorMaster, 0);
    f.fly(5);
    EXPECT_EQ(f.get(n::kVarLowVoltageWarning), 1);
    EXPECT_LT(f.get(n::kVarBusVoltage), 25.0);
    double amps = f.get(n::kVarAmmeter) / n::kAmmeterUnitsPerAmpere;
    EXPECT_NEAR(amps, -14, 2) << "the cruise's loads: instruments, beacon, strobes, avionics";
    double minutes = 0;
    while (f.model.electrical_power() && minutes < 120) {
        f.fly(60);
        minutes += 1;
    }
    EXPECT_GT(minutes, 45);
    EXPECT_LT(minutes, 80);
    EXPECT_FALSE(f.model.avionics_power());
    // The alternator needs the battery to excite it: switched back on, it
    // takes the bus back up and charges the battery.
    f.set(n::kVarAlternatorMaster, 1);
    f.fly(5);
    EXPECT_NEAR(f.get(n::kVarBusVoltage), 28.0, 0.05);
    EXPECT_GT(f.get(n::kVarAmmeter), 10 * n::kAmmeterUnitsPerAmpere);
}

// Run down to the end, the battery gives out: the voltage and the current
// fall to nothing rather than holding a few amperes for ever, and the
// alternator, whose field the battery excites, can no longer come in.
TEST(Electrical, AFlatBatteryGivesOut) {
    Flight f;
    f.hold_altitude();
    f.set(n::kVarAlternatorMaster, 0);
    f.fly(150 * 60);
    EXPECT_LT(f.get(n::kVarBusVoltage), 1);
    EXPECT_GT(f.get(n::kVarAmmeter) / n::kAmmeterUnitsPerAmpere, -0.1);
    f.set(n::kVarAlternatorMaster, 1);
    f.fly(5);
    EXPECT_LT(f.get(n::kVarBusVoltage), 1) << "no excitation";
}

// The alternator needs engine speed: at a closed-throttle idle with the
// lights on it cannot carry the loads and the battery discharges.
TEST(Electrical, AlternatorNeedsEngineSpeed) {
    Flight f(Situation::Runway);
    f.fly(10);
    EXPECT_LT(f.get(n::kVarAmmeter), 0) << "idling, everything on";
    f.set(n::kVarThrottleLever, 0.35 * kLeverFull);
    f.fly(10);
    EXPECT_GT(f.get(n::kVarEngineRpm), 1200);
    EXPECT_NEAR(f.get(n::kVarBusVoltage), 28.0, 0.05);
    EXPECT_GE(f.get(n::kVarAmmeter), 0);
}

// A vacuum pump failure: the suction and the VAC lamp at once, the attitude
// indicator good for a minute while its rotor runs down, then tilting off.
TEST(Vacuum, AttitudeIndicatorTopplesAfterAPumpFailure) {
    Flight f;
    f.hold_altitude();
    f.failures.insert(n::kFailVacuumSystem);
    f.fly(3);
    EXPECT_LT(f.get(n::kVarSuction), 0.5);
    EXPECT_EQ(f.get(n::kVarVacuumAvailable), 0) << "VAC lamp lit";
    auto off_by = [&] {
        const auto& s = f.model.flight();
        return std::max(std::fabs(f.get(n::kVarPitch) - s.pitch_deg()), std::fabs(f.get(n::kVarBank) - s.bank_deg));
    };
    f.fly(57);
    EXPECT_LT(off_by(), 5) << "a minute after the failure";
    f.fly(240);
    EXPECT_GT(off_by(), 20) << "five minutes after";
    EXPECT_LT(f.model.vacuum().attitude_rotor(), 0.4);
}

// From cold the gyros spin up after the start and the attitude indicator
// erects within a few minutes.
TEST(Vacuum, GyrosSpinUpAndErectAfterTheStart) {
    Flight g(Situation::Ramp);
    EXPECT_GT(std::fabs(g.get(n::kVarBank)), 5) << "a stopped gyro rests tilted";
    g.set(n::kVarBatteryMaster, 1);
    g.set(n::kVarMixtureLever, kLeverFull);
    g.set(n::kVarThrottleLever, 0.1 * kLeverFull);
    for (int i = 0; i < 3; ++i) {
        g.set(n::kVarPrimer, 1);
        g.fly(0.5);
        g.set(n::kVarPrimer, 0);
        g.fly(0.5);
    }
    g.set(n::kVarMagnetoSwitch, kKeyStart);
    g.fly(10);
    ASSERT_TRUE(g.model.engine().running());
    g.fly(300);
    EXPECT_GT(g.model.vacuum().attitude_rotor(), 0.95);
    EXPECT_NEAR(g.get(n::kVarBank), 0, 0.5);
    EXPECT_NEAR(g.get(n::kVarPitch), g.model.flight().pitch_deg(), 0.5);
}

// The gear runs down in seven seconds with the red light lit, then shows
// exactly down and locked; it stays where it is without power, and the
// switch on the legs keeps it down on the ground.
TEST(LandingGear, TransitsWithItsLights) {
    Flight f;
    f.hold_altitude();
    f.set(n::kVarGearLever, 1);
    f.fly(3.5);
    double halfway = f.get(n::kVarGearExtension);
    EXPECT_GT(halfway, 0.4 * kLeverFull);
    EXPECT_LT(halfway, 0.6 * kLeverFull);
    f.fly(4);
    EXPECT_EQ(f.get(n::kVarGearExtension), 16383.0) << "down and locked, exactly";

    f.set(n::kVarGearLever, 0);
    f.fly(2);
    f.failures.insert(n::kFailElectrical);
    double stopped = f.get(n::kVarGearExtension);
    f.fly(10);
    EXPECT_EQ(f.get(n::kVarGearExtension), stopped) << "no power, no movement";

    Flight ground(Situation::Runway);
    ground.set(n::kVarGearLever, 0);
    ground.fly(10);
    EXPECT_EQ(ground.get(n::kVarGearExtension), 16383.0) << "squat switch";
}

// The flaps run to the lever's detent, four degrees a second.
TEST(Flaps, RunToTheDetent) {
    Flight f;
    f.trim_for(100, 60);
    f.set(n::kVarFlapsLever, 10922);
    f.fly(2);
    EXPECT_GT(f.get(n::kVarFlapsExtension), 0);
    EXPECT_LT(f.get(n::kVarFlapsExtension), 10922);
    f.fly(6);
    EXPECT_NEAR(f.get(n::kVarFlapsExtension), 10922, 1);
}

// In a turn the instruments agree: bank on the attitude indicator, rate on
// the turn coordinator, the heading indicator turning at that rate, the
// compass settling on the new heading, the height held.
TEST(Instruments, AgreeInACoordinatedTurn) {
    Flight f;
    f.hold_altitude();
    f.set(n::kVarHeadingBug, 180);
    f.set(n::kVarApHeadingHold, 1);
    f.fly(12);
    double bank = f.get(n::kVarBank);
    EXPECT_NEAR(bank, 20, 1) << "the autopilot's bank limit";
    double heading = f.get(n::kVarGyroHeading);
    f.fly(2);
    double rate = (f.get(n::kVarGyroHeading) - heading) / 2;
    double turn_coordinator_rate = f.get(n::kVarTurnRate) / 546 * 3;
    EXPECT_NEAR(turn_coordinator_rate, rate, 0.15 * rate);
    double expected = 32.174 * std::tan(bank * panel::model::kRadiansPerDegree) / f.model.flight().airspeed_fps /
                      panel::model::kRadiansPerDegree;
    EXPECT_NEAR(rate, expected, 0.1 * expected) << "coordinated: g tan(bank) / V";
    EXPECT_NEAR(f.get(n::kVarTurnBall), 0, 10);
    f.fly(60);
    EXPECT_NEAR(f.get(n::kVarGyroHeading), 180, 1);
    EXPECT_NEAR(f.get(n::kVarCompassHeading), 180, 2);
    EXPECT_NEAR(f.get(n::kVarBank), 0, 1);
    EXPECT_NEAR(f.get(n::kVarIndicatedAltitude), 3000, 50);
}

// The magnetic compass's turning error at the area's latitude (47 N, the
// field dipping 72 degrees): in a standard-rate turn it lags through north
// and leads through south by about the latitude, as pilots learn it.
TEST(Instruments, CompassTurningErrorIsTheLatitudes) {
    struct Case {
        const char* what;
        double bug, through;
        double error;  // compass less heading, + ahead of a right turn
    } cases[] = {
        {"left through north: lags", 300, 0, +44},
        {"right through south: leads", 240, 180, +44},
    };
    for (const Case& c : cases) {
        Flight f;
        f.hold_altitude();
        f.set(n::kVarHeadingBug, c.bug);
        f.set(n::kVarApHeadingHold, 1);
        using panel::model::wrap_180;
        bool crossed = f.fly_until(120, [&] { return std::fabs(wrap_180(f.get(n::kVarGyroHeading) - c.through)) < 1; });
        ASSERT_TRUE(crossed) << c.what;
        double error = wrap_180(f.get(n::kVarCompassHeading) - f.get(n::kVarGyroHeading));
        EXPECT_NEAR(error, c.error, 6) << c.what;
        EXPECT_NEAR(std::fabs(f.get(n::kVarBank)), 20, 1) << c.what << ": the autopilot's standard-rate bank";
    }
}

// In a steady climb the vertical speed indicator shows the rate the
// altimeter winds up at; the altimeter's knob moves its hands by about a
// thousand feet an inch, not the vertical speed.
TEST(Instruments, VerticalSpeedAgreesWithTheAltimeter) {
    Flight f;
    f.set(n::kVarThrottleLever, kLeverFull);
    f.set(n::kVarPropellerLever, kLeverFull);
    f.fly(60);
    double before = f.get(n::kVarIndicatedAltitude);
    f.fly(10);
    double altimeter_rate = (f.get(n::kVarIndicatedAltitude) - before) * 6;
    double vsi = f.get(n::kVarVerticalSpeed) * panel::model::kFeetPerMinutePerVerticalSpeedUnit;
    EXPECT_GT(vsi, 300);
    EXPECT_NEAR(vsi, altimeter_rate, 0.05 * altimeter_rate);
    before = f.get(n::kVarIndicatedAltitude);
    f.set(n::kVarKollsmanSetting, f.get(n::kVarKollsmanSetting) + 0.10);
    f.step();
    EXPECT_NEAR(f.get(n::kVarIndicatedAltitude) - before, 100, 10);
    EXPECT_NEAR(f.get(n::kVarVerticalSpeed) * panel::model::kFeetPerMinutePerVerticalSpeedUnit, vsi, 50);
}

// A blocked static system stops the altimeter and takes the vertical speed
// to zero; an iced pitot reads less and less, unless the pitot heat is on.
TEST(Instruments, StaticAndPitotFailures) {
    Flight f;
    f.set(n::kVarThrottleLever, kLeverFull);
    f.fly(30);
    f.failures.insert(n::kFailStaticSystem);
    double frozen = f.get(n::kVarIndicatedAltitude);
    f.fly(30);
    EXPECT_EQ(f.get(n::kVarIndicatedAltitude), frozen);
    EXPECT_NEAR(f.get(n::kVarVerticalSpeed), 0, 1);

    for (bool heat : {false, true}) {
        Flight g;
        g.hold_altitude();
        g.model.weather().cloud_base_ft = 2000;
        g.model.weather().cloud_top_ft = 5000;
        g.model.weather().temperature_deviation_c = -15;
        g.set(n::kVarPitotHeat, heat ? 1 : 0);
        g.fly(120);
        EXPECT_EQ(g.airspeed_mph() < 50, !heat) << (heat ? "heated" : "iced");
    }
}

// A static port blocked in level flight: climbing, the trapped pressure
// over the air's takes from the pitot's and the airspeed reads low;
// descending it reads high. Cleared, the line fills back: the vertical
// speed swings no further than its capsule goes and comes back to the
// climb within half a minute.
TEST(Instruments, BlockedStaticPortMisleadsTheAirspeed) {
    struct Case {
        const char* what;
        double throttle, trim;
        double least_misreading_mph;  // + reads high
    } cases[] = {
        {"climbing at full power", 1.0, 0.3, -15},
        {"descending at idle", 0.0, 0.0, +15},
    };
    for (const Case& c : cases) {
        Flight f;
        f.at_height(6000);
        f.failures.insert(n::kFailStaticSystem);
        f.set(n::kVarThrottleLever, c.throttle * kLeverFull);
        f.set(n::kVarElevatorTrim, c.trim);
        f.fly(40);
        double misreading = f.airspeed_mph() - f.model.calibrated_airspeed_mph();
        if (c.least_misreading_mph < 0) {
            EXPECT_LT(misreading, c.least_misreading_mph) << c.what;
        } else {
            EXPECT_GT(misreading, c.least_misreading_mph) << c.what;
        }
        f.failures.clear();
        double most_fpm = 0;
        for (int i = 0; i < 30 * kStepsPerSecond; ++i) {
            f.step();
            most_fpm = std::max(most_fpm, std::fabs(f.get(n::kVarVerticalSpeed) * panel::model::kFeetPerMinutePerVerticalSpeedUnit));
        }
        EXPECT_LE(most_fpm, 6000) << c.what << ": the capsule's stop";
        EXPECT_NEAR(f.get(n::kVarVerticalSpeed) * panel::model::kFeetPerMinutePerVerticalSpeedUnit, f.climb_fpm(), 100)
            << c.what;
        EXPECT_NEAR(f.airspeed_mph(), f.model.calibrated_airspeed_mph(), 0.5) << c.what;
    }
}

// The autopilot's vertical-speed mode at the cruise's power: a climb the
// power can give is flown as set; one it cannot is cut back to hold the
// speed above the floor, never bled into the stall.
TEST(Autopilot, VerticalSpeedModeKeepsTheSpeedAboveItsFloor) {
    struct Case {
        double setting_fpm;
        double least_mph, climb_fpm, tolerance_fpm;
    } cases[] = {
        {500, 100, 500, 50},
        {1500, 84, 480, 150},
    };
    for (const Case& c : cases) {
        Flight f;
        f.set(n::kVarApAltitudeHold, 0);
        f.set(n::kVarApVerticalSpeed, c.setting_fpm);
        f.set(n::kVarApMaster, 1);
        double least = 1e9;
        for (int second = 0; second < 240; ++second) {
            f.fly(1);
            least = std::min(least, f.airspeed_mph());
        }
        EXPECT_FALSE(f.model.flight().stalled) << c.setting_fpm;
        EXPECT_GT(least, c.least_mph) << c.setting_fpm;
        EXPECT_NEAR(f.climb_fpm(), c.climb_fpm, c.tolerance_fpm) << c.setting_fpm;
    }
}

// The warning horns: the stall warning some 5 mph above the stall, the
// gear warning with the power back or the flaps down while the gear is not
// down and locked; each says so once in the event log as it starts. Neither
// sounds on the ground.
TEST(Warnings, HornsSoundWhereTheClassSoundsThem) {
    // The gear lowered and down and locked before the power comes back.
    auto gear_down = [](Flight& f) {
        f.set(n::kVarGearLever, 1);
        f.fly(8);
        f.model.take_messages();
    };
    struct Case {
        const char* what;
        Situation situation;
        std::function<void(Flight&)> set_up;
        bool stall, gear;
    } cases[] = {
        {"the power back, the gear up", Situation::Cruise, [](Flight& f) { f.set(n::kVarThrottleLever, 0); }, false,
         true},
        {"the power back, the gear down", Situation::Cruise,
         [&](Flight& f) {
             gear_down(f);
             f.set(n::kVarElevatorTrim, 0.3);
             f.set(n::kVarThrottleLever, 0);
         },
         false, false},
        {"the flaps down, the gear up", Situation::Cruise,
         [](Flight& f) {
             f.set(n::kVarElevatorTrim, 0.3);
             f.set(n::kVarFlapsLever, kLeverFull);
         },
         false, true},
        {"slowing into the stall, the gear down", Situation::Cruise,
         [&](Flight& f) {
             gear_down(f);
             f.set(n::kVarThrottleLever, 0);
             f.hold_altitude();
         },
         true, false},
        {"idling on the runway", Situation::Runway, [](Flight&) {}, false, false},
    };
    for (const Case& c : cases) {
        Flight f(c.situation);
        c.set_up(f);
        bool stall = false, gear = false;
        double horn_mph = 0;
        f.fly_until(c.stall ? 120 : 30, [&] {
            if (f.model.stall_warning() && !stall) horn_mph = f.model.calibrated_airspeed_mph();
            stall = stall || f.model.stall_warning();
            gear = gear || f.model.gear_warning();
            return f.model.flight().stalled;
        });
        EXPECT_EQ(stall, c.stall) << c.what;
        EXPECT_EQ(gear, c.gear) << c.what;
        std::string log;
        for (const std::string& m : f.model.take_messages()) log += m + "\n";
        EXPECT_EQ(log.find("stall warning horn") != std::string::npos, c.stall) << c.what << ": " << log;
        EXPECT_EQ(log.find("gear warning horn") != std::string::npos, c.gear) << c.what << ": " << log;
        if (c.stall) {
            ASSERT_TRUE(f.model.flight().stalled) << c.what;
            double above = horn_mph - f.model.calibrated_airspeed_mph();
            EXPECT_GT(above, 3) << c.what;
            EXPECT_LT(above, 10) << c.what;
        }
    }
}

// With no power the host fails the electrical and avionics systems; the
// turn coordinator's flag shows and the autopilot lets go.
TEST(Electrical, NoPowerNoAvionicsNoAutopilot) {
    Flight f;
    f.hold_altitude();
    f.set(n::kVarAvionicsMaster, 0);
    f.fly(1);
    EXPECT_TRUE(f.model.electrical_power());
    EXPECT_FALSE(f.model.avionics_power());
    EXPECT_EQ(f.get(n::kVarApMaster), 0) << "the autopilot disengaged";
    f.set(n::kVarBatteryMaster, 0);
    f.set(n::kVarAlternatorMaster, 0);
    f.fly(20);
    EXPECT_FALSE(f.model.electrical_power());
    EXPECT_EQ(f.get(n::kVarBusVoltage), 0);
    EXPECT_EQ(f.get(n::kVarTurnCoordinatorFlag), 1);
}

// The clock keeps time; its buttons and a script set it.
TEST(Clock, KeepsTimeAndTakesASetting) {
    Flight f;
    f.fly(60);
    EXPECT_EQ(f.get(n::kVarClockHours), 10);
    EXPECT_EQ(f.get(n::kVarClockMinutes), 16);
    EXPECT_EQ(f.get(n::kVarClockSeconds), 30);
    f.set(n::kVarClockHours, 23);
    f.set(n::kVarClockMinutes, 59);
    f.fly(31);
    EXPECT_EQ(f.get(n::kVarClockHours), 0);
    EXPECT_EQ(f.get(n::kVarClockMinutes), 0);
    EXPECT_EQ(f.get(n::kVarClockSeconds), 1);
}

// The heading indicator drifts about 3 degrees in 15 minutes; its knob sets it.
TEST(Instruments, HeadingIndicatorDriftsAndIsSet) {
    Flight f;
    f.hold_altitude();
    f.fly(900);
    double drift = f.get(n::kVarGyroHeading) - f.model.magnetic_heading_deg();
    EXPECT_NEAR(drift, 3, 0.5);
    f.set(n::kVarGyroHeading, f.model.magnetic_heading_deg());
    f.fly(1);
    EXPECT_NEAR(f.get(n::kVarGyroHeading), f.model.magnetic_heading_deg(), 0.01);
}

// A fresh model continues the cruise a fresh host's variables show.
TEST(AircraftModel, FreshModelContinuesTheCatalogueCruise) {
    panel::Variables vars(panel::panel_catalogue());
    const panel::Variables catalogue(panel::panel_catalogue());
    panel::model::AircraftModel model;
    for (int i = 0; i < 60 * kStepsPerSecond; ++i) model.step(vars, {});
    struct Reading {
        uint32_t token;
        double tolerance;
    } readings[] = {
        {n::kVarIndicatedAirspeed, 1.5}, {n::kVarIndicatedAltitude, 30},  {n::kVarVerticalSpeed, 100 / 0.769},
        {n::kVarEngineRpm, 1},           {n::kVarManifoldPressure, 0.3 * 70.726}, {n::kVarGyroHeading, 0.5},
        {n::kVarCompassHeading, 0.5},    {n::kVarPitch, 1},                {n::kVarBank, 0.1},
        {n::kVarSuction, 0.1},           {n::kVarBusVoltage, 0.05},        {n::kVarFuelFlow, 5},
        {n::kVarOilPressure, 3 * 144},   {n::kVarOilTemperature, 10},      {n::kVarExhaustGasTemperature, 30},
        {n::kVarOutsideAirTemperature, 3.0 / 256},
    };
    for (const Reading& r : readings) {
        EXPECT_NEAR(vars.get(r.token), catalogue.get(r.token), r.tolerance) << panel::find_variable(r.token)->name;
    }
}

// The same steps give the same flight, to the last bit.
TEST(AircraftModel, IsDeterministic) {
    auto fly = [] {
        Flight f(Situation::Runway);
        f.set(n::kVarThrottleLever, kLeverFull);
        f.fly(90);
        f.set(n::kVarApHeadingHold, 1);
        f.set(n::kVarHeadingBug, 200);
        f.hold_altitude();
        f.fly(60);
        return f.vars;
    };
    panel::Variables a = fly(), b = fly();
    for (const panel::VariableInfo& info : panel::variable_catalogue()) {
        EXPECT_EQ(a.get(info.token), b.get(info.token)) << info.name;
    }
}


// The run-up's magneto check: on one magneto the engine loses 50 to 150 rpm
// and its exhaust runs hotter; back on BOTH it recovers.
TEST(EngineStart, MagnetoCheckDropsTheSpeed) {
    Flight f(Situation::Runway);
    f.set(n::kVarThrottleLever, 0.3 * kLeverFull);
    f.fly(60);
    double both = f.get(n::kVarEngineRpm), both_egt = f.model.engine().exhaust_gas_f();
    EXPECT_NEAR(both, 1700, 150) << "run-up speed";
    for (int key : {1, 2}) {
        f.set(n::kVarMagnetoSwitch, key);
        f.fly(20);
        EXPECT_GT(both - f.get(n::kVarEngineRpm), 50) << "key " << key;
        EXPECT_LT(both - f.get(n::kVarEngineRpm), 150) << "key " << key;
        EXPECT_GT(f.model.engine().exhaust_gas_f(), both_egt) << "key " << key;
        f.set(n::kVarMagnetoSwitch, kKeyBoth);
        f.fly(40);
        EXPECT_NEAR(f.get(n::kVarEngineRpm), both, 5);
    }
    EXPECT_EQ(f.model.flight().airspeed_fps, 0) << "the brakes hold it";
}

// The oil as the class's gauges show it: about 75 psi in the cruise, and
// the thermostat holding the oil warm through a long climb in cold air; a
// long idle warms it too, if slowly.
TEST(Engine, OilPressureAndTemperatureWhereTheGaugesMarkThem) {
    struct Case {
        const char* what;
        Situation situation;
        std::function<void(Flight&)> set_up;
        double seconds;
        double least_psi, most_psi, least_f, most_f;
    } cases[] = {
        {"the demo's cruise", Situation::Cruise, [](Flight&) {}, 600, 70, 80, 180, 200},
        {"a full-power climb with the cowl flaps open",
         Situation::Cruise,
         [](Flight& f) {
             f.set(n::kVarThrottleLever, kLeverFull);
             f.set(n::kVarPropellerLever, kLeverFull);
             f.set(n::kVarCowlFlaps, 1);
             f.set(n::kVarElevatorTrim, 0.3);
         },
         1200, 75, 90, 175, 230},
        {"twenty minutes idling on the runway", Situation::Runway, [](Flight&) {}, 1200, 25, 60, 130, 180},
    };
    for (const Case& c : cases) {
        Flight f(c.situation);
        c.set_up(f);
        f.fly(c.seconds);
        double psi = f.get(n::kVarOilPressure) / 144;
        double oil_f = f.get(n::kVarOilTemperature) - panel::model::kRankineOffset;
        EXPECT_GE(psi, c.least_psi) << c.what;
        EXPECT_LE(psi, c.most_psi) << c.what;
        EXPECT_GE(oil_f, c.least_f) << c.what;
        EXPECT_LE(oil_f, c.most_f) << c.what;
    }
}

// Cowl flaps open keep the cylinders and the oil cooler in a long climb at
// full power, and cost a little speed in cruise.
TEST(Engine, CowlFlapsCoolTheEngine) {
    double oil[2], speed[2];
    for (int open : {0, 1}) {
        Flight f;
        f.set(n::kVarCowlFlaps, open);
        f.set(n::kVarThrottleLever, kLeverFull);
        f.set(n::kVarPropellerLever, kLeverFull);
        f.set(n::kVarElevatorTrim, 0.3);
        f.fly(600);
        oil[open] = f.get(n::kVarOilTemperature) - panel::model::kRankineOffset;
        f.set(n::kVarElevatorTrim, 0);
        f.set(n::kVarThrottleLever, 0.75 * kLeverFull);
        f.hold_altitude();
        f.fly(300);
        speed[open] = f.airspeed_mph();
    }
    EXPECT_GT(oil[0] - oil[1], 10) << "closed " << oil[0] << " F, open " << oil[1] << " F";
    EXPECT_LT(oil[0], 245) << "within the oil's limit even closed";
    EXPECT_GT(speed[0], speed[1]);
    EXPECT_LT(speed[0] - speed[1], 5);
}


// What the flight looks like from an engine failure to the end of the
// ground run: the lowest airspeed and the highest height flown after the
// failure, whether the wing stalled, how it met the ground.
struct Glide {
    double least_mph = 1e9, most_height_ft = -1e9, gliding_mph = 0;
    double stalled_at_ft = -1;  // the greatest height at which the wing stalled
    bool landed = false;
    std::optional<panel::model::Touchdown> touchdown;
    double heading_change_deg = 0;
};
Glide glide_to_the_ground(Flight& f, double most_seconds) {
    Glide g;
    double heading = f.model.flight().heading_deg;
    bool down = f.fly_until(most_seconds, [&] {
        const auto& s = f.model.flight();
        if (s.on_ground) return true;
        // The slowest above the round-out (the float in it bleeds the speed).
        if (f.height_ft() > 30) g.least_mph = std::min(g.least_mph, f.airspeed_mph());
        g.most_height_ft = std::max(g.most_height_ft, f.height_ft());
        if (s.stalled) g.stalled_at_ft = std::max(g.stalled_at_ft, f.height_ft());
        // The glide's speed, sampled above the round-out.
        if (f.height_ft() > 100) g.gliding_mph = f.airspeed_mph();
        g.heading_change_deg = std::max(g.heading_change_deg, std::fabs(s.heading_deg - heading));
        return false;
    });
    g.landed = down;
    g.touchdown = f.model.last_touchdown();
    return g;
}

// The engine quits in the climb-out, at any height: the pilot lowers the
// nose, never climbs on with a dead engine, holds the best glide speed
// (90 mph) once he has it, and lands straight ahead with the gear down.
TEST(EngineFailure, ThePilotGlidesAndLandsStraightAhead) {
    struct Case {
        double height_ft;
        double least_mph;  // the slowest he lets it get
    } cases[] = {{40, 70}, {150, 75}, {400, 85}, {900, 85}};
    for (const Case& c : cases) {
        Flight f(Situation::Runway);
        f.take_off_to(c.height_ft);
        f.failures.insert(n::kFailEngine);
        Glide g = glide_to_the_ground(f, 300);
        std::string what = "engine failure at " + std::to_string(int(c.height_ft)) + " ft";
        EXPECT_LT(g.stalled_at_ft, 5) << what << ": no stall before the wheels are on";
        EXPECT_GT(g.least_mph, c.least_mph) << what;
        EXPECT_LT(g.most_height_ft, c.height_ft + 30) << what << ": no climb on a dead engine";
        ASSERT_TRUE(g.landed) << what;
        EXPECT_EQ(g.touchdown, panel::model::Touchdown::Landed) << what;
        EXPECT_LT(g.heading_change_deg, 1) << what << ": straight ahead";
        if (c.height_ft >= 400) {
            EXPECT_NEAR(g.gliding_mph, 90, 4) << what << ": best glide";
        }
        f.fly(60);
        EXPECT_EQ(f.model.flight().airspeed_fps, 0) << what << ": braked to a stop";
    }
}

// Whatever put the engine out in the cruise, the pilot (or the autopilot
// he takes over from) does not hold the height into a stall: he glides at
// the best glide speed down to the ground and lands without a crash, on
// the belly, since nobody lowered the gear.
TEST(EngineFailure, ACruiseEndsInAGlideWhenTheTankRunsDry) {
    for (bool autopilot : {false, true}) {
        Flight f;
        if (autopilot) f.hold_altitude();
        f.model.fuel().set_left_gal(0.3);
        ASSERT_TRUE(f.fly_until(600, [&] { return !f.model.engine().running(); }));
        EXPECT_EQ(f.get(n::kVarApMaster), 0) << "the pilot takes over from the autopilot";
        Glide g = glide_to_the_ground(f, 600);
        EXPECT_LT(g.stalled_at_ft, 5) << autopilot;
        EXPECT_NEAR(g.gliding_mph, 90, 3) << autopilot;
        ASSERT_TRUE(g.landed) << autopilot;
        EXPECT_EQ(g.touchdown, panel::model::Touchdown::GearUp) << autopilot;
    }
}

// An engine that comes back low in the climb-out, the throttle at cruise
// power: the pilot climbs away smoothly, the nose going up or down at most
// once or twice by more than a degree and a half, never porpoising.
TEST(EngineFailure, ALowRestartClimbsAwaySmoothly) {
    struct Case {
        const char* what;
        double height_ft;
        bool from_the_cruise;  // else after take-off
    } cases[] = {
        {"after take-off", 100, false},
        {"after take-off", 150, false},
        {"after take-off", 250, false},
        // Trimmed for the cruise's 149 mph, far faster than the climb.
        {"gliding down from the cruise", 250, true},
        {"gliding down from the cruise", 120, true},
    };
    for (const Case& c : cases) {
        Flight f(c.from_the_cruise ? Situation::Cruise : Situation::Runway);
        double height = c.height_ft;
        f.failures.insert(n::kFailEngine);
        if (c.from_the_cruise) {
            f.fly_until(600, [&] { return f.height_ft() < height; });
        } else {
            f.failures.clear();
            f.take_off_to(height);
            f.failures.insert(n::kFailEngine);
            f.fly(3);
        }
        f.set(n::kVarThrottleLever, 0.75 * kLeverFull);
        f.failures.clear();
        f.fly(5);
        // Swings of the pitch: the turns between a rise and a fall, each of
        // more than 1.5 degrees.
        constexpr double kSwingDeg = 1.5;
        double extreme = f.get(n::kVarPitch);
        int direction = 0, turns = 0;
        double least_height = 1e9;
        for (int i = 0; i < 120 * kStepsPerSecond; ++i) {
            f.step();
            double pitch = f.get(n::kVarPitch);
            least_height = std::min(least_height, f.height_ft());
            if (direction >= 0 && pitch > extreme) extreme = pitch;
            if (direction <= 0 && pitch < extreme) extreme = pitch;
            int now = pitch > extreme + kSwingDeg ? 1 : pitch < extreme - kSwingDeg ? -1 : 0;
            if (now != 0 && now != direction) {
                if (direction != 0) ++turns;
                direction = now;
                extreme = pitch;
            }
        }
        std::string what = std::string(c.what) + ", restart at " + std::to_string(int(height)) + " ft";
        EXPECT_TRUE(f.model.engine().running()) << what;
        EXPECT_GT(least_height, 10) << what << ": never back on the ground";
        EXPECT_LE(turns, 2) << what;
        // Trimmed for the climb he climbs away; for the cruise he gathers
        // its speed, never going back down.
        EXPECT_GT(f.height_ft(), c.from_the_cruise ? 250 : 400) << what;
    }
}

// A situation is a fresh start: what the pilot's and the elevator's
// integrals had learnt in a stall is gone.
TEST(AircraftModel, ASituationStartsThePilotAfresh) {
    Flight stalled;
    stalled.set(n::kVarThrottleLever, 0);
    stalled.hold_altitude();
    ASSERT_TRUE(stalled.fly_until(180, [&] { return stalled.model.flight().stalled; }));
    stalled.fly(5);
    stalled.model.place(Situation::Cruise, stalled.vars);
    Flight fresh;
    for (int i = 0; i < 20 * kStepsPerSecond; ++i) {
        stalled.step();
        fresh.step();
        ASSERT_NEAR(stalled.get(n::kVarPitch), fresh.get(n::kVarPitch), 1e-9) << i;
    }
}

// How the aircraft meets the ground: each way ends where a pilot expects,
// with its line in the event log.
TEST(Ground, EachTouchdownHasItsConsequence) {
    using panel::model::Touchdown;
    struct Case {
        const char* what;
        std::function<void(Flight&)> set_up;
        Touchdown outcome;
        const char* message;
        double most_stopping_seconds;
    } cases[] = {
        {"into the runway at 200 mph with the gear up",
         [](Flight& f) {
             f.set(n::kVarThrottleLever, kLeverFull);
             f.set(n::kVarApAltitudeHold, 0);
             f.set(n::kVarApVerticalSpeed, -2000);
             f.set(n::kVarApMaster, 1);
         },
         Touchdown::Crashed, "crashed", 0.1},
        {"a power-off glide with the gear up",
         [](Flight& f) {
             f.set(n::kVarThrottleLever, 0);
             f.set(n::kVarElevatorTrim, 0.3);
         },
         Touchdown::GearUp, "gear-up landing", 30},
        {"nose first and fast, the gear down",
         [](Flight& f) {
             f.set(n::kVarGearLever, 1);
             f.set(n::kVarThrottleLever, 0.2 * kLeverFull);
             f.set(n::kVarApAltitudeHold, 0);
             f.set(n::kVarApVerticalSpeed, -900);
             f.set(n::kVarApMaster, 1);
         },
         Touchdown::PropStrike, "prop strike", 60},
        {"stalled onto the runway",
         [](Flight& f) {
             f.set(n::kVarGearLever, 1);
             f.set(n::kVarThrottleLever, 0);
             f.hold_altitude();
         },
         Touchdown::Crashed, "crashed", 0.1},
        {"a power-off landing, the gear down",
         [](Flight& f) {
             f.set(n::kVarGearLever, 1);
             f.set(n::kVarThrottleLever, 0);
             f.set(n::kVarElevatorTrim, 0.3);
         },
         Touchdown::Landed, nullptr, 60},
    };
    for (const Case& c : cases) {
        Flight f(Situation::Approach);
        f.fly(1);
        f.model.take_messages();
        c.set_up(f);
        ASSERT_TRUE(f.fly_until(600, [&] { return f.model.flight().on_ground; })) << c.what;
        EXPECT_EQ(f.model.last_touchdown(), c.outcome) << c.what;
        std::string log;
        for (const std::string& m : f.model.take_messages()) log += m + "\n";
        if (c.message != nullptr) {
            EXPECT_NE(log.find(c.message), std::string::npos) << c.what << ": " << log;
            EXPECT_FALSE(f.model.engine().running()) << c.what;
        } else {
            EXPECT_EQ(log.find("crashed"), std::string::npos) << c.what << ": " << log;
        }
        EXPECT_TRUE(f.fly_until(c.most_stopping_seconds, [&] { return f.model.flight().airspeed_fps == 0; }))
            << c.what << ": stops";
        EXPECT_LE(f.get(n::kVarPitch), 12.5) << c.what << ": the tail on the runway at most";
        f.fly(20);
        EXPECT_EQ(f.model.flight().airspeed_fps, 0) << c.what << ": stays stopped";
        EXPECT_NEAR(f.model.flight().pitch_deg(), 0, 0.5) << c.what << ": at rest on the ground";
        if (c.message != nullptr) {
            EXPECT_EQ(f.model.engine().rpm(), 0) << c.what << ": the engine stays stopped";
            f.set(n::kVarMagnetoSwitch, kKeyStart);
            f.fly(5);
            EXPECT_FALSE(f.model.engine().running()) << c.what << ": no restart with a struck propeller";
        }
    }
}

}  // namespace
