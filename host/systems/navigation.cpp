// Navigation indicators: the two VOR course indicators, the GPS switch that
// takes over the first one, the GPS waypoint lamp and the ADF indicator.
//
// Until the aircraft model runs (`simulate`), the indicators show a cruise
// picture set here: NAV 1 outbound on the 090 course (FROM, a hair right of
// course, no glideslope), NAV 2 with a station ahead on the 060 course, left
// of course, the ADF needle 30 degrees left of the nose, GPS off. The
// model's receivers replace them from the tuned frequencies at its first step.
#include "framework/numbers/navigation.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

constexpr int32_t kTo = 1, kFrom = 2;  // 0 is no signal, the NAV flag

// Course selectors and the ADF card turn one degree a click, round the compass.
template <uint32_t Token, int Direction>
void turn(Variables& vars, uint32_t) {
    vars.set(Token, turn_degrees(vars.get(Token), Direction));
}

constexpr VariableInfo kVariables[] = {
    {kVarNav1Obs, "NAV 1 course selector", VarType::Float64, "compass degrees", 90},
    {kVarNav1CourseDeviation, "NAV 1 course deviation", VarType::Float64, "-1 to +1, + right", 0.1},
    {kVarNav1GlideslopeDeviation, "NAV 1 glideslope deviation", VarType::Float64, "-1 to +1, + above", 0},
    {kVarNav1ToFrom, "NAV 1 TO/FROM", VarType::Int32, "0 none, 1 TO, 2 FROM", kFrom},
    {kVarNav1GlideslopeFlag, "NAV 1 glideslope flag", VarType::Float64, "nonzero = no glideslope", 1},
    {kVarNav1IndicatorToFrom, "course indicator 1 TO/FROM (as NAV 1)", VarType::Float64, "0 none, 1 TO, 2 FROM", kFrom},
    {kVarNav1IndicatorGlideslopeFlag, "course indicator 1 GS flag (as NAV 1)", VarType::Float64, "nonzero = flag", 1},
    {kVarNav2Obs, "NAV 2 course selector", VarType::Float64, "compass degrees", 60},
    {kVarNav2CourseDeviation, "NAV 2 course deviation", VarType::Int32, "-127 to +127, + right", -30},
    {kVarNav2ToFrom, "NAV 2 TO/FROM", VarType::Int32, "0 none, 1 TO, 2 FROM", kTo},
    {kVarGpsSwitch, "GPS switch", VarType::Float64, "0/1", 0},
    {kVarGpsWaypointAlert, "GPS waypoint alert", VarType::Float64, "16 = arriving at waypoint", 0},
    {kVarAdfCard, "ADF card", VarType::Float64, "compass degrees", 0},
    {kVarAdfBearing, "ADF relative bearing", VarType::Float64, "degrees", 330},
};

constexpr KeyEventInfo kEvents[] = {
    {kEventNav1ObsInc, "NAV 1 course up one degree", turn<kVarNav1Obs, +1>},
    {kEventNav1ObsDec, "NAV 1 course down one degree", turn<kVarNav1Obs, -1>},
    {kEventNav2ObsInc, "NAV 2 course up one degree", turn<kVarNav2Obs, +1>},
    {kEventNav2ObsDec, "NAV 2 course down one degree", turn<kVarNav2Obs, -1>},
    {kEventGpsSwitch, "GPS switch on/off", toggle<kVarGpsSwitch>},
    {kEventAdfCardInc, "ADF card up one degree", turn<kVarAdfCard, +1>},
    {kEventAdfCardDec, "ADF card down one degree", turn<kVarAdfCard, -1>},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(navigation) { return {"navigation", panel::systems::kVariables, panel::systems::kEvents}; }
