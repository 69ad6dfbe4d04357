#include "host/render/map_source.h"

#include <vector>

#include "host/sim/navaids.h"
#include "host/sim/navigation.h"

namespace panel::render {

std::span<const MapPlace> demo_area_places() {
    static const std::vector<MapPlace> places = [] {
        std::vector<MapPlace> all;
        const sim::Airport& airport = sim::demo_airport();
        for (const sim::Runway& r : airport.runways) {
            MapPlace p{MapPlace::Kind::Runway, r.ends[0].designator, r.ends[0].threshold.latitude_deg,
                       r.ends[0].threshold.longitude_deg};
            p.end_latitude = r.ends[1].threshold.latitude_deg;
            p.end_longitude = r.ends[1].threshold.longitude_deg;
            p.width_ft = r.width_ft;
            all.push_back(p);
        }
        all.push_back({MapPlace::Kind::Airport, airport.ident, airport.reference.latitude_deg,
                       airport.reference.longitude_deg});
        for (const sim::Navaid& n : sim::demo_navaids()) {
            MapPlace p{MapPlace::Kind::Vor, n.ident, n.position.latitude_deg, n.position.longitude_deg,
                       n.course_true_deg};
            switch (n.kind) {
                case sim::NavaidKind::Vor: p.kind = n.dme ? MapPlace::Kind::VorDme : MapPlace::Kind::Vor; break;
                case sim::NavaidKind::Ndb: p.kind = MapPlace::Kind::Ndb; break;
                case sim::NavaidKind::Localizer: p.kind = MapPlace::Kind::Localiser; break;
                case sim::NavaidKind::Marker: p.kind = MapPlace::Kind::Marker; break;
                // The glideslope stands by the runway: the map leaves it out.
                case sim::NavaidKind::Glideslope: continue;
            }
            all.push_back(p);
        }
        return all;
    }();
    return places;
}

MapAircraft map_aircraft(const PanelHost&) {
    // Until the aircraft model tells the host where the aircraft is, the map
    // shows the demo's start: the threshold of runway 27, standing still.
    const sim::NavPosition start = sim::demo_runway_start();
    return {start.latitude_deg, start.longitude_deg, start.true_track_deg, start.ground_speed_kt};
}

}  // namespace panel::render
