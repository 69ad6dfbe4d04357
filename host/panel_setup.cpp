#include "host/panel_setup.h"

namespace panel {

void set_up_panel(PanelHost& host, const PanelConfig& config) {
    auto where = [&](const GaugePlacement& g) { return config.path + ":" + std::to_string(g.line) + ": "; };
    // Modules in order of first use; a module that cannot be loaded is
    // named with the line of the first gauge that wants it.
    for (const WindowConfig& window : config.windows) {
        for (const GaugePlacement& g : window.gauges) {
            std::string module = g.gauge.substr(0, g.gauge.find('!'));
            if (host.module(module) != nullptr) continue;
            try {
                host.load(module);
            } catch (const LoadError& e) {
                throw ConfigError(where(g) + "cannot load module " + module + ": " + e.what());
            }
        }
    }
    for (const WindowConfig& window : config.windows) {
        for (const GaugePlacement& g : window.gauges) {
            if (host.gauge(g.gauge) == nullptr)
                throw ConfigError(where(g) + "no loaded module has the gauge \"" + g.gauge + "\"");
        }
        host.set_window(window.ident, window.visible);
    }
}

}  // namespace panel
