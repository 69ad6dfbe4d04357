// The autopilot flies the aircraft model: heading, altitude and vertical
// speed, and a localiser and glideslope. The ILS here is the test's own,
// worked out from the aircraft's position each step and handed to the model
// as NAV 1 would, so that these tests do not depend on the navaid database.
#include <gtest/gtest.h>

#include <cmath>

#include "flight_support.h"
#include "framework/numbers/navigation.h"
#include "framework/numbers/radios.h"
#include "host/model/geodesy.h"
#include "host/model/geodesy.h"
#include "host/model/navigation.h"

using namespace flight_support;

namespace {

constexpr double kFpmPerUnit = panel::model::kFeetPerMinutePerVerticalSpeedUnit;

// The autopilot's modes, each from the demo's cruise.
TEST(Autopilot, FliesItsModes) {
    struct Case {
        const char* what;
        double heading_bug, altitude_setting, vertical_speed_setting;
        bool heading_mode, altitude_hold;
        double seconds;
        double heading, altitude, climb_fpm;  // what it should show then
    } cases[] = {
        {"holds the altitude it is set to", 90, 3000, 0, false, true, 120, 90, 3000, 0},
        {"climbs at the vertical speed set to the new altitude", 90, 4000, 500, false, true, 180, 90, 4000, 0},
        {"descends at 500 ft/min with no vertical speed set", 90, 2500, 0, false, true, 120, 90, 2500, 0},
        {"holds a vertical speed without altitude hold", 90, 3000, -300, false, false, 60, 90, 2700, -300},
        {"turns to the heading bug the shorter way", 330, 3000, 0, true, true, 90, 330, 3000, 0},
    };
    for (const Case& c : cases) {
        Flight f;
        f.set(n::kVarHeadingBug, c.heading_bug);
        f.set(n::kVarApAltitude, c.altitude_setting);
        f.set(n::kVarApVerticalSpeed, c.vertical_speed_setting);
        f.set(n::kVarApHeadingHold, c.heading_mode);
        f.set(n::kVarApAltitudeHold, c.altitude_hold);
        f.set(n::kVarApMaster, 1);
        f.fly(c.seconds);
        EXPECT_NEAR(panel::model::wrap_180(f.get(n::kVarGyroHeading) - c.heading), 0, 2) << c.what;
        EXPECT_NEAR(f.get(n::kVarIndicatedAltitude), c.altitude, 40) << c.what;
        EXPECT_NEAR(f.get(n::kVarVerticalSpeed) * kFpmPerUnit, c.climb_fpm, 60) << c.what;
        EXPECT_NEAR(f.get(n::kVarBank), 0, 2) << c.what << ": wings level again";
    }
}

// A test ILS on the demo runway: a localiser 2.5 degrees either side of the
// centreline (full scale) from an antenna 8000 ft beyond the threshold, a
// 3 degree glideslope 0.7 degrees either side from 1000 ft beyond it.
struct TestIls {
    panel::model::NavPosition runway = panel::model::demo_runway_start();

