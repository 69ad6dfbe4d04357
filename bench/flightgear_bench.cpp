// What flying FlightGear costs the host per update: taking the changes the
// link received since the last update and converting each into its
// variables (FlightGearSource::apply_changes), for a few changes, a typical
// frame's worth and every property of the c172p mapping; and the whole step
// with the host's model beneath (its hands kept off what FlightGear supplies).
#include <benchmark/benchmark.h>

#include <memory>

#include "host/flightgear/flightgear_source.h"
#include "host/model/aircraft_source.h"

namespace {

using panel::flightgear::FlightGearLink;
using panel::flightgear::FlightGearSource;
using panel::flightgear::PropertyMap;

struct Flying {
    std::shared_ptr<const PropertyMap> map;
    std::shared_ptr<FlightGearLink> link;
    std::unique_ptr<FlightGearSource> source;
    std::unique_ptr<panel::Variables> vars;

    Flying() {
        map = std::make_shared<const PropertyMap>(panel::flightgear::read_property_map(
            std::string(PANEL_SOURCE_DIR) + "/aircraft/flightgear/c172p.map",
            panel::model::make_aircraft_source()->catalogue()));
        // Nobody listens on port 9: the link waits, and the changes are the
        // bench's own, through the same store FlightGear's go into.
        link = std::make_shared<FlightGearLink>("127.0.0.1", 9, map->paths);
        source = std::make_unique<FlightGearSource>(map, link);
        vars = std::make_unique<panel::Variables>(source->catalogue());
    }
    void change(size_t count, double value) {
        for (size_t i = 0; i < count; ++i) link->set(i % map->paths.size(), value + static_cast<double>(i));
    }
};

Flying& flying() {
    static Flying f;
    return f;
}

void flightgear_apply_changes(benchmark::State& state) {
    Flying& f = flying();
    const auto count = static_cast<size_t>(state.range(0));
    double v = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.change(count, v += 1);
        state.ResumeTiming();
        f.source->apply_changes(*f.vars);
    }
    state.counters["changes"] = static_cast<double>(count);
}
BENCHMARK(flightgear_apply_changes)->Arg(5)->Arg(40)->Arg(80);

void flightgear_step(benchmark::State& state) {
    Flying& f = flying();
    const auto count = static_cast<size_t>(state.range(0));
    const std::set<uint32_t> none;
    double v = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.change(count, v += 1);
        state.ResumeTiming();
        f.source->step(*f.vars, none);
    }
    state.counters["changes"] = static_cast<double>(count);
}
BENCHMARK(flightgear_step)->Arg(0)->Arg(40)->Arg(80);

}  // namespace
