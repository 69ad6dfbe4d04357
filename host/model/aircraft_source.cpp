/*
 * AircraftSource puts the built-in aircraft model behind the panel's simulation source interface.
 * Each key event first changes the variables through apply_key_event and then reaches the aircraft
 * model by its id alone. Each step hands the variables and the failures in force to the aircraft,
 * and the source adds electrical and avionics failures whenever the aircraft reports that power
 * lost. The map gets the aircraft's position, heading and speed, and a fixed list of the demo
 * area's places that is built once and shared.
 */
#include "host/model/aircraft_source.h"

#include <vector>

#include "framework/numbers/failures.h"
#include "host/model/navaids.h"
#include "host/model/units.h"
#include "host/systems/systems.h"

namespace panel::model {
namespace {

// The demo area's airport, its runways and its navaids, as the map shows them.
std::vector<MapPlace> demo_area_places() {
    std::vector<MapPlace> all;
    const Airport& airport = demo_airport();
    for (const Runway& r : airport.runways) {
        // A runway is one place drawn from the threshold of ends[0] to that of ends[1], named by
        // the designator of ends[0].
        MapPlace p{MapPlace::Kind::Runway, r.ends[0].designator, r.ends[0].threshold.latitude_deg,
                   r.ends[0].threshold.longitude_deg};
        p.end_latitude = r.ends[1].threshold.latitude_deg;
        p.end_longitude = r.ends[1].threshold.longitude_deg;
        p.width_ft = r.width_ft;
        all.push_back(p);
    }
    all.push_back(
        {MapPlace::Kind::Airport, airport.ident, airport.reference.latitude_deg, airport.reference.longitude_deg});
    for (const Navaid& n : demo_navaids()) {
        // The kind starts as Vor only so the struct can be built; the switch sets the real kind,
        // and its continue skips the push for a glideslope.
        MapPlace p{MapPlace::Kind::Vor, n.ident, n.position.latitude_deg, n.position.longitude_deg, n.course_true_deg};
        switch (n.kind) {
            case NavaidKind::Vor: p.kind = n.dme ? MapPlace::Kind::VorDme : MapPlace::Kind::Vor; break;
            case NavaidKind::Ndb: p.kind = MapPlace::Kind::Ndb; break;
            case NavaidKind::Localizer: p.kind = MapPlace::Kind::Localiser; break;
            case NavaidKind::Marker: p.kind = MapPlace::Kind::Marker; break;
            // The glideslope stands by the runway: the map leaves it out.
            case NavaidKind::Glideslope: continue;
        }
        all.push_back(p);
    }
    return all;
}

}  // namespace

const Catalogue& AircraftSource::catalogue() const { return panel_catalogue(); }

void AircraftSource::hear_event(Variables& vars, uint32_t id, uint32_t parameter) {
    // The variables change before the aircraft model hears the id, so the aircraft sees the
    // event's effect.
    apply_key_event(vars, id, parameter);
    aircraft_.hear_event(id);
}

void AircraftSource::step(Variables& vars, const std::set<uint32_t>& failures) { aircraft_.step(vars, failures); }

void AircraftSource::add_failures(std::set<uint32_t>& in_force) const {
    // Only inserts: failures already in force stay, and the set absorbs one that is already there.
    if (!aircraft_.electrical_power()) in_force.insert(::sim::kFailElectrical);
    if (!aircraft_.avionics_power()) in_force.insert(::sim::kFailAvionics);
}

std::vector<std::string> AircraftSource::warnings() const {
    std::vector<std::string> sounding;
    if (aircraft_.stall_warning()) sounding.push_back("stall");
    if (aircraft_.gear_warning()) sounding.push_back("gear");
    return sounding;
}

std::span<const std::string_view> AircraftSource::situations() const { return situation_names(); }

bool AircraftSource::start(std::string_view situation, Variables& vars) {
    auto named = situation_named(situation);
    // An unknown name leaves the aircraft and the variables as they were.
    if (!named) return false;
    aircraft_.place(*named, vars);
    return true;
}

std::optional<MapAircraft> AircraftSource::map_aircraft() const {
    // The aircraft model flies in calm air: its track is its true heading
    // and its ground speed its true airspeed (zero standing on the ground).
    const FlightState& f = aircraft_.flight();
    return MapAircraft{f.latitude_deg, f.longitude_deg, f.heading_deg, f.airspeed_fps / kFeetPerSecondPerKnot};
}

std::span<const MapPlace> AircraftSource::map_places() const {
    // Built on the first call only; the span points into this static vector, so it stays valid for
    // the rest of the program.
    static const std::vector<MapPlace> places = demo_area_places();
    return places;
}

std::unique_ptr<AircraftSource> make_aircraft_source() { return std::make_unique<AircraftSource>(); }

}  // namespace panel::model
