// panelhost serve CONFIG [--port N] [--listen ADDR] [--scenario FILE] [--paused]
//                        [--flightgear [HOST:]PORT [--flightgear-map FILE]]
#pragma once

#include <string>
#include <vector>

namespace panel::serve {

// Runs the live panel until SIGINT or SIGTERM. Exit 0 after a signal, 1 when
// the panel cannot be set up or the address not listened on, 2 for bad
// arguments or a scenario script error.
int serve_command(const std::vector<std::string>& args, const std::string& modules_dir);

}  // namespace panel::serve
