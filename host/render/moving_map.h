// The GPS's moving map: north up, centred on the aircraft, showing its
// track ahead and the navaids and airports around it. Drawn by the host
// into the GPS window (the window the panel's GPS button opens), inside the
// see-through screen of the window's picture.
#pragma once

#include <cairo.h>

#include <span>

#include "host/map_places.h"

namespace panel::render {

struct MapArea {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

// The map's range: nautical miles from the aircraft to the nearer edge.
constexpr double kMapRange = 10;

// The range that shows the nearest airport: the smallest of 5, 10, 20, 40
// and 80 NM that holds it with a little room, 80 NM when none does (or
// there is no airport), as a GPS on automatic range steps out.
double automatic_map_range(const MapAircraft& aircraft, std::span<const MapPlace> places);

// Draws the map filling `area` of `cr`.
void draw_moving_map(cairo_t* cr, const MapArea& area, const MapAircraft& aircraft, std::span<const MapPlace> places,
                     double range = kMapRange);

}  // namespace panel::render
