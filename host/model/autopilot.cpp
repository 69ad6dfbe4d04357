/*
 * Turns the pilot's modes and the instruments' readings into a bank and a climb rate for the
 * aircraft to fly. step does nothing while unpowered or disengaged, and clears its tracking state
 * each time it engages. It then asks roll_command for a bank and climb_command for a climb, and
 * caps the climb by the airspeed. The filtered needle rate, the track and glideslope integrals,
 * the held heading and the glideslope capture persist from one step to the next, so step has to be
 * called every frame with the real dt.
 */
#include "host/model/autopilot.h"

#include <algorithm>
#include <cmath>

#include "host/model/geodesy.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// Bank per degree of heading error.
constexpr double kBankPerHeadingDeg = 1.5;
// Intercept: heading off the course per unit of needle deviation, and the
// largest intercept angle, for a VOR and a localiser; the needle's movement
// damps the intercept, and an integral takes out a standing offset.
constexpr double kVorInterceptPerDeviation = 60.0, kVorMostInterceptDeg = 45.0;
constexpr double kLocInterceptPerDeviation = 40.0, kLocMostInterceptDeg = 30.0;
constexpr double kInterceptPerDeviationRate = 200.0;
constexpr double kTrackIntegralPerSecond = 0.02, kMostTrackIntegralDeg = 10.0;
// Altitude hold: climb per foot off, and the climb used with no setting.
constexpr double kClimbPerFootOff = 4.0, kDefaultClimbFpm = 500.0;
// The climb the speed over the floor allows.
constexpr double kClimbPerMphOverFloor = 100.0;
// Glideslope: a 3 degree path, the climb per unit of deviation, and its integral.
constexpr double kGlideslopeDeg = 3.0;
constexpr double kClimbPerGlideslopeDeviation = 600.0, kGlideslopeIntegralPerSecond = 60.0;
constexpr double kCaptureDeviation = 0.05;

}  // namespace

bool is_localiser_frequency(int bcd) {
    // The hundreds digit is implied. For example, 0x1090 gives whole 100 + 1*10 + 0 = 110 and
    // tenths 9, which is odd, so it is a localiser; 0x0800 gives 108.0, which is a VOR.
    int whole = 100 + ((bcd >> 12) & 15) * 10 + ((bcd >> 8) & 15);
    int tenths = (bcd >> 4) & 15;
    return whole >= 108 && whole <= 111 && tenths % 2 == 1;
}

double Autopilot::roll_command(const AutopilotInputs& in, double dt) {
    // A lateral NAV mode tracks only while there is a signal; without one it falls to the held
    // heading below.
    bool tracking = (in.nav_mode || in.approach_mode || in.back_course) && in.nav_signal;
    double heading_wanted = in.heading_deg;
    if (tracking) {
        holding_heading_ = false;
        double course = in.course_deg;
        double deviation = in.course_deviation;
        // On the back course the aircraft flies the reciprocal, so the needle's sense flips.
        if (in.back_course) {
            course += 180.0;
            deviation = -deviation;
        }
        // The needle rate is smoothed with a one-second lag. After a reset, the first sample only
        // records the deviation, so a jump on capture gives no rate spike.
        if (deviation_known_ && dt > 0) {
            double rate = (deviation - last_deviation_) / dt;
            deviation_rate_ += (rate - deviation_rate_) * std::min(1.0, dt / 1.0);
        }
        last_deviation_ = deviation;
        deviation_known_ = true;
        bool localiser = in.localiser || in.approach_mode || in.back_course;
        double gain = localiser ? kLocInterceptPerDeviation : kVorInterceptPerDeviation;
        double most = localiser ? kLocMostInterceptDeg : kVorMostInterceptDeg;
        // The integral grows only within half-scale. For example, a localiser at 0.1 deviation
        // adds 0.02*40*0.1 = 0.08 degrees a second, up to 10.
        if (std::fabs(deviation) < 0.5) {
            track_integral_ = std::clamp(track_integral_ + kTrackIntegralPerSecond * gain * deviation * dt,
                                         -kMostTrackIntegralDeg, kMostTrackIntegralDeg);
        }
        // For example, a VOR needle at 0.5 that is steady and has no integral asks for 30 degrees;
        // at full scale it asks for 60, which is clamped to 45.
        double intercept = gain * deviation + kInterceptPerDeviationRate * deviation_rate_ + track_integral_;
        heading_wanted = course + std::clamp(intercept, -most, most);
    } else {
        // Leaving tracking clears the rate and the integral, so the next capture starts fresh.
        deviation_known_ = false;
        deviation_rate_ = 0.0;
        track_integral_ = 0.0;
        if (in.heading_mode) {
            holding_heading_ = false;
            heading_wanted = in.heading_bug_deg;
        } else if (in.nav_mode || in.approach_mode || in.back_course) {
            // A NAV mode without a signal holds the heading it had.
            if (!holding_heading_) held_heading_deg_ = in.heading_deg;
            holding_heading_ = true;
            heading_wanted = held_heading_deg_;
        } else {
            holding_heading_ = false;
            return 0.0;  // wings level
        }
    }
    // For example, a heading error of 10 degrees banks 15 degrees; an error of 30 asks for 45 and
    // gets 20. wrap_180 picks the shorter way round.
    return std::clamp(kBankPerHeadingDeg * wrap_180(heading_wanted - in.heading_deg), -kMostBankDeg, kMostBankDeg);
}

