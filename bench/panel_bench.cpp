// How long the panel host takes for its two regular jobs: one update cycle
// of the core, and a full redraw of a panel window.
//   build/bin/panel_bench
#include <benchmark/benchmark.h>

#include <string>

#include "framework/numbers/radios.h"
#include "host/panel_setup.h"
#include "host/render/gauge_renderer.h"
#include "host/model/aircraft_source.h"
#include "host/model/navigation.h"
#include "host/systems/systems.h"

namespace {

struct RadioPanel {
    panel::PanelHost host{PANEL_GAUGE_DIR, panel::model::make_aircraft_source()};
    panel::PanelConfig config = panel::read_panel_config(std::string(PANEL_SOURCE_DIR) + "/aircraft/radio_stack.cfg");
    RadioPanel() {
        panel::set_up_panel(host, config);
        host.press(*host.gauge("Radios!RadioComNav1"), 95, 195);
        host.press(*host.gauge("Radios!RadioComNav2"), 95, 195);
        host.press(*host.gauge("Radios!RadioTrans"), 45, 40);
        host.press(*host.gauge("Radios!RadioTrans"), 45, 40);
        host.press(*host.gauge("Radios!RadioDME"), 325, 95);
        host.release();
        host.update();
    }
};

void core_update_cycle(benchmark::State& state) {
    RadioPanel panel;
    for (auto _ : state) panel.host.update();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(panel.host.gauges().size()));
    state.SetLabel("items: gauges updated");
}
BENCHMARK(core_update_cycle);

void redraw_window(benchmark::State& state) {
    RadioPanel panel;
    panel::render::Renderer renderer;
    double scale = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        panel.host.update();
        auto image = renderer.window_image(panel.host, panel.config.windows[0], scale, {});
        benchmark::DoNotOptimize(image.get());
    }
    state.SetLabel("window " + std::to_string(panel.config.windows[0].width) + "x" +
                   std::to_string(panel.config.windows[0].height) + " at scale " + std::to_string(scale));
}
BENCHMARK(redraw_window)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void redraw_gauge(benchmark::State& state) {
    RadioPanel panel;
    panel::render::Renderer renderer;
    panel::GaugeState& radio = *panel.host.gauge("Radios!RadioComNav1");
    for (auto _ : state) {
        auto image = renderer.gauge_image(radio, 1.0, {});
        benchmark::DoNotOptimize(image.get());
    }
}
BENCHMARK(redraw_gauge)->Unit(benchmark::kMillisecond);

// The navigation receivers' share of a simulation step: NAV 1 on the ILS
// (localiser and glideslope), NAV 2 on a VOR/DME, the ADF on the locator,
// and the three markers, 6 NM out on the approach.
void navigation_radios(benchmark::State& state) {
    panel::Variables vars(panel::panel_catalogue());
    vars.set(sim::kVarNav1Frequency, 0x1050);
    vars.set(sim::kVarNav2Frequency, 0x1340);
    vars.set(sim::kVarAdfFrequency, 0x0350);
    panel::model::NavPosition on_approach = panel::model::demo_runway_start();
    on_approach.longitude_deg += 0.14;
    on_approach.altitude_ft += 1900;
    on_approach.ground_speed_kt = 100;
    for (auto _ : state) {
        panel::model::update_radios(on_approach, vars);
        benchmark::DoNotOptimize(vars);
    }
}
BENCHMARK(navigation_radios)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
