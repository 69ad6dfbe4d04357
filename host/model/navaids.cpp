#include "host/model/navaids.h"

#include <array>
#include <cmath>
#include <numbers>

namespace panel::model {
namespace {

// -- the survey -------------------------------------------------------------------

constexpr double kFieldElevationFt = 1948;

// Runway 27/09: 6000 x 100 ft, landing 27 is 270 magnetic.
constexpr GeoPoint kThreshold27{47.2500, -101.6500};
constexpr double kRunway27TrueDeg = 270 + kDemoVariationDeg;
constexpr double kRunway27LengthFt = 6000, kRunway27WidthFt = 100;

// Runway 33/15: 3800 x 75 ft, crossing 27/09 near its middle.
constexpr double kThreshold33BearingFromThreshold27Deg = 240, kThreshold33DistanceNm = 0.55;
constexpr double kRunway33TrueDeg = 330 + kDemoVariationDeg;
constexpr double kRunway33LengthFt = 3800, kRunway33WidthFt = 75;

// ILS 27: the localiser antenna 1000 ft beyond the far end, its course width
// giving full scale at 350 ft either side of the threshold; a 3 degree
// glideslope crossing the threshold at 50 ft; the markers out on the
// extended centreline, the locator beacon with the outer marker.
constexpr double kLocalizerBeyondFarEndFt = 1000;
constexpr double kLocalizerHalfWidthAtThresholdFt = 350;
constexpr double kGlidePathDeg = 3.0, kGlideslopeFullScaleDeg = 0.7;
constexpr double kThresholdCrossingHeightFt = 50;
constexpr double kOuterMarkerNm = 4.5;
constexpr double kMiddleMarkerFt = 3500, kInnerMarkerFt = 1000;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

GeoPoint from_threshold_27(double bearing_deg, double feet) {
    return geodesic_destination(kThreshold27, bearing_deg, feet / kFeetPerNauticalMile);
}

// A runway from one threshold, the far one found along its geodesic.
Runway runway(const char* near_name, const char* far_name, GeoPoint near, double true_deg, double length_ft,
              double width_ft) {
    GeoPoint far = geodesic_destination(near, true_deg, length_ft / kFeetPerNauticalMile);
    double back_deg = wrap_360(geodesic_between(near, far).final_bearing_deg + 180);
    return {{{near_name, near, kFieldElevationFt, true_deg}, {far_name, far, kFieldElevationFt, back_deg}},
            length_ft,
            width_ft};
}

// Built once, in place: the airport's list of runways points into it.
struct DemoArea {
    std::array<Runway, 2> runways;
    std::array<Navaid, 9> navaids;
    Airport airport;

    DemoArea();
    DemoArea(const DemoArea&) = delete;
    DemoArea& operator=(const DemoArea&) = delete;
};

DemoArea::DemoArea() {
    runways[0] = runway("27", "09", kThreshold27, kRunway27TrueDeg, kRunway27LengthFt, kRunway27WidthFt);
    GeoPoint threshold33 =
        geodesic_destination(kThreshold27, kThreshold33BearingFromThreshold27Deg, kThreshold33DistanceNm);
    runways[1] = runway("33", "15", threshold33, kRunway33TrueDeg, kRunway33LengthFt, kRunway33WidthFt);

    double localizer_ft = kRunway27LengthFt + kLocalizerBeyondFarEndFt;
    GeoPoint localizer = from_threshold_27(kRunway27TrueDeg, localizer_ft);
    // The course as the localiser sends it: the centreline's direction where
    // it passes the antenna (a geodesic's bearing turns a hair along its way).
    double localizer_course = geodesic_between(kThreshold27, localizer).final_bearing_deg;
    double localizer_half_width = std::atan(kLocalizerHalfWidthAtThresholdFt / localizer_ft) / kRadiansPerDegree;
    double glideslope_ft = kThresholdCrossingHeightFt / std::tan(kGlidePathDeg * kRadiansPerDegree);
    GeoPoint glideslope = from_threshold_27(kRunway27TrueDeg, glideslope_ft);
    double approach_out = wrap_360(kRunway27TrueDeg + 180);  // from the threshold out along the approach
    GeoPoint outer = geodesic_destination(kThreshold27, approach_out, kOuterMarkerNm);
    GeoPoint middle = from_threshold_27(approach_out, kMiddleMarkerFt);
    GeoPoint inner = from_threshold_27(approach_out, kInnerMarkerFt);
    double e = kFieldElevationFt;
    constexpr int kIls = 11050, kMarkers = 7500;

    navaids = {{
        {NavaidKind::Vor, "CDM", "CALDMOOR", {47.2580, -101.6640}, e, 11340, 40, true, 0, 0, 0, MarkerLamp::None},
        {NavaidKind::Vor, "BRT", "BRENTON", {47.6100, -101.1200}, 2110, 11620, 130, false, 0, 0, 0, MarkerLamp::None},
        {NavaidKind::Vor, "HRW", "HARROW", {46.8700, -102.2000}, 2290, 11270, 40, true, 0, 0, 0, MarkerLamp::None},
        {NavaidKind::Ndb, "PE", "PELLING", outer, e, 3500, 25, false, 0, 0, 0, MarkerLamp::None},
        {NavaidKind::Localizer, "ICDM", "CALDMOOR ILS 27", localizer, e, kIls, 18, false, localizer_course,
         localizer_half_width, 0, MarkerLamp::None},
        {NavaidKind::Glideslope, "ICDM", "CALDMOOR GLIDESLOPE 27", glideslope, e, kIls, 10, false,
         kRunway27TrueDeg, kGlideslopeFullScaleDeg, kGlidePathDeg, MarkerLamp::None},
        {NavaidKind::Marker, "OM", "OUTER MARKER 27", outer, e, kMarkers, 0, false, kRunway27TrueDeg, 0, 0,
         MarkerLamp::Outer},
        {NavaidKind::Marker, "MM", "MIDDLE MARKER 27", middle, e, kMarkers, 0, false, kRunway27TrueDeg, 0, 0,
         MarkerLamp::Middle},
        {NavaidKind::Marker, "IM", "INNER MARKER 27", inner, e, kMarkers, 0, false, kRunway27TrueDeg, 0, 0,
         MarkerLamp::Inner},
    }};

    GeoPoint reference = from_threshold_27(kRunway27TrueDeg, kRunway27LengthFt / 2);
    airport = {"XCDM", "CALDMOOR REGIONAL", reference, kFieldElevationFt, runways};
}

const DemoArea& demo_area() {
    static const DemoArea area;
    return area;
}

}  // namespace

std::span<const Navaid> demo_navaids() { return demo_area().navaids; }

const Airport& demo_airport() { return demo_area().airport; }

}  // namespace panel::model
