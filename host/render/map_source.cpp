/*
 * Builds the moving map's data from the host's aircraft model: the demo area's places come from
 * its airport survey and radio-aid list, and the aircraft's position, track and speed come from
 * the model's flight state. The two functions share no state, so either may be called alone.
 */
#include "host/render/map_source.h"

#include <vector>

#include "host/model/aircraft_model.h"
#include "host/model/navaids.h"
#include "host/model/units.h"

namespace panel::render {

std::span<const MapPlace> demo_area_places() {
    // The vector is filled once, on the first call, and C++ makes that first initialisation
    // thread-safe. The returned span stays valid for the whole program because it points into this
    // static vector.
    static const std::vector<MapPlace> places = [] {
        std::vector<MapPlace> all;
        const model::Airport& airport = model::demo_airport();
        for (const model::Runway& r : airport.runways) {
            // Each runway is one line from the threshold of its first end to the threshold of its
            // second, named by its first end's designator.
            MapPlace p{MapPlace::Kind::Runway, r.ends[0].designator, r.ends[0].threshold.latitude_deg,
                       r.ends[0].threshold.longitude_deg};
            p.end_latitude = r.ends[1].threshold.latitude_deg;
            p.end_longitude = r.ends[1].threshold.longitude_deg;
            p.width_ft = r.width_ft;
            all.push_back(p);
        }
        all.push_back({MapPlace::Kind::Airport, airport.ident, airport.reference.latitude_deg,
                       airport.reference.longitude_deg});
        for (const model::Navaid& n : model::demo_navaids()) {
            // Vor is only a placeholder here; the switch below sets the real kind from the aid's
            // kind and, for a VOR, from whether it has DME.
            MapPlace p{MapPlace::Kind::Vor, n.ident, n.position.latitude_deg, n.position.longitude_deg,
                       n.course_true_deg};
            switch (n.kind) {
                case model::NavaidKind::Vor: p.kind = n.dme ? MapPlace::Kind::VorDme : MapPlace::Kind::Vor; break;
                case model::NavaidKind::Ndb: p.kind = MapPlace::Kind::Ndb; break;
                case model::NavaidKind::Localizer: p.kind = MapPlace::Kind::Localiser; break;
                case model::NavaidKind::Marker: p.kind = MapPlace::Kind::Marker; break;
                // The glideslope stands by the runway: the map leaves it out.
                case model::NavaidKind::Glideslope: continue;
            }
            all.push_back(p);
        }
        return all;
    }();
    return places;
}

MapAircraft map_aircraft(const PanelHost& host) {
    // The aircraft model flies in calm air: its track is its true heading
    // and its ground speed its true airspeed (zero standing on the ground).
    const model::FlightState& f = host.aircraft().flight();
    // Dividing feet per second by feet per second per knot gives knots.
    return {f.latitude_deg, f.longitude_deg, f.heading_deg, f.airspeed_fps / model::kFeetPerSecondPerKnot};
}

}  // namespace panel::render
