// FlightGear as the panel's simulation source: the built-in aircraft model
// runs beneath it and keeps what the mapping leaves to the host (on the
// c172p: the retractable gear, the cowl flaps, the constant-speed
// propeller), while every variable FlightGear supplies takes FlightGear's
// latest value each step and stands still otherwise. Each key event the
// panel sends has the host's own effect at once and becomes the mapped
// property write; each failure asked for fails FlightGear's system where the
// mapping names one. The mapping and the link outlive each flight's source.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "host/flightgear/link.h"
#include "host/flightgear/property_map.h"
#include "host/model/aircraft_source.h"

namespace panel::flightgear {

class FlightGearSource final : public SimulationSource {
public:
    FlightGearSource(std::shared_ptr<const PropertyMap> map, std::shared_ptr<FlightGearLink> link);

    const Catalogue& catalogue() const override { return inner_.catalogue(); }
    void hear_event(Variables& vars, uint32_t id, uint32_t parameter) override;
    void step(Variables& vars, const std::set<uint32_t>& failures) override;
    void add_failures(std::set<uint32_t>& in_force) const override { inner_.add_failures(in_force); }
    std::span<const std::string_view> situations() const override { return inner_.situations(); }
    bool start(std::string_view situation, Variables& vars) override { return inner_.start(situation, vars); }
    double seconds() const override { return inner_.seconds(); }
    std::optional<MapAircraft> map_aircraft() const override { return inner_.map_aircraft(); }
    std::span<const MapPlace> map_places() const override { return inner_.map_places(); }

    // Brings the variables FlightGear changed since the last time up to date
    // (each step does it after the host's model has run).
    void apply_changes(Variables& vars);
    // Whether FlightGear supplies the variable now (mapped, and a property
    // this FlightGear has), else the host's model does.
    bool from_simulator(uint32_t token) const;

    const PropertyMap& map() const { return *map_; }
    FlightGearLink& link() { return *link_; }
    const FlightGearLink& link() const { return *link_; }

private:
    // The variable's value from the latest values of the properties it
    // reads; nothing while none of them has one.
    std::optional<double> reading(const VariableRow& row) const;

    std::shared_ptr<const PropertyMap> map_;
    std::shared_ptr<FlightGearLink> link_;
    model::AircraftSource inner_;
    // The mapped rows, and for each property the rows that read it.
    std::vector<const VariableRow*> mapped_;
    std::vector<std::vector<const VariableRow*>> readers_;
    std::vector<double> values_;      // each property's latest value
    std::vector<bool> known_;         // ... whether there is one
    std::vector<double> held_;        // mapped variables before the model's step
    std::vector<PropertyChange> changes_;
    uint64_t seen_ = 0;
    std::set<uint32_t> failed_;
};

}  // namespace panel::flightgear
