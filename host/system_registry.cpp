// The registry of aircraft systems: every file of host/systems/, as the
// build lists them in systems_list.inc.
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

}  // namespace panel
