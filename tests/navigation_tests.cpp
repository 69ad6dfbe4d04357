// The navigation receivers of the simulated aircraft: what the NAV, glideslope,
// DME, ADF and marker variables read at chosen points of the demo area.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/numbers/navigation.h"
#include "framework/numbers/radios.h"
#include "host/model/geodesy.h"
#include "host/model/navaids.h"
#include "host/model/navigation.h"
#include "host/variables.h"
#include "host/model/aircraft_source.h"
#include "host/systems/systems.h"

using namespace ::sim;  // the host's numbers
using panel::Variables;
using namespace panel::model;

namespace {

// -- the demo area, as the tests place the aircraft in it ------------------------------

constexpr double kDegree = 3.14159265358979323846 / 180;

const Navaid& navaid(const char* ident, NavaidKind kind) {
    for (const Navaid& n : demo_navaids()) {
        if (n.kind == kind && std::strcmp(n.ident, ident) == 0) return n;
    }
    ADD_FAILURE() << "no navaid " << ident;
    return demo_navaids()[0];
}

const Navaid& vor(const char* ident) { return navaid(ident, NavaidKind::Vor); }
const RunwayEnd& threshold27() { return demo_airport().runways[0].ends[0]; }
double approach_course() { return threshold27().true_heading_deg; }

NavPosition at(GeoPoint point, double altitude_ft, double heading = 0, double track = 0, double speed_kt = 0) {
    return {point.latitude_deg, point.longitude_deg, altitude_ft, heading, track, speed_kt};
}

// On a VOR's magnetic radial, `height_ft` above the station's ground.
NavPosition on_radial(const Navaid& station, double radial, double distance_nm, double height_ft) {
    GeoPoint p = geodesic_destination(station.position, radial + magnetic_variation_deg(), distance_nm);
    return at(p, station.elevation_ft + height_ft);
}

// On the approach to runway 27: `out_ft` from the threshold along the
// extended centreline (negative: down the runway), `left_ft` to the left of
// it as the pilot landing sees it (south), `height_ft` above the field.
NavPosition on_approach(double out_ft, double left_ft, double height_ft) {
    double outbound = wrap_360(approach_course() + 180);
    GeoPoint p = geodesic_destination(threshold27().threshold, outbound, out_ft / kFeetPerNauticalMile);
    if (left_ft != 0) p = geodesic_destination(p, wrap_360(approach_course() - 90), left_ft / kFeetPerNauticalMile);
    return at(p, threshold27().elevation_ft + height_ft, approach_course(), approach_course());
}

// The radios as the tests tune them.
struct Tuning {
    int32_t nav1 = 0x1340, nav2 = 0x1340;  // both on CDM
    double course1 = 0, course2 = 0;
    int32_t adf = 0x0350, adf_tenths = 0;  // PE
};

Variables receive(const NavPosition& position, const Tuning& tuning = {}) {
    Variables vars(panel::panel_catalogue());
    vars.set(kVarNav1Frequency, tuning.nav1);
    vars.set(kVarNav2Frequency, tuning.nav2);
    vars.set(kVarNav1Obs, tuning.course1);
    vars.set(kVarNav2Obs, tuning.course2);
    vars.set(kVarAdfFrequency, tuning.adf);
    vars.set(kVarAdfTenths, tuning.adf_tenths);
    update_radios(position, vars);
    return vars;
}

Tuning both_on(int32_t frequency, double course) { return {frequency, frequency, course, course}; }

constexpr int32_t kCdm = 0x1340, kBrt = 0x1620, kHrw = 0x1270, kIls = 0x1050;
constexpr int32_t kFlag = 0, kTo = 1, kFrom = 2;

// -- geodesy ------------------------------------------------------------------------------

double dms(double d, double m, double s) { return (std::abs(d) + m / 60 + s / 3600) * (d < 0 ? -1 : 1); }

TEST(Geodesy, MatchesSurveyedGeodesics) {
    struct Case {
        const char* what;
        GeoPoint from, to;
        double metres, initial_deg, final_deg;
        double metres_tolerance, degrees_tolerance;
    } cases[] = {
        // The classic survey line of the Australian geodetic datum, Flinders Peak to Buninyong.
        {"Flinders Peak to Buninyong",
         {dms(-37, 57, 3.72030), dms(144, 25, 29.52440)},
         {dms(-37, 39, 10.15610), dms(143, 55, 35.38390)},
         54972.271, dms(306, 52, 5.37), dms(307, 10, 25.07), 0.001, 0.01 / 3600},
        {"equator to pole (the WGS84 meridian quadrant)", {0, 0}, {90, 0}, 10001965.729, 0, 0, 0.001, 1e-9},
        {"one degree along the equator", {0, 0}, {0, 1}, 111319.491, 90, 90, 0.001, 1e-9},
        {"across the antimeridian", {0, 179.5}, {0, -179.5}, 111319.491, 90, 90, 0.001, 1e-9},
    };
    for (const Case& c : cases) {
        GeoPath path = geodesic_between(c.from, c.to);
        EXPECT_NEAR(path.distance_nm * kMetresPerNauticalMile, c.metres, c.metres_tolerance) << c.what;
        EXPECT_NEAR(path.initial_bearing_deg, c.initial_deg, c.degrees_tolerance) << c.what;
        EXPECT_NEAR(path.final_bearing_deg, c.final_deg, c.degrees_tolerance) << c.what;
        GeoPoint reached = geodesic_destination(c.from, c.initial_deg, c.metres / kMetresPerNauticalMile);
        EXPECT_NEAR(reached.latitude_deg, c.to.latitude_deg, 1e-7) << c.what;
        EXPECT_NEAR(reached.longitude_deg, c.to.longitude_deg, 1e-7) << c.what;
    }
}

TEST(Geodesy, AnglesWrapIntoTheirRanges) {
    struct Case {
        double in, in_360, in_180;
    } cases[] = {
        {0, 0, 0},       {360, 0, 0},     {-90, 270, -90},   {540, 180, 180},
        {-180, 180, 180}, {190, 190, -170}, {-1e-17, 0, 0},  // a hair below 0 is 0, never 360
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrap_360(c.in), c.in_360) << c.in;
        EXPECT_EQ(wrap_180(c.in), c.in_180) << c.in;
    }
}

