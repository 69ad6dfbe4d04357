// Fuzzing the panel script runner: any text runs against a fresh host with
// the project's module files, and ends with expectations met or failed or a
// script error, never anything else. Renders are drawn in memory only, and
// update counts are kept low so that each input runs quickly.
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "host/script.h"
#include "host/systems/systems.h"
#if PANEL_HAS_MODEL
#include "host/model/aircraft_source.h"
#endif
#if PANEL_HAS_DRAWING
#include "host/render/gauge_renderer.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    panel::ScriptOptions options;
    options.modules_dir = PANEL_FUZZ_GAUGES;
    options.max_cycles = 5;
#if PANEL_HAS_MODEL
    options.make_source = panel::model::make_aircraft_source;
#else
    options.make_source = panel::make_panel_systems;
#endif
#if PANEL_HAS_DRAWING
    options.renderer = [](panel::PanelHost& host, panel::GaugeState& gauge, const std::string&, double scale) {
        if (scale > 2) return;  // the limits are tested elsewhere; big pictures only slow fuzzing
        panel::render::Renderer renderer;
        renderer.gauge_image(gauge, scale, {.night = true, .selection = host.selection()});
    };
#endif
    std::ostringstream out, err;
    panel::PanelHost host(options.modules_dir, options.make_source());
    panel::run_script_text(fuzz::text_of(data, size), "fuzz.panel", host, options, out, err);
    return 0;
}
