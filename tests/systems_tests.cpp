// The systems model: radio tuning in binary-coded decimal.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/systems.h"
#include "host/systems/system.h"
#include "framework/numbers/autopilot.h"
#include "framework/numbers/radios.h"
#include "framework/numbers/simulator.h"

using namespace panel;
using namespace sim;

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
        Variables vars;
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

// Every event of the panel does something a pilot can see, and changes one
// variable only: a knob or switch acts on its own system.
TEST(Systems, EveryEventChangesExactlyOneVariable) {
    for (const KeyEventInfo& e : key_event_table()) {
        Variables vars;
        const Variables before;
        apply_key_event(vars, e.id, 0);
        std::vector<std::string> changed;
        for (const VariableInfo& v : variable_catalogue()) {
            if (vars.get(v.token) != before.get(v.token)) changed.push_back(v.name);
        }
        EXPECT_EQ(changed.size(), 1u) << e.name;
    }
    Variables vars;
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
        Variables vars;
        vars.set(c.token, c.before);
        apply_key_event(vars, c.event, 1);
        EXPECT_EQ(vars.get(c.token), c.after) << find_key_event(c.event)->name << " from " << c.before;
    }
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
