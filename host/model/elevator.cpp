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
// With the engine out the pilot lowers the nose to about the glide's path
// (the class glides about 10 to 1), then holds the speed about it.
constexpr double kGlidePathDeg = -5.7;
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

double Pilot::path_deg(const PilotView& v, double dt) {
    if (v.engine_out != engine_out_) integral_ = 0.0;
    engine_out_ = v.engine_out;
    double wanted = v.engine_out ? v.best_glide_fps : v.trimmed_airspeed_fps;
    double off = v.airspeed_fps - wanted;
    double held = v.engine_out ? kGlidePathDeg : 0.0;
    double path = std::clamp(held + kPathPerFps * off + integral_, -kMostPathDeg, kMostPathDeg);
    // Gliding low, he does not dive for the speed he lacks: no steeper than
    // a round-out can still take out.
    if (v.engine_out) path = std::max(path, -kFlarePathDeg * (1.0 + v.height_ft / (2.0 * kFlareHeightFt)));
    // Held up in the climb-out, the pilot does not count the speed still
    // missing, and leaves the climb-out from the path he held.
    if (v.climbing_out && !v.engine_out && path < kClimbOutPathDeg) {
        path = kClimbOutPathDeg;
        integral_ = std::clamp(path - held - kPathPerFps * off, -kMostSpeedIntegralDeg, kMostSpeedIntegralDeg);
    } else {
        integral_ = std::clamp(integral_ + kSpeedIntegralPerSecond * off * dt, -kMostSpeedIntegralDeg, kMostSpeedIntegralDeg);
    }
    if (v.height_ft < kFlareHeightFt) {
        // The round-out: never steeper than the easing path; with the
        // throttle closed to land, or nothing to climb with, exactly that,
        // whatever the speed.
        double flare = -std::max(kFlarePathDeg * std::max(v.height_ft, 0.0) / kFlareHeightFt, kTouchdownPathDeg);
        path = v.landing || v.engine_out ? flare : std::max(path, flare);
    }
    return path;
}

double trimmed_airspeed_fps(double elevator_trim, double flaps, double weight_lb, const Air& air) {
    double lift = aerodynamics::lift_coefficient(aerodynamics::trimmed_angle_deg(elevator_trim), flaps);
    return std::sqrt(2.0 * weight_lb / (air.density_slug_ft3 * airframe::kWingAreaSqFt * std::max(lift, 0.05)));
}

}  // namespace panel::model
