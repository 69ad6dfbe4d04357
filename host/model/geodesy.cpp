/*
 * Wraps angles into fixed ranges and solves the inverse and direct geodesic problems on WGS84,
 * through GeographicLib when PANEL_HAS_GEOGRAPHICLIB is set and through the Vincenty routines
 * otherwise; either way the results come back in metres and degrees and are converted here to
 * nautical miles and wrapped bearings.
 */
#include "host/model/geodesy.h"

#include <cmath>

// GeographicLib where Debian packages it; Vincenty's formulae elsewhere (the
// Windows build).
#if PANEL_HAS_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#else
#include "host/model/vincenty.h"
#endif

namespace panel::model {
namespace {

#if PANEL_HAS_GEOGRAPHICLIB
const GeographicLib::Geodesic& wgs84() { return GeographicLib::Geodesic::WGS84(); }
#endif

}  // namespace

double wrap_360(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // std::fmod keeps the sign of its argument, so -30 gives -30, which becomes 330.
    if (wrapped < 0) wrapped += 360.0;
    return wrapped >= 360.0 ? 0.0 : wrapped;  // -1e-17 + 360 rounds to 360
}

double wrap_180(double degrees) {
    double wrapped = wrap_360(degrees);
    // Angles above 180 turn negative: 190 gives -170, while exactly 180 stays 180.
    return wrapped > 180.0 ? wrapped - 360.0 : wrapped;
}

GeoPath geodesic_between(GeoPoint from, GeoPoint to) {
    double metres = 0, azimuth1 = 0, azimuth2 = 0;
#if PANEL_HAS_GEOGRAPHICLIB
    wgs84().Inverse(from.latitude_deg, from.longitude_deg, to.latitude_deg, to.longitude_deg, metres, azimuth1,
                    azimuth2);
#else
    VincentyPath path = vincenty_inverse(from.latitude_deg, from.longitude_deg, to.latitude_deg, to.longitude_deg);
    metres = path.metres;
    azimuth1 = path.azimuth1_deg;
    azimuth2 = path.azimuth2_deg;
#endif
    return {metres / kMetresPerNauticalMile, wrap_360(azimuth1), wrap_360(azimuth2)};
}

GeoPoint geodesic_destination(GeoPoint from, double bearing_deg, double distance_nm) {
    GeoPoint to{};
#if PANEL_HAS_GEOGRAPHICLIB
    wgs84().Direct(from.latitude_deg, from.longitude_deg, bearing_deg, distance_nm * kMetresPerNauticalMile,
                   to.latitude_deg, to.longitude_deg);
#else
    VincentyPoint reached = vincenty_direct(from.latitude_deg, from.longitude_deg, bearing_deg,
                                            distance_nm * kMetresPerNauticalMile);
    to = {reached.latitude_deg, reached.longitude_deg};
#endif
    // Longitude is brought within -180 to 180 whichever backend found it.
    to.longitude_deg = wrap_180(to.longitude_deg);
    return to;
}

}  // namespace panel::model