// -- the demo area ----------------------------------------------------------------------

TEST(DemoArea, IsOneSurvey) {
    const Airport& airport = demo_airport();
    ASSERT_EQ(airport.runways.size(), 2u);
    // Each runway end's number is its magnetic heading, and its far end lies
    // its length away on that heading.
    for (const Runway& runway : airport.runways) {
        for (int i = 0; i < 2; ++i) {
            const RunwayEnd& end = runway.ends[i];
            const RunwayEnd& far = runway.ends[1 - i];
            int magnetic = static_cast<int>(std::lround(wrap_360(end.true_heading_deg - magnetic_variation_deg()) / 10));
            char number[8];
            std::snprintf(number, sizeof number, "%02d", magnetic == 0 ? 36 : magnetic);
            EXPECT_STREQ(number, end.designator);
            GeoPath path = geodesic_between(end.threshold, far.threshold);
            EXPECT_NEAR(path.distance_nm * kFeetPerNauticalMile, runway.length_ft, 0.01) << end.designator;
            EXPECT_NEAR(path.initial_bearing_deg, end.true_heading_deg, 1e-6) << end.designator;
        }
    }

    // The ILS on runway 27's extended centreline: the localiser 1000 ft past
    // the far end, full scale 350 ft either side of the threshold; the glide
    // path 50 ft over the threshold; the markers and the locator out on the
    // approach.
    const RunwayEnd& t27 = threshold27();
    struct Placed {
        const Navaid& aid;
        double bearing_deg, distance_ft;
    } placed[] = {
        {navaid("ICDM", NavaidKind::Localizer), t27.true_heading_deg, 7000},
        {navaid("ICDM", NavaidKind::Glideslope), t27.true_heading_deg, 50 / std::tan(3 * kDegree)},
        {navaid("OM", NavaidKind::Marker), wrap_360(t27.true_heading_deg + 180), 4.5 * kFeetPerNauticalMile},
        {navaid("MM", NavaidKind::Marker), wrap_360(t27.true_heading_deg + 180), 3500},
        {navaid("IM", NavaidKind::Marker), wrap_360(t27.true_heading_deg + 180), 1000},
        {navaid("PE", NavaidKind::Ndb), wrap_360(t27.true_heading_deg + 180), 4.5 * kFeetPerNauticalMile},
    };
    for (const Placed& p : placed) {
        GeoPath path = geodesic_between(t27.threshold, p.aid.position);
        EXPECT_NEAR(path.distance_nm * kFeetPerNauticalMile, p.distance_ft, 0.01) << p.aid.name;
        EXPECT_NEAR(path.initial_bearing_deg, p.bearing_deg, 1e-6) << p.aid.name;
    }
    const Navaid& localizer = navaid("ICDM", NavaidKind::Localizer);
    EXPECT_NEAR(std::tan(localizer.full_scale_deg * kDegree) * 7000, 350, 0.01);
    EXPECT_EQ(navaid("ICDM", NavaidKind::Glideslope).frequency, localizer.frequency);

    // VHF aids on the channels their kind uses: localisers 108.10 to 111.95
    // with an odd tenth, VORs elsewhere in 108.00 to 117.95; no two sites share one.
    std::vector<int> taken;
    for (const Navaid& n : demo_navaids()) {
        if (n.kind != NavaidKind::Vor && n.kind != NavaidKind::Localizer) continue;
        bool ils_channel = n.frequency < 11200 && (n.frequency / 10) % 2 == 1;
        EXPECT_TRUE(n.frequency >= 10800 && n.frequency <= 11795 && n.frequency % 5 == 0) << n.name;
        EXPECT_EQ(ils_channel, n.kind == NavaidKind::Localizer) << n.name;
        for (int f : taken) EXPECT_NE(f, n.frequency) << n.name;
        taken.push_back(n.frequency);
    }

    NavPosition start = demo_runway_start();
    EXPECT_EQ(start.latitude_deg, t27.threshold.latitude_deg);
    EXPECT_EQ(start.longitude_deg, t27.threshold.longitude_deg);
    EXPECT_EQ(start.altitude_ft, t27.elevation_ft);
    EXPECT_EQ(start.true_heading_deg, 277);
    EXPECT_EQ(start.ground_speed_kt, 0);
    EXPECT_EQ(magnetic_variation_deg(), 7);
}

