// The panel the live server runs, in its three parts: the update loop that
// flies the host, the protocol that tells the pages of it and acts on their
// messages, and the files the pages fetch.
#pragma once

#include <string>

#include "host/panel_config.h"
#include "host/serve/page_protocol.h"
#include "host/serve/panel_files.h"
#include "host/serve/update_loop.h"

namespace panel::serve {

struct LivePanel {
    // Sets the configuration's panel up on a fresh host (modules from
    // `modules_dir`, the aircraft moved by what `make_source` makes).
    // Throws ConfigError, LoadError.
    LivePanel(std::string modules_dir, PanelConfig config, SourceFactory make_source)
        : loop(std::move(modules_dir), std::move(config), std::move(make_source)), protocol(loop), files(loop) {}

    UpdateLoop loop;
    PageProtocol protocol;
    PanelFiles files;
};

}  // namespace panel::serve
