// The aircraft clock: the time both panel clocks show and the buttons that
// set it. It starts at 10:15:30 and, like everything in the systems model,
// does not run by itself.
#include <cmath>

#include "framework/numbers/clock.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

// Hours and minutes step on their own, wrapping without carrying, as a
// clock's setting buttons do.
template <uint32_t Field, int Direction>
void set_time(Variables& vars, uint32_t) {
    constexpr double span = Field == kVarClockHours ? 24 : 60;
    double stepped = std::fmod(std::floor(vars.get(Field)) + Direction, span);
    vars.set(Field, stepped < 0 ? stepped + span : stepped);
}

void zero_seconds(Variables& vars, uint32_t) { vars.set(kVarClockSeconds, 0); }

constexpr VariableInfo kVariables[] = {
    {kVarClockHours, "clock hours", VarType::Float64, "h, 0 to 23", 10},
    {kVarClockMinutes, "clock minutes", VarType::Float64, "min, 0 to 59", 15},
    {kVarClockSeconds, "clock seconds", VarType::Float64, "s, 0 to 59", 30},
};

constexpr KeyEventInfo kEvents[] = {
    {kEventClockHoursInc, "clock hours up", set_time<kVarClockHours, +1>},
    {kEventClockHoursDec, "clock hours down", set_time<kVarClockHours, -1>},
    {kEventClockMinutesInc, "clock minutes up", set_time<kVarClockMinutes, +1>},
    {kEventClockMinutesDec, "clock minutes down", set_time<kVarClockMinutes, -1>},
    {kEventClockSecondsZero, "clock seconds to zero", zero_seconds},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(clock) { return {"clock", panel::systems::kVariables, panel::systems::kEvents}; }
