// The aircraft's navigation receivers: the two NAV receivers (VOR and
// localiser, the first with its glideslope), their DMEs, the ADF and the
// marker beacon receiver. From where the aircraft is and what the radios are
// tuned to, they set the variables the course indicators, the ADF needle,
// the DME and the audio panel's marker lamps show.
#pragma once

#include "host/variables.h"

namespace panel::model {

// Where the aircraft is, for the radios.
struct NavPosition {
    double latitude_deg, longitude_deg;  // WGS84
    double altitude_ft;                  // above mean sea level
    double true_heading_deg, true_track_deg, ground_speed_kt;
};

// Sets every navigation-receiver variable (VOR/localiser deviation, TO/FROM,
// NAV and GS flags, glideslope, ADF bearing, DME distance and speed, marker
// beacon) from the tuned frequencies in `vars` and the position.
void update_radios(const NavPosition& position, Variables& vars);

// Magnetic variation of the demo area, degrees east positive.
double magnetic_variation_deg();

// Where the demo starts: the demo airport's runway threshold and heading
// (runway 27, standing still).
NavPosition demo_runway_start();

}  // namespace panel::model