// -- VOR ----------------------------------------------------------------------------------

// The same station on both receivers: NAV 1 in full scales (-1 to +1), NAV 2
// in its -127 to +127; positive swings the needle right (the course lies to
// the right of the aircraft).
TEST(Vor, ToFromAndDeviationAroundTheStation) {
    struct Case {
        double radial, course;
        int32_t to_from;
        double nav1;
        int32_t nav2;
    } cases[] = {
        {90, 90, kFrom, 0, 0},          // outbound on the radial
        {90, 270, kTo, 0, 0},           // inbound on it
        {96, 90, kFrom, -0.6, -76},     // outbound, 6 degrees right of course
        {84, 90, kFrom, 0.6, 76},       // ... 6 degrees left
        {96, 270, kTo, 0.6, 76},        // inbound from 6 degrees clockwise of the radial: left of course
        {100, 90, kFrom, -1, -127},     // full scale
        {110, 90, kFrom, -1, -127},     // beyond: held at full scale
        {250, 90, kTo, -1, -127},       // 20 degrees off, inbound
        {356, 0, kFrom, 0.4, 51},       // round north
        {5, 359, kFrom, -0.6, -76},
        {175, 90, kFrom, -1, -127},     // nearly abeam, still FROM
        {179, 90, kFlag, -1, -127},     // abeam: TO/FROM cannot tell
        {181, 90, kFlag, -1, -127},
        {185, 90, kTo, -1, -127},       // south of the course line, flying east: right of it
    };
    for (const Case& c : cases) {
        Variables vars = receive(on_radial(vor("CDM"), c.radial, 10, 5000), both_on(kCdm, c.course));
        std::string where = "radial " + std::to_string(c.radial) + " course " + std::to_string(c.course);
        EXPECT_EQ(vars.get_integer(kVarNav1ToFrom), c.to_from) << where;
        EXPECT_EQ(vars.get(kVarNav1IndicatorToFrom), c.to_from) << where;
        EXPECT_EQ(vars.get_integer(kVarNav2ToFrom), c.to_from) << where;
        EXPECT_NEAR(vars.get(kVarNav1CourseDeviation), c.nav1, 1e-6) << where;
        EXPECT_EQ(vars.get_integer(kVarNav2CourseDeviation), c.nav2) << where;
    }
}