    // The aircraft's distance before the threshold and its offset right of
    // the centreline, feet, on a flat earth about the threshold.
    void place(const panel::model::FlightState& s, double& before, double& right) const {
        panel::model::GeoPath path = panel::model::geodesic_between({runway.latitude_deg, runway.longitude_deg},
                                                                {s.latitude_deg, s.longitude_deg});
        double feet = path.distance_nm * panel::model::kFeetPerNauticalMile;
        double off = (path.initial_bearing_deg - runway.true_heading_deg) * panel::model::kRadiansPerDegree;
        before = -feet * std::cos(off);
        right = feet * std::sin(off);
    }
    // Sets NAV 1's needles as its receiver would.
    void receive(Flight& f) const {
        double before, right;
        place(f.model.flight(), before, right);
        double off_course = std::atan2(right, before + 8000) / panel::model::kRadiansPerDegree;
        double height = f.model.flight().altitude_ft - runway.altitude_ft;
        double path = std::atan2(height, before + 1000) / panel::model::kRadiansPerDegree;
        f.set(n::kVarNav1CourseDeviation, std::clamp(-off_course / 2.5, -1.0, 1.0));
        f.set(n::kVarNav1GlideslopeDeviation, std::clamp((path - 3.0) / 0.7, -1.0, 1.0));
        f.set(n::kVarNav1ToFrom, 1);
        f.set(n::kVarNav1GlideslopeFlag, 0);
    }
};

// From twelve miles out, a mile and a half left of the centreline, heading
// 30 degrees to it at 2000 ft: NAV 1 on the localiser, approach mode and
// altitude hold; the pilot drops the gear at the glideslope and holds 100
// mph with the power. The autopilot intercepts the localiser, captures the
// glideslope from below and flies both down to 200 ft.
TEST(Autopilot, FliesAnIlsApproach) {
    Flight f(Situation::Approach);
    TestIls ils;
    double magnetic_course = panel::model::wrap_360(ils.runway.true_heading_deg - panel::model::magnetic_variation_deg());
    panel::model::FlightState& s = f.model.flight();
    // A mile and a half left of the centreline, heading 30 degrees in.
    panel::model::GeoPoint left = panel::model::geodesic_destination({s.latitude_deg, s.longitude_deg},
                                                                 ils.runway.true_heading_deg - 90, 1.5);
    s.latitude_deg = left.latitude_deg;
    s.longitude_deg = left.longitude_deg;
    s.heading_deg = panel::model::wrap_360(ils.runway.true_heading_deg + 30);
    f.set(n::kVarNav1Frequency, 0x0990);  // 109.90, a localiser
    f.set(n::kVarNav1Obs, magnetic_course);
    ils.receive(f);
    f.hold_altitude();
    f.set(n::kVarApApproach, 1);

    bool glideslope_captured = false;
    double worst_localiser_after_capture = 0, worst_glideslope_after_capture = 0;
    bool localiser_captured = false;
    double last_airspeed = f.airspeed_mph();
    for (int second = 0; second < 900; ++second) {
        for (int i = 0; i < kStepsPerSecond; ++i) {
            ils.receive(f);
            f.step();
        }
        double before, right;
        ils.place(s, before, right);
        double height = s.altitude_ft - ils.runway.altitude_ft;
        double localiser = f.get(n::kVarNav1CourseDeviation), glideslope = f.get(n::kVarNav1GlideslopeDeviation);
        if (!glideslope_captured && f.model.autopilot().glideslope_captured()) {
            glideslope_captured = true;
            f.set(n::kVarGearLever, 1);
            f.set(n::kVarFlapsLever, 5461);
            EXPECT_EQ(f.get(n::kVarApAltitudeHold), 0) << "capturing the glideslope ends altitude hold";
        }
        // The pilot holds 100 mph with the throttle, gently.
        double off = f.airspeed_mph() - 100;
        double trend = f.airspeed_mph() - last_airspeed;
        last_airspeed = f.airspeed_mph();
        f.set(n::kVarThrottleLever, std::clamp(f.get(n::kVarThrottleLever) - off * 10 - trend * 150, 0.0, kLeverFull));
        if (std::fabs(localiser) < 0.05) localiser_captured = true;
        if (localiser_captured && before < 5 * panel::model::kFeetPerNauticalMile)
            worst_localiser_after_capture = std::max(worst_localiser_after_capture, std::fabs(localiser));
        if (glideslope_captured && before < 5 * panel::model::kFeetPerNauticalMile)
            worst_glideslope_after_capture = std::max(worst_glideslope_after_capture, std::fabs(glideslope));
        if (height < 200) break;
    }
    EXPECT_TRUE(localiser_captured);
    EXPECT_TRUE(glideslope_captured);
    EXPECT_LT(worst_localiser_after_capture, 0.25) << "inside five miles";
    EXPECT_LT(worst_glideslope_after_capture, 0.3) << "inside five miles";
    double before, right;
    ils.place(s, before, right);
    EXPECT_LT(s.altitude_ft - ils.runway.altitude_ft, 210) << "reached decision height";
    EXPECT_NEAR(before, 200 / std::tan(3 * panel::model::kRadiansPerDegree) - 1000, 600) << "on the glideslope";
    EXPECT_NEAR(right, 0, 60) << "on the centreline";
    EXPECT_NEAR(f.airspeed_mph(), 100, 8);
}


// NAV mode on a VOR, with the receivers of the demo area: from the cruise
// west of Caldmoor, NAV 1 on its VOR (113.40) and a course of 070 to it;
// the autopilot intercepts the course and tracks it to the station.
TEST(Autopilot, InterceptsAndTracksAVorCourse) {
    Flight f;
    f.set(n::kVarNav1Frequency, 0x1340);
    f.set(n::kVarNav1Obs, 70);
    f.hold_altitude();
    f.set(n::kVarApNavHold, 1);
    f.fly(2);
    EXPECT_EQ(f.vars.get_integer(n::kVarNav1ToFrom), 1) << "TO the station";
    EXPECT_GT(std::fabs(f.get(n::kVarNav1CourseDeviation)), 0.3) << "off the course at first";
    f.fly(360);
    EXPECT_LT(std::fabs(f.get(n::kVarNav1CourseDeviation)), 0.1);
    EXPECT_NEAR(panel::model::wrap_180(f.get(n::kVarGyroHeading) - 70), 0, 6);
    EXPECT_EQ(f.vars.get_integer(n::kVarNav1ToFrom), 1);
    EXPECT_NEAR(f.get(n::kVarIndicatedAltitude), 3000, 40);
}

}  // namespace
