#include "host/model/elevator.h"

#include <algorithm>
#include <cmath>

#include "host/model/aerodynamics.h"
#include "host/model/airframe.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// Angle of attack per degree of path error, and its integral.
constexpr double kAlphaPerPathDeg = 0.6, kPathIntegralPerSecond = 0.15, kMostPathIntegralDeg = 3.0;
// The pilot: degrees of path per foot a second off the trimmed speed (the
// speed settles in about five seconds), an integral for what power leaves,
// and the steepest path he flies.
constexpr double kPathPerFps = 0.35, kSpeedIntegralPerSecond = 0.06, kMostSpeedIntegralDeg = 12.0;
constexpr double kMostPathDeg = 15.0;
// Climbing out after lift-off the pilot holds the nose up for at least this path.
constexpr double kClimbOutPathDeg = 3.0;
// The round-out: over the last 30 feet the descent eases off to a gentle
// sink that puts the wheels on.
constexpr double kFlareHeightFt = 30.0, kFlarePathDeg = 3.0, kTouchdownPathDeg = 1.0;

}  // namespace

double PathHold::alpha_deg(double path_wanted_deg, double path_deg, double carrying_alpha_deg, double dt) {
    double error = path_wanted_deg - path_deg;
    integral_ = std::clamp(integral_ + kPathIntegralPerSecond * error * dt, -kMostPathIntegralDeg, kMostPathIntegralDeg);
    double alpha = carrying_alpha_deg + kAlphaPerPathDeg * error + integral_;
    return std::clamp(alpha, kMostPitchDownDeg - path_deg, kMostPitchUpDeg - path_deg);
}

double TrimmedSpeedHold::path_deg(double airspeed_fps, double trimmed_fps, double height_ft, bool climbing_out,
                                  bool landing, double dt) {
    double off = airspeed_fps - trimmed_fps;
    double path = std::clamp(kPathPerFps * off + integral_, -kMostPathDeg, kMostPathDeg);
    // Held up in the climb-out, the pilot does not count the speed still missing.
    if (climbing_out && path < kClimbOutPathDeg) {
        path = kClimbOutPathDeg;
    } else {
        integral_ = std::clamp(integral_ + kSpeedIntegralPerSecond * off * dt, -kMostSpeedIntegralDeg, kMostSpeedIntegralDeg);
    }
    if (height_ft < kFlareHeightFt) {
        // The round-out: never steeper than the easing path; with the
        // throttle closed to land, exactly that, whatever the speed.
        double flare = -std::max(kFlarePathDeg * std::max(height_ft, 0.0) / kFlareHeightFt, kTouchdownPathDeg);
        path = landing ? flare : std::max(path, flare);
    }
    return path;
}

double trimmed_airspeed_fps(double elevator_trim, double flaps, double weight_lb, const Air& air) {
    double lift = aerodynamics::lift_coefficient(aerodynamics::trimmed_angle_deg(elevator_trim), flaps);
    return std::sqrt(2.0 * weight_lb / (air.density_slug_ft3 * airframe::kWingAreaSqFt * std::max(lift, 0.05)));
}

}  // namespace panel::model