// A VOR is heard within its service range and above the radio horizon; over
// the station there is no bearing, but the DME still measures.
TEST(Vor, ReceptionByRangeAndLineOfSight) {
    struct Case {
        const char* station;
        int32_t frequency;
        double distance_nm, height_ft;
        bool bearing;
        double dme_nm;  // -1: none
    } cases[] = {
        {"CDM", kCdm, 30, 5000, true, std::hypot(30, 5000 / kFeetPerNauticalMile)},
        {"CDM", kCdm, 20, 200, true, std::hypot(20, 200 / kFeetPerNauticalMile)},
        {"CDM", kCdm, 30, 200, false, -1},     // below the radio horizon
        {"CDM", kCdm, 45, 10000, false, -1},   // beyond its 40 NM
        {"CDM", kCdm, 0.3, 3000, false, std::hypot(0.3, 3000 / kFeetPerNauticalMile)},  // overhead
        {"CDM", kCdm, 0.6, 3000, true, std::hypot(0.6, 3000 / kFeetPerNauticalMile)},
        {"BRT", kBrt, 120, 12000, true, -1},   // a high-altitude VOR without DME
        {"BRT", kBrt, 120, 5000, false, -1},
        {"HRW", kHrw, 10, 3000, true, std::hypot(10, 3000 / kFeetPerNauticalMile)},
    };
    for (const Case& c : cases) {
        Variables vars = receive(on_radial(vor(c.station), 45, c.distance_nm, c.height_ft), both_on(c.frequency, 45));
        std::string where = std::string(c.station) + " at " + std::to_string(c.distance_nm) + " NM, " +
                            std::to_string(c.height_ft) + " ft";
        EXPECT_EQ(vars.get_integer(kVarNav1ToFrom), c.bearing ? kFrom : kFlag) << where;
        EXPECT_EQ(vars.get_integer(kVarNav2ToFrom), c.bearing ? kFrom : kFlag) << where;
        EXPECT_NEAR(vars.get(kVarNav1CourseDeviation), 0, 1e-9) << where;
        EXPECT_NEAR(vars.get(kVarDme1Distance), c.dme_nm, 1e-6) << where;
        EXPECT_NEAR(vars.get(kVarDme2Distance), c.dme_nm, 1e-6) << where;
    }
}

// A station out of range: the flag shows, the needles centre, the DME has
// no distance.
TEST(Vor, NoSignalCentresTheNeedles) {
    Variables vars = receive(on_radial(vor("CDM"), 100, 60, 8000), both_on(kCdm, 90));
    EXPECT_EQ(vars.get_integer(kVarNav1ToFrom), kFlag);
    EXPECT_EQ(vars.get(kVarNav1CourseDeviation), 0);
    EXPECT_EQ(vars.get_integer(kVarNav2CourseDeviation), 0);
    EXPECT_EQ(vars.get(kVarDme1Distance), -1);
    EXPECT_EQ(vars.get(kVarDme1Speed), 0);
}

