// Flight controls: elevator and rudder trim, the flap lever and the gear
// lever. The aircraft starts in cruise: trims neutral, flaps and gear up.
//
// The levers move at once; the flaps and the gear themselves follow their
// levers only when the aircraft model runs, never in the systems model.
#include "framework/numbers/controls.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

// Trims move 0.02 a click, to the ends of their indicators' scales.
constexpr double kTrimClicksPerUnit = 50;
constexpr double kElevatorTrimLimit = 0.44, kRudderTrimLimit = 0.45;

// The flap lever's detents, from flaps up to fully down.
constexpr int32_t kFlapsUp = 0, kFlapsDetent1 = 5461, kFlapsDetent2 = 10922, kFlapsDown = 16384;
constexpr int32_t kGearLeverUp = 0, kGearLeverDown = 1;

template <uint32_t Trim, int Direction>
void trim(Variables& vars, uint32_t) {
    constexpr double limit = Trim == kVarElevatorTrim ? kElevatorTrimLimit : kRudderTrimLimit;
    vars.set(Trim, step_on_raster(vars.get(Trim), kTrimClicksPerUnit, Direction, -limit, limit));
}

template <uint32_t Lever, int32_t Position>
void move_lever(Variables& vars, uint32_t) {
    vars.set(Lever, Position);
}

constexpr VariableInfo kVariables[] = {
    {kVarElevatorTrim, "elevator trim", VarType::Float64, "-0.44 nose down to +0.44 nose up", 0},
    {kVarRudderTrim, "rudder trim", VarType::Float64, "-0.45 left to +0.45 right", 0},
    {kVarFlapsLever, "flap lever", VarType::Float64, "detents 0, 5461, 10922, 16384", kFlapsUp},
    {kVarFlapsExtension, "flap extension", VarType::Float64, "0 up to 16383 down", 0},
    {kVarGearLever, "gear lever", VarType::Float64, "0 up, 1 down", kGearLeverUp},
    {kVarGearExtension, "gear extension", VarType::Float64, "0 up to 16383 down and locked", 0},
};

constexpr KeyEventInfo kEvents[] = {
    {kEventElevatorTrimInc, "elevator trim nose up", trim<kVarElevatorTrim, +1>},
    {kEventElevatorTrimDec, "elevator trim nose down", trim<kVarElevatorTrim, -1>},
    {kEventRudderTrimInc, "rudder trim right", trim<kVarRudderTrim, +1>},
    {kEventRudderTrimDec, "rudder trim left", trim<kVarRudderTrim, -1>},
    {kEventFlapsUp, "flaps up", move_lever<kVarFlapsLever, kFlapsUp>},
    {kEventFlapsDetent1, "flaps first notch", move_lever<kVarFlapsLever, kFlapsDetent1>},
    {kEventFlapsDetent2, "flaps second notch", move_lever<kVarFlapsLever, kFlapsDetent2>},
    {kEventFlapsDown, "flaps full down", move_lever<kVarFlapsLever, kFlapsDown>},
    {kEventGearUp, "gear lever up", move_lever<kVarGearLever, kGearLeverUp>},
    {kEventGearDown, "gear lever down", move_lever<kVarGearLever, kGearLeverDown>},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(controls) { return {"controls", panel::systems::kVariables, panel::systems::kEvents}; }
