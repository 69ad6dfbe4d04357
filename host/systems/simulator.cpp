// What the simulator itself keeps, beyond any aircraft system: the tick
// counter the update cycle advances.
#include "framework/numbers/simulator.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

constexpr VariableInfo kVariables[] = {
    {kVarTicks, "tick counter", VarType::Float64, "updates", 0},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(simulator) { return {"simulator", panel::systems::kVariables, {}}; }
