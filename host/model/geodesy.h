// Distances and bearings on the WGS84 ellipsoid, for the navigation radios
// and the moving map. Great-circle (strictly, geodesic) bearings are true
// bearings in degrees clockwise from north, within 0 to 360; distances are
// nautical miles (1852 m).
#pragma once

namespace panel::model {

constexpr double kMetresPerNauticalMile = 1852.0;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerNauticalMile = kMetresPerNauticalMile / kMetresPerFoot;

struct GeoPoint {
    double latitude_deg, longitude_deg;
};

// The shortest path from `from` to `to`.
struct GeoPath {
    double distance_nm;
    // True bearing of the path as it leaves `from`.
    double initial_bearing_deg;
    // True bearing of the path as it arrives at `to`, still heading away from
    // `from`; the bearing from `to` back to `from` is this plus 180.
    double final_bearing_deg;
};

GeoPath geodesic_between(GeoPoint from, GeoPoint to);

// The point reached from `from` after `distance_nm` along the geodesic that
// leaves on the true bearing `bearing_deg`.
GeoPoint geodesic_destination(GeoPoint from, double bearing_deg, double distance_nm);

// A bearing or angle brought within 0 (included) to 360, and within -180 to
// +180 (included).
double wrap_360(double degrees);
double wrap_180(double degrees);

}  // namespace panel::model
