// The demo area: Caldmoor Regional airport and the radio aids around it,
// as a pilot's chart lists them. The navigation receivers tune these, and the
// GPS moving map draws them.
//
// Everything is one self-consistent survey: the airport's main runway is
// given by the threshold of runway 27 and its true heading; the ILS to that
// runway (localiser beyond the far end, glideslope abeam the touchdown zone,
// the three marker beacons and the locator at the outer marker) is placed
// from it along the runway's extended centreline; the VORs stand at their
// own surveyed points.
#pragma once

#include <span>

#include "host/model/geodesy.h"

namespace panel::model {

enum class NavaidKind {
    Vor,         // VHF omnidirectional range, with a DME where `dme` is set
    Ndb,         // non-directional beacon, for the ADF
    Localizer,   // the ILS's lateral guidance
    Glideslope,  // the ILS's vertical guidance, tuned with its localiser
    Marker,      // a marker beacon on the approach course, on 75 MHz
};

// The lamp a marker beacon lights on the audio panel, as the marker variable
// counts them: O (outer), M (middle), A (inner).
enum class MarkerLamp { None = 0, Outer = 1, Middle = 2, Inner = 3 };

struct Navaid {
    NavaidKind kind;
    // Morse identifier and name as the chart prints them.
    const char* ident;
    const char* name;
    GeoPoint position;
    // Ground elevation at the antenna, feet above mean sea level.
    double elevation_ft;
    // VHF aids (VOR, localiser, glideslope): hundredths of a megahertz, 11340
    // for 113.40 MHz; a glideslope is listed under its localiser's frequency.
    // NDB: tenths of a kilohertz, 3500 for 350.0 kHz. Markers: 7500 (75 MHz,
    // heard by every marker receiver without tuning).
    int frequency;
    // Service range in nautical miles; VHF aids are also limited by the line
    // of sight, which depends on the aircraft's height. The localiser's is its
    // range within 10 degrees of the course (10 NM out to 35 degrees).
    double range_nm;
    // VOR: a DME at the same site, on the VOR's frequency.
    bool dme;
    // Localiser, glideslope and markers: the true course of the approach
    // they serve (the direction of landing).
    double course_true_deg;
    // Localiser: the angle off the course that gives full-scale deflection
    // (half the course width). Glideslope: the same above or below its path.
    double full_scale_deg;
    // Glideslope: the angle of its path above the horizontal.
    double glide_path_deg;
    // Marker: which lamp it lights.
    MarkerLamp lamp;
};

struct RunwayEnd {
    const char* designator;  // "27": the magnetic heading in tens of degrees
    GeoPoint threshold;
    double elevation_ft;
    double true_heading_deg;
};

// A runway between two thresholds: ends[0]'s heading points at ends[1].
struct Runway {
    RunwayEnd ends[2];
    double length_ft, width_ft;
};

struct Airport {
    const char* ident;
    const char* name;
    GeoPoint reference;  // the airport reference point (the main runway's middle)
    double elevation_ft;
    std::span<const Runway> runways;
};

// Every radio aid of the demo area, VORs first, then the NDB, the ILS and
// its markers.
std::span<const Navaid> demo_navaids();

// The demo airport, Caldmoor Regional; runways[0] is the ILS runway 27/09.
const Airport& demo_airport();

// The area's magnetic variation, degrees, east positive: a magnetic bearing
// is the true bearing minus this. Every VOR's radials are aligned with it.
constexpr double kDemoVariationDeg = 7.0;
// The earth's field dips this far below the horizontal over the area (the
// northern plains near 47 degrees north): the magnetic compass's turning
// error follows from it.
constexpr double kDemoDipDeg = 72.0;

}  // namespace panel::model