// Only the tuned station is heard: a frequency no station uses, or one with a
// nibble that is no digit, flags the receiver.
TEST(Tuning, ReceiversHearOnlyTheirOwnStation) {
    NavPosition between = on_radial(vor("CDM"), 217, 16, 6000);  // halfway to HRW
    struct Case {
        int32_t nav1, nav2;
        bool nav1_heard, nav2_heard;
    } cases[] = {
        {kCdm, kHrw, true, true},
        {kHrw, kCdm, true, true},
        {0x1345, kHrw, false, true},  // 113.45: nothing there
        {0x134A, kCdm, false, true},  // not a frequency
        {kBrt, kBrt, true, true},
        {0x11340, 0x1F40, false, false},
    };
    for (const Case& c : cases) {
        Tuning tuning{c.nav1, c.nav2, 37, 37};
        Variables vars = receive(between, tuning);
        EXPECT_EQ(vars.get_integer(kVarNav1ToFrom) != kFlag, c.nav1_heard) << std::hex << c.nav1;
        EXPECT_EQ(vars.get_integer(kVarNav2ToFrom) != kFlag, c.nav2_heard) << std::hex << c.nav2;
    }
    // Each DME measures to its own receiver's station.
    Variables vars = receive(between, {kCdm, kHrw, 37, 37});
    auto slant_nm = [&](const Navaid& station) {
        double ground = geodesic_between(station.position, {between.latitude_deg, between.longitude_deg}).distance_nm;
        return std::hypot(ground, (between.altitude_ft - station.elevation_ft) / kFeetPerNauticalMile);
    };
    EXPECT_NEAR(vars.get(kVarDme1Distance), slant_nm(vor("CDM")), 1e-9);
    EXPECT_NEAR(vars.get(kVarDme2Distance), slant_nm(vor("HRW")), 1e-9);
}

// -- DME ----------------------------------------------------------------------------------

// The DME's ground speed is how fast the distance changes: the full ground
// speed flying to or from the station, nothing abeam.
TEST(Dme, GroundSpeedIsTheClosingRate) {
    struct Case {
        double track, speed, shown;
    } cases[] = {
        {180, 120, 120},  // inbound from the north
        {0, 120, 120},    // outbound
        {90, 120, 0},     // abeam
        {270, 150, 0},
        {135, 120, 120 * std::cos(45 * kDegree)},
        {45, 200, 200 * std::cos(45 * kDegree)},
    };
    NavPosition north = on_radial(vor("CDM"), 353, 20, 3000);  // 360 true: on the station's meridian
    for (const Case& c : cases) {
        NavPosition flying = north;
        flying.true_track_deg = c.track;
        flying.ground_speed_kt = c.speed;
        Variables vars = receive(flying, both_on(kCdm, 0));
        // Half a mile up at 20 NM, the slant range grows a hair slower than the ground distance.
        EXPECT_NEAR(vars.get(kVarDme1Speed), c.shown, 0.05) << "track " << c.track;
        EXPECT_NEAR(vars.get(kVarDme2Speed), c.shown, 0.05) << "track " << c.track;
    }
}

// -- ILS ----------------------------------------------------------------------------------

// The localiser's full scale is 350 ft either side at the threshold, the
// course width narrowing toward the runway: four times a VOR's sensitivity
// out on the approach.
TEST(Localizer, DeviationNarrowsTowardTheRunway) {
    const double out_3nm = 3 * kFeetPerNauticalMile;
    const double full_scale_3nm = 350 * (out_3nm + 7000) / 7000;
    struct Case {
        double out_ft, left_ft, nav1;
        int32_t nav2;
    } cases[] = {
        {0, 0, 0, 0},
        {0, 175, 0.5, 64},
        {0, -175, -0.5, -64},
        {0, 350, 1, 127},
        {0, 700, 1, 127},  // beyond full scale, held
        {out_3nm, full_scale_3nm / 2, 0.5, 64},
        {out_3nm, -full_scale_3nm, -1, -127},
        {-3000, 50, 0.25, 32},  // rolling out on the runway, 4000 ft from the antenna
    };
    for (const Case& c : cases) {
        Variables vars = receive(on_approach(c.out_ft, c.left_ft, 1000), both_on(kIls, 123));  // the course knob plays no part
        std::string where = std::to_string(c.out_ft) + " ft out, " + std::to_string(c.left_ft) + " ft left";
        EXPECT_EQ(vars.get_integer(kVarNav1ToFrom), kTo) << where;
        EXPECT_EQ(vars.get_integer(kVarNav2ToFrom), kTo) << where;
        EXPECT_NEAR(vars.get(kVarNav1CourseDeviation), c.nav1, 0.005) << where;
        EXPECT_EQ(vars.get_integer(kVarNav2CourseDeviation), c.nav2) << where;
        EXPECT_EQ(vars.get(kVarDme1Distance), -1) << where;  // no DME with this ILS
    }

    // Two degrees off course, as the station sees it: a fifth of full scale
    // on a VOR, seven tenths on the localiser.
    const Navaid& localizer = navaid("ICDM", NavaidKind::Localizer);
    GeoPoint off_localizer = geodesic_destination(localizer.position, localizer.course_true_deg + 180 + 2, 8);
    EXPECT_NEAR(receive(at(off_localizer, 4000), both_on(kIls, 0)).get(kVarNav1CourseDeviation), 2 / 2.862, 0.001);
    Variables vars = receive(on_radial(vor("CDM"), 92, 8, 2000), both_on(kCdm, 270));
    EXPECT_NEAR(vars.get(kVarNav1CourseDeviation), 0.2, 1e-6);
}

