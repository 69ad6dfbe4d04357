// The Windows build's geodesy (Vincenty's formulae, host/model/vincenty.h)
// against GeographicLib's, which this build's geodesic_between and
// geodesic_destination use: the two hosts' radios must agree.
#include <gtest/gtest.h>

#include <cmath>

#include "host/model/geodesy.h"
#include "host/model/vincenty.h"

using namespace panel::model;

namespace {

// Each case is run through both implementations. Distance must agree to 1e-3 metres and both
// bearings to 1e-8 degrees. The direct problem, given the reference's own bearing and distance,
// must land within 1e-9 degrees of the reference's destination.
TEST(Vincenty, AgreesWithGeographicLib) {
    // The cases include short and long paths, a path on the equator, one crossing the antimeridian
    // and one ending at the pole.
    struct Case {
        const char* what;
        GeoPoint from, to;
    } cases[] = {
        {"a few miles east", {47.45, 8.55}, {47.46, 8.70}},
        {"across a radio's range, south-west", {47.45, 8.55}, {46.60, 7.40}},
        {"a long way north", {-10, 20}, {60, 25}},
        {"along the equator", {0, 0}, {0, 1}},
        {"across the antimeridian", {0, 179.5}, {0, -179.5}},
        {"equator to pole", {0, 0}, {90, 0}},
        {"half across the world", {40, -74}, {51.5, 139.7}},
    };
    for (const Case& c : cases) {
        GeoPath reference = geodesic_between(c.from, c.to);
        VincentyPath path = vincenty_inverse(c.from.latitude_deg, c.from.longitude_deg, c.to.latitude_deg,
                                             c.to.longitude_deg);
        // reference.distance_nm is in nautical miles, so it is converted with
        // kMetresPerNauticalMile before being compared with Vincenty's metres.
        EXPECT_NEAR(path.metres, reference.distance_nm * kMetresPerNauticalMile, 1e-3) << c.what;
        // wrap_180 is applied to the difference of the two bearings, so the check compares that
        // wrapped difference with zero rather than comparing the raw bearings with each other.
        EXPECT_NEAR(wrap_180(path.azimuth1_deg - reference.initial_bearing_deg), 0, 1e-8) << c.what;
        EXPECT_NEAR(wrap_180(path.azimuth2_deg - reference.final_bearing_deg), 0, 1e-8) << c.what;

        // The direct problem is seeded with the reference's bearing and distance, not Vincenty's.
        // Any difference in the landing point then comes from vincenty_direct against
        // geodesic_destination alone.
        GeoPoint expected = geodesic_destination(c.from, reference.initial_bearing_deg, reference.distance_nm);
        VincentyPoint reached = vincenty_direct(c.from.latitude_deg, c.from.longitude_deg,
                                                reference.initial_bearing_deg,
                                                reference.distance_nm * kMetresPerNauticalMile);
        EXPECT_NEAR(reached.latitude_deg, expected.latitude_deg, 1e-9) << c.what;
        EXPECT_NEAR(wrap_180(reached.longitude_deg - expected.longitude_deg), 0, 1e-9) << c.what;
    }
    // Identical start and end points must give exactly zero metres; EXPECT_EQ allows no tolerance
    // here.
    VincentyPath none = vincenty_inverse(47.45, 8.55, 47.45, 8.55);
    EXPECT_EQ(none.metres, 0);
}

}  // namespace
