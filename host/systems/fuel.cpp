// The fuel system: the two wing tanks, the fuel selector, the electric fuel
// pump and the low-fuel warning. The aircraft starts in cruise on the left
// tank with the pump off.
#include "framework/numbers/fuel.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

// Selector positions; the panel's selector has no BOTH, which it shows as LEFT.
constexpr int32_t kSelectorOff = 0, kSelectorLeft = 2, kSelectorRight = 3;

template <int32_t Position>
void select_tank(Variables& vars, uint32_t) {
    vars.set(kVarFuelSelector, Position);
}

constexpr VariableInfo kVariables[] = {
    {kVarFuelRightTank, "fuel quantity, right tank", VarType::Float64, "US gal", 30},
    {kVarFuelLeftTank, "fuel quantity, left tank", VarType::Float64, "US gal", 30},
    {kVarLowFuelWarning, "low-fuel warning", VarType::Float64, "0/1", 0},
    {kVarFuelSelector, "fuel selector", VarType::Int32, "0 OFF, 1 BOTH, 2 LEFT, 3 RIGHT", kSelectorLeft},
    {kVarFuelPump, "fuel pump switch", VarType::Float64, "0/1", 0},
};

constexpr KeyEventInfo kEvents[] = {
    {kEventFuelSelectorOff, "fuel selector OFF", select_tank<kSelectorOff>},
    {kEventFuelSelectorLeft, "fuel selector LEFT", select_tank<kSelectorLeft>},
    {kEventFuelSelectorRight, "fuel selector RIGHT", select_tank<kSelectorRight>},
    {kEventFuelPump, "fuel pump on/off", toggle<kVarFuelPump>},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(fuel) { return {"fuel", panel::systems::kVariables, panel::systems::kEvents}; }
