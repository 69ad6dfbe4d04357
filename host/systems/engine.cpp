// The engine: its instruments, the throttle, propeller and mixture levers,
// the primer, the magneto/start key and the cowl flaps.
//
// The aircraft starts in the demo's cruise: 3000 ft, 2400 rpm and 24 inches
// of manifold pressure, mixture leaned a little, cowl flaps closed.
#include <algorithm>

#include "framework/numbers/engine.h"
#include "framework/numbers/simulator.h"
#include "host/systems/system.h"
#include "host/systems/units.h"

namespace panel::systems {
namespace {

using namespace sim;

using units::kPsfPerInHg, units::kPsfPerPsi, units::kRankineOffset;

// Levers run from 0 (back) to 16383 (full forward); a step event moves one
// of 128 notches, so a drag's four steps move a lever 1/32 of its travel.
constexpr double kLeverNotchesPerUnit = 1.0 / 128;

// Cowl flaps: closed, trail (half open) and open.
constexpr double kCowlFlapsNotchesPerUnit = 2;

// The set events take the position as their parameter, a signed 32-bit
// number held within the lever's travel.
template <uint32_t Lever>
void set_lever(Variables& vars, uint32_t parameter) {
    vars.set(Lever, std::clamp<double>(static_cast<int32_t>(parameter), 0, kLeverFull));
}

template <uint32_t Lever, int Direction>
void step_lever(Variables& vars, uint32_t) {
    vars.set(Lever, step_on_raster(vars.get(Lever), kLeverNotchesPerUnit, Direction, 0, kLeverFull));
}

// The key turns one position at a time and stops at OFF and at START. START
// does not spring back here: nothing moves by itself in the systems model.
template <int Direction>
void turn_key(Variables& vars, uint32_t) {
    int32_t position = vars.get_integer(kVarMagnetoSwitch) + Direction;
    vars.set(kVarMagnetoSwitch, std::clamp(position, kMagnetoOff, kMagnetoStart));
}

template <int Direction>
void step_cowl_flaps(Variables& vars, uint32_t) {
    vars.set(kVarCowlFlaps, step_on_raster(vars.get(kVarCowlFlaps), kCowlFlapsNotchesPerUnit, Direction, 0, 1));
}

constexpr VariableInfo kVariables[] = {
    {kVarEngineRpm, "engine speed", VarType::Float64, "rpm", 2400},
    {kVarManifoldPressure, "manifold pressure", VarType::Float64, "lb/sq ft", 24 * kPsfPerInHg},
    {kVarFuelFlow, "fuel flow", VarType::Float64, "lb/h", 60},
    {kVarExhaustGasTemperature, "exhaust gas temperature", VarType::Float64, "degrees Rankine", 1350 + kRankineOffset},
    {kVarOilTemperature, "oil temperature", VarType::Float64, "degrees Rankine", 190 + kRankineOffset},
    {kVarOilPressure, "oil pressure", VarType::Float64, "lb/sq ft", 75 * kPsfPerPsi},
    {kVarThrottleLever, "throttle lever", VarType::Float64, "0 to 16383", 12288},
    {kVarPropellerLever, "propeller lever", VarType::Float64, "0 to 16383", 12288},
    {kVarMixtureLever, "mixture lever", VarType::Float64, "0 to 16383", 13056},
    {kVarMagnetoSwitch, "magneto/start key", VarType::Int32, "0 OFF, 1 R, 2 L, 3 BOTH, 4 START", kMagnetoBoth},
    {kVarPrimer, "primer plunger", VarType::Float64, "0 in, 1 out", 0},
    {kVarCowlFlaps, "cowl flaps", VarType::Float64, "0 closed to 1 open", 0},
};

constexpr KeyEventInfo kEvents[] = {
    {kEventThrottleSet, "throttle to position", set_lever<kVarThrottleLever>},
    {kEventThrottleInc, "throttle forward", step_lever<kVarThrottleLever, +1>},
    {kEventThrottleDec, "throttle back", step_lever<kVarThrottleLever, -1>},
    {kEventPropellerSet, "propeller lever to position", set_lever<kVarPropellerLever>},
    {kEventPropellerInc, "propeller lever forward", step_lever<kVarPropellerLever, +1>},
    {kEventPropellerDec, "propeller lever back", step_lever<kVarPropellerLever, -1>},
    {kEventMixtureSet, "mixture to position", set_lever<kVarMixtureLever>},
    {kEventMixtureInc, "mixture richer", step_lever<kVarMixtureLever, +1>},
    {kEventMixtureDec, "mixture leaner", step_lever<kVarMixtureLever, -1>},
    {kEventMagnetoLeft, "magneto key left", turn_key<-1>},
    {kEventMagnetoRight, "magneto key right", turn_key<+1>},
    {kEventPrimer, "primer out/in", toggle<kVarPrimer>},
    {kEventCowlFlapsOpen, "cowl flaps open a notch", step_cowl_flaps<+1>},
    {kEventCowlFlapsClose, "cowl flaps close a notch", step_cowl_flaps<-1>},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(engine) { return {"engine", panel::systems::kVariables, panel::systems::kEvents}; }
