#include "host/model/magnetic_compass.h"

#include <algorithm>
#include <cmath>

#include "host/model/geodesy.h"
#include "host/model/navaids.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// The card's natural swing (radians a second) and its fluid's damping.
constexpr double kSwingRate = 1.5, kDamping = 0.4;
// Turning error: banked, the card tilts with the aircraft and its magnet
// follows the field's steep vertical part as well as the horizontal, off
// by atan(tan(dip) sin(bank)) on north and south (about 44 degrees in a
// standard-rate turn at cruise here, the pilot's rule of the latitude),
// nothing on east and west. The card tilts freely to 18 degrees only.
constexpr double kMostCardTiltDeg = 18.0;
// Acceleration error: degrees per foot per second squared on east or west.
constexpr double kAccelerationError = 1.7;

}  // namespace

void MagneticCompass::set_settled(double magnetic_heading_deg) {
    card_ = wrap_360(magnetic_heading_deg);
    swing_ = 0.0;
}

double MagneticCompass::reading_deg() const { return wrap_360(card_); }

void MagneticCompass::step(double magnetic_heading_deg, double bank_deg, double acceleration_fps2, double dt) {
    double heading = magnetic_heading_deg * kRadiansPerDegree;
    double tilt = std::clamp(bank_deg, -kMostCardTiltDeg, kMostCardTiltDeg) * kRadiansPerDegree;
    double turning = std::atan(std::tan(kDemoDipDeg * kRadiansPerDegree) * std::sin(tilt)) / kRadiansPerDegree;
    double error = -turning * std::cos(heading) - kAccelerationError * acceleration_fps2 * std::sin(heading);
    double pull = wrap_180(magnetic_heading_deg + error - card_);
    double swing_accel = kSwingRate * kSwingRate * pull - 2.0 * kDamping * kSwingRate * swing_;
    swing_ += swing_accel * dt;
    card_ = wrap_360(card_ + swing_ * dt);
}

}  // namespace panel::model
