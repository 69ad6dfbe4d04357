// Flight instruments and what drives them: air data, attitude, turn
// coordinator, heading indicator, magnetic compass, the vacuum system and
// outside air temperature.
//
// The aircraft starts in the demo's cruise: level at 3000 ft on a standard
// day (29.92 inches, 9 degrees C), 149 mph indicated, heading east, wings
// level, the vacuum pump holding 5 inches of suction.
#include "framework/numbers/flight.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

// The altimeter's barometric window runs 28.00 to 31.00 inches in hundredths.
constexpr double kKollsmanStepsPerInch = 100, kKollsmanLow = 28.0, kKollsmanHigh = 31.0;
// Outside air temperature is in 1/256 degree Celsius.
constexpr double kCelsiusUnits = 256;

template <int Direction>
void set_kohlsman(Variables& vars, uint32_t) {
    double inches = step_on_raster(vars.get(kVarKollsmanSetting), kKollsmanStepsPerInch, Direction, kKollsmanLow,
                                   kKollsmanHigh);
    vars.set(kVarKollsmanSetting, inches);
}

// The heading indicator's knob turns the gyro one degree a click, round the compass.
template <int Direction>
void set_gyro(Variables& vars, uint32_t) {
    vars.set(kVarGyroHeading, turn_degrees(vars.get(kVarGyroHeading), Direction));
}

constexpr VariableInfo kVariables[] = {
    {kVarIndicatedAirspeed, "indicated airspeed", VarType::Float64, "mph", 149},
    {kVarVerticalSpeed, "vertical speed", VarType::Float64, "1/256 m/s (0.769 ft/min)", 0},
    {kVarIndicatedAltitude, "indicated altitude", VarType::Float64, "ft", 3000},
    {kVarKollsmanSetting, "altimeter setting", VarType::Float64, "inHg", 29.92},
    {kVarPitch, "pitch", VarType::Float64, "degrees, + nose up", 0},
    {kVarBank, "bank", VarType::Float64, "degrees, + right wing down", 0},
    {kVarTurnRate, "turn rate", VarType::Float64, "546 = standard rate right", 0},
    {kVarTurnBall, "turn coordinator ball", VarType::Float64, "+-100 = tube ends, + right", 0},
    {kVarTurnCoordinatorFlag, "turn coordinator power flag", VarType::Float64, "1 = flag shows", 0},
    {kVarGyroHeading, "heading indicator", VarType::Float64, "compass degrees", 90},
    {kVarCompassHeading, "magnetic compass", VarType::Float64, "degrees", 90},
    {kVarSuction, "suction", VarType::Float64, "inHg", 5},
    {kVarVacuumAvailable, "vacuum available", VarType::Float64, "0/1 (VAC lamp at 0)", 1},
    {kVarOutsideAirTemperature, "outside air temperature", VarType::Float64, "1/256 degree C", 9 / kCelsiusUnits},
};

constexpr KeyEventInfo kEvents[] = {
    {kEventKollsmanInc, "altimeter setting up 0.01 inHg", set_kohlsman<+1>},
    {kEventKollsmanDec, "altimeter setting down 0.01 inHg", set_kohlsman<-1>},
    {kEventGyroHeadingInc, "heading indicator one degree right", set_gyro<+1>},
    {kEventGyroHeadingDec, "heading indicator one degree left", set_gyro<-1>},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(flight) { return {"flight", panel::systems::kVariables, panel::systems::kEvents}; }
