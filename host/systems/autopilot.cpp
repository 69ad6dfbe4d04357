// The autopilot: master and mode switches, the altitude and vertical-speed
// settings, and the heading bug.
#include <algorithm>
#include <cmath>

#include "framework/numbers/autopilot.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

// The altitude setting moves 100 ft a click, between 0 and 50000 ft.
constexpr double kAltitudeStep = 100, kAltitudeLow = 0, kAltitudeHigh = 50000;
// Vertical speed moves 100 ft/min a click and is held within ±9900.
constexpr double kVerticalSpeedStep = 100, kVerticalSpeedLimit = 9900;

// A setting stepped in its unit, held within its range.
template <uint32_t Token, int Direction>
void step_setting(Variables& vars, uint32_t) {
    // Token picks the range at compile time; every token except the altitude setting gets the
    // vertical-speed limits.
    bool altitude = Token == kVarApAltitude;
    double step = altitude ? kAltitudeStep : kVerticalSpeedStep;
    double low = altitude ? kAltitudeLow : -kVerticalSpeedLimit;
    double high = altitude ? kAltitudeHigh : kVerticalSpeedLimit;
    // Example: an altitude of 49950 stepped up gives 50050, which is clamped to 50000; a vertical
    // speed of -9900 stepped down stays at -9900.
    vars.set(Token, std::clamp(vars.get(Token) + Direction * step, low, high));
}

// The heading bug turns one degree a click, round the compass.
template <int Direction>
void heading_bug(Variables& vars, uint32_t) {
    // fmod keeps the sign, so 0 turned left gives -1, which becomes 359 below; 359 turned right
    // gives 360, which fmod makes 0.
    double heading = std::fmod(vars.get(kVarHeadingBug) + Direction, 360.0);
    vars.set(kVarHeadingBug, heading < 0 ? heading + 360.0 : heading);
}

// The altitude setting starts at 3000 ft; every other variable starts at 0.
constexpr VariableInfo kVariables[] = {
    {kVarApMaster, "autopilot engaged", VarType::Float64, "0/1", 0},
    {kVarApNavHold, "autopilot NAV mode", VarType::Float64, "0/1", 0},
    {kVarApHeadingHold, "autopilot HDG mode", VarType::Float64, "0/1", 0},
    {kVarHeadingBug, "heading bug", VarType::Float64, "degrees", 0},
    {kVarApAltitudeHold, "autopilot altitude hold", VarType::Float64, "0/1", 0},
    {kVarApAltitude, "autopilot altitude setting", VarType::Float64, "ft", 3000},
    {kVarApApproach, "autopilot approach mode", VarType::Float64, "0/1", 0},
    {kVarApBackCourse, "autopilot back-course mode", VarType::Float64, "0/1", 0},
    {kVarApVerticalSpeed, "autopilot vertical-speed setting", VarType::Float64, "ft/min", 0},
};

// Mode switches flip their variables with toggle; the settings and the heading bug use the step
// functions above, with one event for each direction.
constexpr KeyEventInfo kEvents[] = {
    {kEventApMaster, "autopilot on/off", toggle<kVarApMaster>},
    {kEventApHeadingHold, "autopilot HDG mode on/off", toggle<kVarApHeadingHold>},
    {kEventApNavHold, "autopilot NAV mode on/off", toggle<kVarApNavHold>},
    {kEventApApproach, "autopilot APR mode on/off", toggle<kVarApApproach>},
    {kEventApBackCourse, "autopilot back-course mode on/off", toggle<kVarApBackCourse>},
    {kEventApAltitudeHold, "autopilot altitude hold on/off", toggle<kVarApAltitudeHold>},
    {kEventApAltitudeInc, "autopilot altitude up 100 ft", step_setting<kVarApAltitude, +1>},
    {kEventApAltitudeDec, "autopilot altitude down 100 ft", step_setting<kVarApAltitude, -1>},
    {kEventApVerticalSpeedInc, "autopilot vertical speed up 100 ft/min", step_setting<kVarApVerticalSpeed, +1>},
    {kEventApVerticalSpeedDec, "autopilot vertical speed down 100 ft/min", step_setting<kVarApVerticalSpeed, -1>},
    {kEventHeadingBugInc, "heading bug right", heading_bug<+1>},
    {kEventHeadingBugDec, "heading bug left", heading_bug<-1>},
};

}  // namespace
}  // namespace panel::systems

// Registers the system under its name with both tables.
PANEL_SYSTEM(autopilot) { return {"autopilot", panel::systems::kVariables, panel::systems::kEvents}; }