TEST(Localizer, CoverageSectors) {
    const Navaid& localizer = navaid("ICDM", NavaidKind::Localizer);
    struct Case {
        double off_course_deg, distance_nm;
        bool heard;
    } cases[] = {
        {0, 15, true},  {0, 20, false},   // 18 NM along the course
        {8, 17, true},  {20, 8, true},    // 10 NM out to 35 degrees off
        {20, 12, false}, {-30, 9, true},
        {40, 5, false}, {180, 2, false},  // no back course
    };
    for (const Case& c : cases) {
        GeoPoint p = geodesic_destination(localizer.position, localizer.course_true_deg + 180 + c.off_course_deg,
                                          c.distance_nm);
        Variables vars = receive(at(p, 6000), both_on(kIls, 0));
        std::string where = std::to_string(c.off_course_deg) + " deg, " + std::to_string(c.distance_nm) + " NM";
        EXPECT_EQ(vars.get_integer(kVarNav1ToFrom), c.heard ? kTo : kFlag) << where;
        if (c.heard) {
            EXPECT_NEAR(std::abs(vars.get(kVarNav1CourseDeviation)), c.off_course_deg == 0 ? 0 : 1, 1e-9) << where;
        }
    }
}

// Glideslope deviation, + above the 3 degree path (the needle moves down),
// full scale 0.7 degrees.
TEST(Glideslope, CentredOnTheThreeDegreePath) {
    const Navaid& glideslope = navaid("ICDM", NavaidKind::Glideslope);
    double origin_out_ft = -50 / std::tan(3 * kDegree);  // the glide path's origin, past the threshold
    struct Case {
        double angle_deg, deviation;
    } cases[] = {
        {3.0, 0}, {3.35, 0.5}, {3.7, 1}, {2.65, -0.5}, {2.3, -1}, {5, 1}, {1, -1},
    };
    for (double out_nm : {0.5, 4.0, 9.0}) {
        for (const Case& c : cases) {
            double from_origin_ft = out_nm * kFeetPerNauticalMile;
            NavPosition p = on_approach(origin_out_ft + from_origin_ft, 0,
                                        from_origin_ft * std::tan(c.angle_deg * kDegree));
            Variables vars = receive(p, both_on(kIls, 0));
            std::string where = std::to_string(c.angle_deg) + " deg at " + std::to_string(out_nm) + " NM";
            EXPECT_EQ(vars.get(kVarNav1GlideslopeFlag), 0) << where;
            EXPECT_EQ(vars.get(kVarNav1IndicatorGlideslopeFlag), 0) << where;
            EXPECT_NEAR(vars.get(kVarNav1GlideslopeDeviation), c.deviation, 1e-6) << where;
        }
    }
    // On the path, the threshold is crossed at 50 ft.
    Variables vars = receive(on_approach(0, 0, 50), both_on(kIls, 0));
    EXPECT_NEAR(vars.get(kVarNav1GlideslopeDeviation), 0, 1e-3);
    EXPECT_EQ(glideslope.glide_path_deg, 3);
}

