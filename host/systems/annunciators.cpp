// Annunciator lamps of no other system: the door seal. (The other lamps read
// their own systems' variables.) The door is sealed: the lamp is dark.
#include "framework/numbers/annunciators.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

constexpr VariableInfo kVariables[] = {
    {kVarDoorSealWarning, "door seal warning", VarType::Float64, "0/1", 0},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(annunciators) { return {"annunciators", panel::systems::kVariables, {}}; }
