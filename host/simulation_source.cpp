/*
 * Joins a source's situation names with commas, or gives "none" when it lists none.
 */
#include "host/simulation_source.h"

namespace panel {

std::string situation_list(const SimulationSource& source) {
    std::string list;
    for (std::string_view name : source.situations()) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list.empty() ? "none" : list;
}

}  // namespace panel