TEST(Glideslope, FlagOutsideItsCoverage) {
    const double nm = kFeetPerNauticalMile, path = std::tan(3 * kDegree);
    // Left of the centreline at 4 NM out, by an angle seen from the localiser 7000 ft behind the threshold.
    auto off_localizer = [&](double degrees) { return (4 * nm + 7000) * std::tan(degrees * kDegree); };
    struct Case {
        const char* what;
        NavPosition position;
        int32_t nav1;
        bool flag;
    } cases[] = {
        {"on the path at 6 NM", on_approach(6 * nm, 0, 50 + 6 * nm * path), kIls, false},
        {"beyond 10 NM", on_approach(11 * nm, 0, 50 + 11 * nm * path), kIls, true},
        {"7.5 degrees off the localiser course", on_approach(4 * nm, off_localizer(7.5), 1300), kIls, false},
        {"8.5 degrees off the localiser course", on_approach(4 * nm, -off_localizer(8.5), 1300), kIls, true},
        {"over the threshold", on_approach(0, 0, 50), kIls, false},
        {"past the glideslope antenna", on_approach(-2000, 0, 0), kIls, true},
        {"NAV 1 on a VOR", on_approach(6 * nm, 0, 50 + 6 * nm * path), kCdm, true},
    };
    for (const Case& c : cases) {
        Tuning tuning{c.nav1, kIls, 0, 0};  // NAV 2 has no glideslope to give
        Variables vars = receive(c.position, tuning);
        EXPECT_EQ(vars.get(kVarNav1GlideslopeFlag), c.flag ? 1 : 0) << c.what;
        EXPECT_EQ(vars.get(kVarNav1IndicatorGlideslopeFlag), c.flag ? 1 : 0) << c.what;
        if (c.flag) {
            EXPECT_EQ(vars.get(kVarNav1GlideslopeDeviation), 0) << c.what;
        }
    }
}

// -- marker beacons --------------------------------------------------------------------

// Down the glide path from 6 NM to the threshold: the outer, middle and inner
// lamps light in that order, each over its beacon, each long enough to be
// seen at 120 knots and 18 updates a second.
TEST(Markers, LightInOrderDownTheApproach) {
    struct Lit {
        int lamp;
        double first_ft, last_ft;
    };
    std::vector<Lit> lit;
    for (double out = 6 * kFeetPerNauticalMile; out >= 0; out -= 5) {
        Variables vars = receive(on_approach(out, 0, 50 + out * std::tan(3 * kDegree)));
        int lamp = vars.get_integer(kVarMarkerBeacon);
        if (lamp == 0) continue;
        if (lit.empty() || lit.back().lamp != lamp || lit.back().last_ft - out > 5) lit.push_back({lamp, out, out});
        lit.back().last_ft = out;
    }
    const double kFeetPerUpdateAt120Kt = 120 * kFeetPerNauticalMile / 3600 / 18;
    struct Expected {
        int lamp;
        double beacon_ft, min_updates;
    } expected[] = {{1, 4.5 * kFeetPerNauticalMile, 100}, {2, 3500, 15}, {3, 1000, 8}};
    ASSERT_EQ(lit.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lit[i].lamp, expected[i].lamp);
        EXPECT_GT(lit[i].first_ft, expected[i].beacon_ft) << "lamp " << lit[i].lamp;
        EXPECT_LT(lit[i].last_ft, expected[i].beacon_ft) << "lamp " << lit[i].lamp;
        EXPECT_GT((lit[i].first_ft - lit[i].last_ft) / kFeetPerUpdateAt120Kt, expected[i].min_updates)
            << "lamp " << lit[i].lamp;
    }
}