double Autopilot::climb_command(const AutopilotInputs& in, AutopilotCommand& out, double dt) {
    // Capture happens once: within 0.05 of the path, or when the needle crosses from below between
    // two steps.
    if (in.approach_mode && in.glideslope_signal && !glideslope_captured_) {
        bool from_below = last_glideslope_ < 0 && in.glideslope_deviation >= 0;
        if (std::fabs(in.glideslope_deviation) <= kCaptureDeviation || from_below) {
            glideslope_captured_ = true;
            out.captured_glideslope = true;
            glideslope_integral_ = 0.0;
        }
    }
    last_glideslope_ = in.glideslope_deviation;
    // Leaving approach mode drops the capture, so the glideslope must be captured again.
    if (!in.approach_mode) glideslope_captured_ = false;
    if (glideslope_captured_ && in.glideslope_signal) {
        // Above the path (positive deviation) the integral builds more descent.
        glideslope_integral_ -= kGlideslopeIntegralPerSecond * in.glideslope_deviation * dt;
        // The descent rate follows the true airspeed. For example, 150 ft/s * tan 3 degrees * 60
        // is about 472 ft/min.
        double descent = in.airspeed_fps * std::tan(kGlideslopeDeg * kRadiansPerDegree) * 60.0;
        return -descent - kClimbPerGlideslopeDeviation * in.glideslope_deviation + glideslope_integral_;
    }
    if (in.altitude_hold) {
        double most = std::fabs(in.vertical_speed_setting_fpm);
        // A setting under 100 ft/min either way counts as none. For example, 200 ft low with no
        // setting asks for 4*200 = 800 ft/min, which is clamped to 500.
        if (most < 100.0) most = kDefaultClimbFpm;
        return std::clamp(kClimbPerFootOff * (in.altitude_setting_ft - in.altitude_ft), -most, most);
    }
    return in.vertical_speed_setting_fpm;
}

AutopilotCommand Autopilot::step(const AutopilotInputs& in, double dt) {
    AutopilotCommand out;
    // The default command has flying false and a zero bank and climb.
    if (!in.powered || !in.engaged) {
        was_engaged_ = false;
        glideslope_captured_ = false;
        return out;
    }
    if (!was_engaged_) {
        holding_heading_ = false;
        deviation_known_ = false;
        was_engaged_ = true;
    }
    out.flying = true;
    out.bank_deg = roll_command(in, dt);
    double speed_allows = kClimbPerMphOverFloor * (in.indicated_airspeed_mph - kClimbSpeedFloorMph);
    // The cap is never negative, so descents pass through uncapped. For example, at 90 mph no
    // climb beyond 500 ft/min is allowed, and at 85 mph or below no climb at all.
    out.climb_fpm = std::min(climb_command(in, out, dt), std::max(speed_allows, 0.0));
    return out;
}

}  // namespace panel::model
