// Geodesics on the WGS84 ellipsoid by Vincenty's formulae: the geodesy of
// builds without GeographicLib, which Debian packages for Linux only (the
// Windows build; host/model/geodesy.cpp chooses). Distances agree with
// GeographicLib's to well under a millimetre and bearings to well under a
// millionth of a degree, except between nearly antipodal points, where the
// inverse formula converges slowly or not at all and its last iterate is
// taken; no radio reaches that far.
#pragma once

namespace panel::model {

struct VincentyPath {
    double metres;
    // Forward azimuths at the start and at the end, degrees clockwise from
    // north, within -180 to 180.
    double azimuth1_deg, azimuth2_deg;
};

VincentyPath vincenty_inverse(double latitude1_deg, double longitude1_deg, double latitude2_deg,
                              double longitude2_deg);

struct VincentyPoint {
    double latitude_deg, longitude_deg;  // longitude not wrapped
};

VincentyPoint vincenty_direct(double latitude_deg, double longitude_deg, double azimuth_deg, double metres);

}  // namespace panel::model
