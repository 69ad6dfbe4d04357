#include "host/serve/serve_command.h"

#include <iostream>
#include <limits>
#include <stdexcept>

#include "host/dylib.h"
#include "host/model/aircraft_source.h"
#include "host/number_text.h"
#include "host/serve/server.h"

namespace panel::serve {

int serve_command(const std::vector<std::string>& args, const std::string& modules_dir) {
    std::string config_path, listen = "127.0.0.1", scenario;
    uint16_t port = 8080;
    bool paused = false;
    std::vector<std::string> allowed_hosts;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            auto value = [&]() -> const std::string& {
                if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
                return args[++i];
            };
            if (a == "--port") port = static_cast<uint16_t>(read_integer(value(), "--port", 0, std::numeric_limits<uint16_t>::max()));
            else if (a == "--listen") listen = value();
            else if (a == "--allow-host") allowed_hosts.push_back(value());
            else if (a == "--scenario") scenario = value();
            else if (a == "--paused") paused = true;
            else if (config_path.empty() && !a.empty() && a[0] != '-') config_path = a;
            else throw std::invalid_argument("unexpected argument \"" + a + "\"");
        }
        if (config_path.empty()) throw std::invalid_argument("serve needs CONFIG");
    } catch (const std::invalid_argument& e) {
        std::cerr << "panelhost serve: " << e.what() << "\n";
        return 2;
    }

    try {
        LivePanel panel(modules_dir, read_panel_config(config_path), model::make_aircraft_source);
        if (!scenario.empty()) {
            std::string output;
            int exit = panel.loop.run_scenario(scenario, output);
            if (exit == 2) {
                std::cerr << "panelhost serve: the scenario stopped at an error:\n" << output;
                return 2;
            }
            std::cout << output;
        }
        panel.loop.set_paused(paused);
        Server server(panel, listen, port, allowed_hosts);
        std::string host = listen.find(':') != std::string::npos ? "[" + listen + "]" : listen;
        std::cout << "serving http://" << host << ":" << server.port() << "/" << std::endl;
        if (listen == "0.0.0.0" || listen == "::")
            std::cout << "open http://THIS-MACHINE'S-ADDRESS:" << server.port()
                      << "/ from a tablet on the same network (hostname -I lists the addresses)" << std::endl;
        server.run(/*signals=*/true);
        std::cout << "stopped" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "panelhost serve: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace panel::serve
