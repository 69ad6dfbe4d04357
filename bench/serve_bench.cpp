// The live panel's cost per cycle: what the server does 18 times a second
// for the pages (the model's step, every gauge's update, the draw
// operations of the gauges that changed, the frame's JSON), against a full
// frame and against writing the whole panel's pixels once.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "framework/numbers/flight.h"
#include "host/panel_config.h"
#include "host/serve/live_panel.h"
#include "host/model/aircraft_source.h"

namespace {

const std::string kConfig = std::string(PANEL_DEMO_DIR) + "/panel.cfg";

panel::serve::LivePanel& live_panel() {
    static panel::serve::LivePanel live(PANEL_GAUGE_DIR, panel::read_panel_config(kConfig),
                                        panel::model::make_aircraft_source);
    return live;
}

// The whole aircraft flying: the cruise with the panel's radios as the host
// starts them. Bytes per frame, times 18, is what one page receives a second.
void live_frame_flying(benchmark::State& state) {
    auto& live = live_panel();
    live.loop.host().start("approach");
    live.loop.set_paused(false);
    double bytes = 0, gauges = 0;
    for (auto _ : state) {
        live.loop.cycle();
        auto frame = live.protocol.frame();
        if (frame) bytes += static_cast<double>(frame->size());
        benchmark::DoNotOptimize(frame);
    }
    state.counters["bytes_per_frame"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_second_at_18Hz"] = benchmark::Counter(bytes * 18, benchmark::Counter::kAvgIterations);
    (void)gauges;
}
BENCHMARK(live_frame_flying)->Unit(benchmark::kMicrosecond);

// The frame alone (the cycle before it not timed): paused and settled,
// one needle (the airspeed) moves each cycle...
void live_frame_one_needle(benchmark::State& state) {
    auto& live = live_panel();
    live.loop.set_paused(true);
    for (int i = 0; i < 400; ++i) {
        live.loop.cycle();
        live.protocol.frame();
    }
    double speed = 100;
    for (auto _ : state) {
        state.PauseTiming();
        speed = speed == 100 ? 101 : 100;
        live.loop.host().variables().set(::sim::kVarIndicatedAirspeed, speed);
        live.loop.cycle();
        state.ResumeTiming();
        benchmark::DoNotOptimize(live.protocol.frame());
    }
}
BENCHMARK(live_frame_one_needle)->Unit(benchmark::kMicrosecond);

// ...and every gauge of the whole aircraft drawn anew and sent.
void live_frame_full(benchmark::State& state) {
    auto& live = live_panel();
    live.loop.set_paused(true);
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        live.loop.cycle();
        live.protocol.resend_all();
        state.ResumeTiming();
        auto frame = live.protocol.frame();
        bytes += static_cast<double>(frame ? frame->size() : 0);
        benchmark::DoNotOptimize(frame);
    }
    state.counters["bytes_per_frame"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(live_frame_full)->Unit(benchmark::kMicrosecond);

// The update cycle every frame follows (paused: every gauge's update, no model step).
void live_cycle_paused(benchmark::State& state) {
    auto& live = live_panel();
    live.loop.set_paused(true);
    for (auto _ : state) live.loop.cycle();
}
BENCHMARK(live_cycle_paused)->Unit(benchmark::kMicrosecond);

// Writing every pixel of the whole panel once (its bounding box of windows,
// 32 bits a pixel): the yardstick for a full frame.
void panel_pixels_memset(benchmark::State& state) {
    const panel::PanelConfig::Screen screen = panel::read_panel_config(kConfig).screen();
    std::vector<unsigned char> pixels(static_cast<size_t>(screen.width * screen.height * 4));
    int value = 0;
    for (auto _ : state) {
        std::memset(pixels.data(), ++value & 0xFF, pixels.size());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(pixels.size());
}
BENCHMARK(panel_pixels_memset)->Unit(benchmark::kMicrosecond);

}  // namespace
