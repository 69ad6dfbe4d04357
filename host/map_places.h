// What the GPS's moving map shows: the aircraft, and the places around it.
#pragma once

#include <string>

namespace panel {

// A place on the map.
struct MapPlace {
    enum class Kind { Vor, VorDme, Ndb, Localiser, Marker, Airport, Runway };
    Kind kind = Kind::Vor;
    std::string ident;
    double latitude = 0;   // degrees north
    double longitude = 0;  // degrees east
    // A localiser's front course, a marker's course across which it lies:
    // degrees true.
    double course = 0;
    // A runway: its far threshold, and its width in feet.
    double end_latitude = 0;
    double end_longitude = 0;
    double width_ft = 0;
};

struct MapAircraft {
    double latitude = 0;
    double longitude = 0;
    double track = 0;         // degrees true
    double ground_speed = 0;  // knots
};

}  // namespace panel
