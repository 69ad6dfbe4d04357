// The registry of aircraft systems: every file of host/systems/ that
// defines one, as the build lists them in systems_list.inc, and the
// catalogue of all their rows.
#include <vector>

#include "host/systems/system.h"

#define PANEL_SYSTEM_ENTRY(id) PANEL_SYSTEM(id);
#include "systems_list.inc"
#undef PANEL_SYSTEM_ENTRY

namespace panel {

std::span<const System> all_systems() {
    static const std::vector<System> systems = {
#define PANEL_SYSTEM_ENTRY(id) panel_system_##id(),
#include "systems_list.inc"
#undef PANEL_SYSTEM_ENTRY
    };
    return systems;
}

const Catalogue& panel_catalogue() {
    static const Catalogue catalogue = [] {
        std::vector<VariableInfo> variables;
        std::vector<KeyEventInfo> events;
        for (const System& system : all_systems()) {
            variables.insert(variables.end(), system.variables.begin(), system.variables.end());
            events.insert(events.end(), system.events.begin(), system.events.end());
        }
        return Catalogue(std::move(variables), std::move(events));
    }();
    return catalogue;
}

std::span<const VariableInfo> variable_catalogue() { return panel_catalogue().variables(); }
const VariableInfo* find_variable(uint32_t token) { return panel_catalogue().variable(token); }
std::span<const KeyEventInfo> key_event_table() { return panel_catalogue().events(); }
const KeyEventInfo* find_key_event(uint32_t id) { return panel_catalogue().event(id); }

}  // namespace panel
