// What the GPS's moving map shows of the host: the demo area's radio aids,
// airport and runways, and the aircraft.
#pragma once

#include <span>

#include "host/panel_host.h"
#include "host/render/moving_map.h"

namespace panel::render {

// The demo area's places, from its survey (host/model/navaids.h).
std::span<const MapPlace> demo_area_places();

// Where the aircraft is and where it goes.
MapAircraft map_aircraft(const PanelHost& host);

}  // namespace panel::render