TEST(Markers, OnlyInsideTheirFans) {
    const double om = 4.5 * kFeetPerNauticalMile;
    struct Case {
        const char* what;
        NavPosition position;
        int lamp;
    } cases[] = {
        {"high over the outer marker", on_approach(om, 0, 8000), 1},
        {"1000 ft past it at 1400 ft", on_approach(om - 1000, 0, 1400), 1},
        {"1500 ft past it at 1400 ft", on_approach(om - 1500, 0, 1400), 0},
        {"a mile abeam it at 1500 ft", on_approach(om, kFeetPerNauticalMile, 1500), 0},
        {"on the ground at the middle marker", on_approach(3500, 0, 0), 0},
        {"over the runway", on_approach(-1000, 0, 100), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(receive(c.position).get(kVarMarkerBeacon), c.lamp) << c.what;
    }
}

// -- ADF --------------------------------------------------------------------------------

// The needle points to the station relative to the nose.
TEST(Adf, BearingRelativeToTheHeading) {
    const Navaid& ndb = navaid("PE", NavaidKind::Ndb);
    NavPosition east = at(geodesic_destination(ndb.position, 90, 10), 3000);  // the beacon lies west
    struct Case {
        double heading, bearing;
    } cases[] = {{270, 0}, {0, 270}, {90, 180}, {180, 90}, {300, 330}, {240, 30}};
    for (const Case& c : cases) {
        NavPosition p = east;
        p.true_heading_deg = c.heading;
        p.true_track_deg = c.heading + 20;  // the wind plays no part: the needle reads from the nose
        double bearing = receive(p).get(kVarAdfBearing);
        EXPECT_NEAR(wrap_180(bearing - c.bearing), 0, 0.3) << "heading " << c.heading;
        EXPECT_TRUE(bearing >= 0 && bearing < 360) << bearing;
    }
}

// The ADF hears its beacon by ground wave, so also low and far where a VOR is
// below the radio horizon; otherwise the needle rests at the right wing tip.
TEST(Adf, TuningAndRange) {
    const Navaid& ndb = navaid("PE", NavaidKind::Ndb);
    struct Case {
        int32_t frequency, tenths;
        double distance_nm, height_ft;
        bool heard;
    } cases[] = {
        {0x0350, 0, 10, 3000, true},
        {0x0350, 4, 10, 3000, true},
        {0x0350, 5, 10, 3000, false},
        {0x0349, 6, 10, 3000, true},
        {0x0351, 0, 10, 3000, false},
        {0x035A, 0, 10, 3000, false},  // not a frequency
        {0x0350, 0xA, 10, 3000, false},
        {0x0350, 0, 20, 0, true},      // on the ground, 20 NM away
        {0x0350, 0, 30, 8000, false},  // beyond its 25 NM
    };
    for (const Case& c : cases) {
        Tuning tuning;
        tuning.adf = c.frequency;
        tuning.adf_tenths = c.tenths;
        NavPosition p = at(geodesic_destination(ndb.position, 180, c.distance_nm), ndb.elevation_ft + c.height_ft);
        double bearing = receive(p, tuning).get(kVarAdfBearing);  // heading north: the beacon is dead ahead
        std::string where = std::to_string(c.frequency) + "." + std::to_string(c.tenths) + " at " +
                            std::to_string(c.distance_nm) + " NM";
        if (c.heard) {
            EXPECT_NEAR(wrap_180(bearing), 0, 0.3) << where;
        } else {
            EXPECT_EQ(bearing, 90) << where;
        }
    }
}

// -- what the receivers make of a position they cannot use ------------------------------

TEST(Radios, PositionWithoutNumbersHearsNothing) {
    NavPosition nowhere = on_approach(3500, 0, 230);
    NavPosition broken[] = {nowhere, nowhere, nowhere};
    broken[0].latitude_deg = NAN;
    broken[1].altitude_ft = INFINITY;
    broken[2].latitude_deg = 91;
    EXPECT_EQ(receive(nowhere, both_on(kIls, 0)).get(kVarMarkerBeacon), 2);  // the healthy one
    for (const NavPosition& p : broken) {
        Variables vars = receive(p, both_on(kIls, 0));
        EXPECT_EQ(vars.get_integer(kVarNav1ToFrom), kFlag);
        EXPECT_EQ(vars.get_integer(kVarNav2ToFrom), kFlag);
        EXPECT_EQ(vars.get(kVarNav1CourseDeviation), 0);
        EXPECT_EQ(vars.get(kVarNav1GlideslopeFlag), 1);
        EXPECT_EQ(vars.get(kVarDme1Distance), -1);
        EXPECT_EQ(vars.get(kVarAdfBearing), 90);
        EXPECT_EQ(vars.get(kVarMarkerBeacon), 0);
    }
}

}  // namespace
