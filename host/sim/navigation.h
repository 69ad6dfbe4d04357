// PLACEHOLDER until the navigation receivers land: the interface the aircraft
// model calls, with a stand-in that sets nothing.
#pragma once

#include "host/variables.h"

namespace panel::sim {

struct NavPosition {            // where the aircraft is, for the radios
    double latitude_deg, longitude_deg;   // WGS84
    double altitude_ft;                   // above mean sea level
    double true_heading_deg, true_track_deg, ground_speed_kt;
};

// Sets every navigation-receiver variable (VOR/localiser deviation, TO/FROM, NAV and GS flags,
// glideslope, ADF bearing, DME distance and speed, marker beacon) from the tuned frequencies
// in `vars` and the position.
void update_radios(const NavPosition& position, Variables& vars);

// Magnetic variation of the demo area, degrees east positive.
double magnetic_variation_deg();

// Where the demo starts: the demo airport's runway threshold and heading.
NavPosition demo_runway_start();

}  // namespace panel::sim
