// The systems model: what each event of the panel does to the host's variables.
#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "host/systems/systems.h"
#include "host/systems/system.h"
#include "framework/numbers/autopilot.h"
#include "framework/numbers/clock.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "framework/numbers/navigation.h"
#include "framework/numbers/radios.h"
#include "framework/numbers/simulator.h"

using namespace panel;
using namespace ::sim;

namespace {

TEST(Tuning, StepsAndWrapsLikeARealRadio) {
    struct Case {
        uint32_t event;
        int32_t before, after;
    } cases[] = {
        {kEventCom1WholeInc, 0x2345, 0x2445},   // 123.45 -> 124.45
        {kEventCom1WholeInc, 0x3695, 0x1895},   // 136.95 wraps to 118.95
        {kEventCom1WholeDec, 0x1800, 0x3600},   // 118.00 wraps to 136.00
        {kEventCom1FractInc, 0x2390, 0x2395},
        {kEventCom1FractInc, 0x2395, 0x2300},   // the fraction wraps and keeps the megahertz
        {kEventCom1FractDec, 0x2300, 0x2395},
        {kEventCom1FractInc, 0x2347, 0x2350},   // off the 0.05 raster: to the next point up
        {kEventCom1FractDec, 0x2347, 0x2345},   // ... or down
        {kEventNav1WholeInc, 0x1795, 0x0895},   // 117.95 wraps to 108.95
        {kEventNav1WholeDec, 0x0810, 0x1710},
        {kEventNav1FractDec, 0x1000, 0x1095},
        {kEventCom1WholeInc, 0x0000, 0x1900},   // below the band: held at 118, then up
        {kEventCom2FractInc, 0x1830, 0x1835},   // COM 2's fraction up is 66440
        {kEventNav2WholeDec, 0x1130, 0x1030},
    };
    for (const Case& c : cases) {
        const KeyEventInfo* info = find_key_event(c.event);
        ASSERT_NE(info, nullptr) << c.event;
        Variables vars(panel_catalogue());
        uint32_t token = c.event == kEventCom2FractInc ? kVarCom2Frequency
                         : c.event == kEventNav2WholeDec ? kVarNav2Frequency
                         : (c.event >= kEventNav1WholeDec && c.event <= kEventNav1FractInc) ? kVarNav1Frequency
                                                                                            : kVarCom1Frequency;
        vars.set(token, c.before);
        EXPECT_TRUE(apply_key_event(vars, c.event, 0));
        EXPECT_EQ(vars.get_integer(token), c.after)
            << info->name << " from " << std::hex << c.before << " gave " << vars.get_integer(token);
    }
}

// Every event of the panel does something a pilot can see, from the starting
// state or once another control of its system has moved, and acts on its own
// system only: a knob or switch never reaches into another system.
TEST(Systems, EveryEventActsOnItsOwnSystemOnly) {
    std::map<uint32_t, std::string> owner;
    for (const System& system : all_systems()) {
        for (const VariableInfo& v : system.variables) owner[v.token] = system.name;
    }
    for (const System& system : all_systems()) {
        std::vector<Variables> starts(1, Variables(panel_catalogue()));
        for (const KeyEventInfo& other : system.events) {
            other.apply(starts.emplace_back(panel_catalogue()), 0);
        }
        for (const KeyEventInfo& e : system.events) {
            bool moved = false;
            for (const Variables& start : starts) {
                Variables vars = start;
                e.apply(vars, 0);
                for (const VariableInfo& v : variable_catalogue()) {
                    if (vars.get(v.token) == start.get(v.token)) continue;
                    moved = true;
                    EXPECT_EQ(owner[v.token], system.name) << e.name << " changes " << v.name;
                }
            }
            EXPECT_TRUE(moved) << e.name << " never changes anything";
        }
    }
    Variables vars(panel_catalogue());
    EXPECT_FALSE(apply_key_event(vars, 66439, 0));  // not an event of this panel
}

TEST(Systems, StackEventsStepAndWrap) {
    struct Case {
        uint32_t event;
        uint32_t token;
        double before, after;
    } cases[] = {
        {kEventTransponderUnitsInc, kVarTransponderCode, 0x1207, 0x1200},      // octal digits: 7 wraps to 0
        {kEventTransponderThousandsInc, kVarTransponderCode, 0x7000, 0x0000},
        {kEventTransponderTensInc, kVarTransponderCode, 0x1234, 0x1244},
        {kEventAdfHundredsInc, kVarAdfFrequency, 0x0350, 0x0450},
        {kEventAdfHundredsInc, kVarAdfFrequency, 0x0950, 0x1050},              // carries into the thousands
        {kEventAdfHundredsInc, kVarAdfFrequency, 0x1750, 0x0150},              // 1799 kHz is the top of the band
        {kEventAdfTensInc, kVarAdfFrequency, 0x0390, 0x0300},
        {kEventAdfUnitsInc, kVarAdfFrequency, 0x0359, 0x0350},
        {kEventAdfTenthsInc, kVarAdfTenths, 9, 0},
        {kEventApAltitudeInc, kVarApAltitude, 3000, 3100},
        {kEventApAltitudeDec, kVarApAltitude, 0, 0},
        {kEventApVerticalSpeedDec, kVarApVerticalSpeed, -900, -1000},
        {kEventApVerticalSpeedInc, kVarApVerticalSpeed, 9900, 9900},
        {kEventHeadingBugDec, kVarHeadingBug, 0, 359},
        {kEventHeadingBugInc, kVarHeadingBug, 359, 0},
        {kEventApMaster, kVarApMaster, 0, 1},
        {kEventApHeadingHold, kVarApHeadingHold, 1, 0},
        {kEventAudioMarker, kVarAudioMarker, 1, 0},
    };
    for (const Case& c : cases) {
        Variables vars(panel_catalogue());
        vars.set(c.token, c.before);
        apply_key_event(vars, c.event, 1);
        EXPECT_EQ(vars.get(c.token), c.after) << find_key_event(c.event)->name << " from " << c.before;
    }
}

// Knobs, levers and switches of the aircraft: steps stay on their raster,
// stop at the ends of their travel or wrap round the compass, and detents and
// selector positions land where the lever's picture expects them.
TEST(Systems, AircraftControlsStepStopAndWrap) {
    struct Case {
        uint32_t event;
        uint32_t parameter;
        uint32_t token;
        double before, after;
    } cases[] = {
        {kEventKollsmanInc, 0, kVarKollsmanSetting, 29.92, 29.93},
        {kEventKollsmanInc, 0, kVarKollsmanSetting, 29.925, 29.93},    // off the raster: the next point up
        {kEventKollsmanDec, 0, kVarKollsmanSetting, 29.925, 29.92},    // ... or down
        {kEventKollsmanDec, 0, kVarKollsmanSetting, 28.00, 28.00},     // the window's ends
        {kEventKollsmanInc, 0, kVarKollsmanSetting, 31.00, 31.00},
        {kEventGyroHeadingInc, 0, kVarGyroHeading, 359.5, 0.5},        // round the compass, fraction kept
        {kEventGyroHeadingDec, 0, kVarGyroHeading, 0, 359},
        {kEventNav1ObsDec, 0, kVarNav1Obs, 0, 359},
        {kEventNav2ObsInc, 0, kVarNav2Obs, 359, 0},
        {kEventAdfCardInc, 0, kVarAdfCard, 359, 0},
        {kEventAdfCardDec, 0, kVarAdfCard, 10, 9},
        {kEventElevatorTrimInc, 0, kVarElevatorTrim, 0, 0.02},
        {kEventElevatorTrimInc, 0, kVarElevatorTrim, 0.44, 0.44},      // the end of the indicator's scale
        {kEventElevatorTrimDec, 0, kVarElevatorTrim, -0.43, -0.44},
        {kEventRudderTrimInc, 0, kVarRudderTrim, 0.44, 0.45},          // the last click stops at the end
        {kEventRudderTrimDec, 0, kVarRudderTrim, 0.45, 0.44},          // and comes back onto the raster
        {kEventRudderTrimDec, 0, kVarRudderTrim, -0.45, -0.45},
        {kEventThrottleInc, 0, kVarThrottleLever, 1638, 1664},         // the next notch up
        {kEventThrottleDec, 0, kVarThrottleLever, 1638, 1536},
        {kEventThrottleInc, 0, kVarThrottleLever, 16300, 16383},       // full forward
        {kEventMixtureDec, 0, kVarMixtureLever, 100, 0},               // idle cut-off
        {kEventPropellerDec, 0, kVarPropellerLever, 0, 0},
        {kEventThrottleSet, 8000, kVarThrottleLever, 0, 8000},
        {kEventMixtureSet, 20000, kVarMixtureLever, 0, 16383},         // beyond the travel: held at its end
        {kEventPropellerSet, 0xFFFFFFFF, kVarPropellerLever, 9000, 0},  // the parameter is signed: -1
        {kEventMagnetoRight, 0, kVarMagnetoSwitch, 3, 4},              // BOTH to START
        {kEventMagnetoRight, 0, kVarMagnetoSwitch, 4, 4},
        {kEventMagnetoLeft, 0, kVarMagnetoSwitch, 0, 0},
        {kEventCowlFlapsOpen, 0, kVarCowlFlaps, 0, 0.5},
        {kEventCowlFlapsOpen, 0, kVarCowlFlaps, 0.5, 1.0},             // exactly 1.0: the lamp and the knob need it
        {kEventCowlFlapsOpen, 0, kVarCowlFlaps, 1.0, 1.0},
        {kEventCowlFlapsClose, 0, kVarCowlFlaps, 0.3, 0},
        {kEventFlapsDetent1, 0, kVarFlapsLever, 0, 5461},
        {kEventFlapsDetent2, 0, kVarFlapsLever, 16384, 10922},
        {kEventFlapsDown, 0, kVarFlapsLever, 0, 16384},
        {kEventFlapsUp, 0, kVarFlapsLever, 10922, 0},
        {kEventGearUp, 0, kVarGearLever, 1, 0},
        {kEventGearDown, 0, kVarGearLever, 0, 1},
        {kEventFuelSelectorRight, 0, kVarFuelSelector, 2, 3},
        {kEventFuelSelectorLeft, 0, kVarFuelSelector, 1, 2},
        {kEventFuelSelectorOff, 0, kVarFuelSelector, 3, 0},
        {kEventClockHoursInc, 0, kVarClockHours, 23, 0},
        {kEventClockHoursDec, 0, kVarClockHours, 0, 23},
        {kEventClockMinutesInc, 0, kVarClockMinutes, 59, 0},
        {kEventClockMinutesDec, 0, kVarClockMinutes, 0.5, 59},
        {kEventClockSecondsZero, 0, kVarClockSeconds, 42, 0},
        {kEventBusVoltageInc, 0, kVarBusVoltage, 28, 28.1},
        {kEventBusVoltageInc, 0, kVarBusVoltage, 30, 30},
        {kEventBusVoltageDec, 0, kVarBusVoltage, 24, 24},
        {kEventGpsSwitch, 0, kVarGpsSwitch, 0, 1},
        {kEventGpsSwitch, 0, kVarGpsSwitch, 1, 0},
        {kEventPrimer, 0, kVarPrimer, 0, 1},
    };
    for (const Case& c : cases) {
        Variables vars(panel_catalogue());
        vars.set(c.token, c.before);
        EXPECT_TRUE(apply_key_event(vars, c.event, c.parameter));
        EXPECT_DOUBLE_EQ(vars.get(c.token), c.after) << find_key_event(c.event)->name << " from " << c.before;
    }
}

// The minutes button wraps the minutes alone: setting a clock never carries.
TEST(Systems, ClockButtonsSetOneFieldOnly) {
    Variables vars(panel_catalogue());
    vars.set(kVarClockHours, 9);
    vars.set(kVarClockMinutes, 59);
    apply_key_event(vars, kEventClockMinutesInc, 0);
    EXPECT_EQ(vars.get(kVarClockMinutes), 0);
    EXPECT_EQ(vars.get(kVarClockHours), 9);
}

// The split master rocker: ALT cannot stay on without BAT.
TEST(Systems, MasterSwitchHalvesAreInterlocked) {
    struct Case {
        double battery, alternator;
        uint32_t event;
        double battery_after, alternator_after;
    } cases[] = {
        {1, 1, kEventBatteryMaster, 0, 0},     // BAT off takes ALT with it
        {0, 0, kEventAlternatorMaster, 1, 1},  // ALT on takes BAT with it
        {1, 1, kEventAlternatorMaster, 1, 0},
        {0, 0, kEventBatteryMaster, 1, 0},
    };
    for (const Case& c : cases) {
        Variables vars(panel_catalogue());
        vars.set(kVarBatteryMaster, c.battery);
        vars.set(kVarAlternatorMaster, c.alternator);
        apply_key_event(vars, c.event, 0);
        EXPECT_EQ(vars.get(kVarBatteryMaster), c.battery_after) << find_key_event(c.event)->name;
        EXPECT_EQ(vars.get(kVarAlternatorMaster), c.alternator_after) << find_key_event(c.event)->name;
    }
}

// Sprites turn by their variable in the unit the catalogue gives it.
TEST(Variables, AnglesInDegreesTurnIntoRadians) {
    EXPECT_DOUBLE_EQ(angle_in_radians(find_variable(kVarGyroHeading), 90), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(angle_in_radians(find_variable(kVarBank), -180), -std::numbers::pi);
    EXPECT_DOUBLE_EQ(angle_in_radians(find_variable(kVarTicks), 1.5), 1.5);  // not an angle in degrees
    EXPECT_DOUBLE_EQ(angle_in_radians(nullptr, 2), 2);                       // no variable
}

// A compass card turns against the heading, course or card setting it shows,
// so that the value stands under the lubber line; a bank turns its picture
// as the sign of the product says.
TEST(Variables, CompassCardsTurnAgainstTheirDirection) {
    EXPECT_DOUBLE_EQ(sprite_turn(find_variable(kVarGyroHeading), 90), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(sprite_turn(find_variable(kVarNav1Obs), 270), -std::numbers::pi * 1.5);
    EXPECT_DOUBLE_EQ(sprite_turn(find_variable(kVarNav2Obs), -45), std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(sprite_turn(find_variable(kVarAdfCard), 180), -std::numbers::pi);
    EXPECT_DOUBLE_EQ(sprite_turn(find_variable(kVarBank), -30), -std::numbers::pi / 6);
}

TEST(Frequencies, ConvertBetweenDigitsAndHundredths) {
    EXPECT_EQ(bcd_frequency_to_hundredths(0x2345), 12345);
    EXPECT_EQ(hundredths_to_bcd_frequency(12345), 0x2345);
    EXPECT_EQ(hundredths_to_bcd_frequency(10800), 0x0800);
}

// Every system lives in a file of its own; together they must give each
// variable and each event exactly one row, or one system's row would hide
// another's without a word.
TEST(Systems, EachVariableAndEventHasOneRowAcrossAllSystems) {
    std::map<uint32_t, std::string> tokens, events;
    for (const System& system : all_systems()) {
        for (const VariableInfo& v : system.variables) {
            auto [it, fresh] = tokens.emplace(v.token, system.name);
            EXPECT_TRUE(fresh) << "variable " << v.token << " is listed by " << it->second << " and " << system.name;
            EXPECT_NE(std::string(v.name), "") << "variable " << v.token;
        }
        for (const KeyEventInfo& e : system.events) {
            auto [it, fresh] = events.emplace(e.id, system.name);
            EXPECT_TRUE(fresh) << "event " << e.id << " is listed by " << it->second << " and " << system.name;
            EXPECT_NE(e.apply, nullptr) << "event " << e.id << " has no effect";
        }
    }
    EXPECT_EQ(tokens.size(), variable_catalogue().size());
    EXPECT_EQ(events.size(), key_event_table().size());
    EXPECT_EQ(tokens.count(kVarTicks), 1u);
}

}  // namespace
