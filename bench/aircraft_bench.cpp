// The aircraft behind the panel: one step of the aircraft model, and one
// update cycle of every gauge of all nine modules, without and with the
// model's step (the live panel's work 18 times a second).
//   build/bin/panel_bench --benchmark_filter='model|whole'
#include <benchmark/benchmark.h>

#include <cstdint>
#include <set>

#include "framework/numbers/autopilot.h"
#include "host/panel_host.h"
#include "host/model/aircraft_model.h"
#include "host/model/aircraft_source.h"
#include "host/systems/systems.h"

namespace {

namespace n = ::sim;

constexpr const char* kModules[] = {"Radios",   "Mainpanel",  "Gyropanel",     "Navpanel",    "Controls",
                                    "Pedestal", "Switchpanel", "Attitudepanel", "Compasspanel"};

// The demo's cruise with the autopilot turning and climbing, and every
// radio receiving.
void fly_with_the_autopilot(panel::Variables& vars) {
    vars.set(n::kVarApMaster, 1);
    vars.set(n::kVarApHeadingHold, 1);
    vars.set(n::kVarHeadingBug, 180);
    vars.set(n::kVarApAltitudeHold, 1);
    vars.set(n::kVarApAltitude, 4000);
    vars.set(n::kVarApVerticalSpeed, 500);
}

void aircraft_model_step(benchmark::State& state) {
    panel::Variables vars(panel::panel_catalogue());
    panel::model::AircraftModel model;
    fly_with_the_autopilot(vars);
    const std::set<uint32_t> no_failures;
    for (auto _ : state) {
        model.step(vars, no_failures);
        benchmark::DoNotOptimize(vars);
    }
    state.SetLabel("one step of 1/18 s, navigation radios included");
}
BENCHMARK(aircraft_model_step)->Unit(benchmark::kMicrosecond);

struct WholePanel {
    panel::PanelHost host{PANEL_GAUGE_DIR, panel::model::make_aircraft_source()};
    WholePanel() {
        for (const char* module : kModules) host.load(module);
        host.press(*host.gauge("Radios!RadioComNav1"), 95, 195);
        host.press(*host.gauge("Radios!RadioComNav2"), 95, 195);
        host.press(*host.gauge("Radios!RadioTrans"), 45, 40);
        host.press(*host.gauge("Radios!RadioDME"), 325, 95);
        host.release();
        fly_with_the_autopilot(host.variables());
        host.simulate(18);
    }
};

void whole_panel_update(benchmark::State& state) {
    WholePanel panel;
    for (auto _ : state) panel.host.update();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(panel.host.gauges().size()));
    state.SetLabel(std::to_string(panel.host.gauges().size()) + " gauges of 9 modules, items: gauges updated");
}
BENCHMARK(whole_panel_update)->Unit(benchmark::kMicrosecond);

void whole_panel_simulate(benchmark::State& state) {
    WholePanel panel;
    for (auto _ : state) panel.host.simulate(1);
    state.SetLabel("a model step and the update of every gauge");
}
BENCHMARK(whole_panel_simulate)->Unit(benchmark::kMicrosecond);

}  // namespace
