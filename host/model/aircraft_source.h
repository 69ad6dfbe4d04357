// The built-in aircraft model as the panel's simulation source: the host's
// systems model answers every key event, and the aircraft model flies.
#pragma once

#include <memory>

#include "host/model/aircraft_model.h"
#include "host/simulation_source.h"

namespace panel::model {

class AircraftSource final : public SimulationSource {
public:
    const Catalogue& catalogue() const override;
    void hear_event(Variables& vars, uint32_t id, uint32_t parameter) override;
    void step(Variables& vars, const std::set<uint32_t>& failures) override;
    void add_failures(std::set<uint32_t>& in_force) const override;
    std::span<const std::string_view> situations() const override;
    bool start(std::string_view situation, Variables& vars) override;
    double seconds() const override { return aircraft_.seconds(); }
    std::vector<std::string> take_messages() override { return aircraft_.take_messages(); }
    std::vector<std::string> warnings() const override;
    std::optional<MapAircraft> map_aircraft() const override;
    std::span<const MapPlace> map_places() const override;

    // The aircraft itself, for tests and tools that look inside it.
    AircraftModel& aircraft() { return aircraft_; }
    const AircraftModel& aircraft() const { return aircraft_; }

private:
    AircraftModel aircraft_;
};

std::unique_ptr<AircraftSource> make_aircraft_source();

}  // namespace panel::model
