#include "host/model/magnetic_compass.h"

#include <cmath>

#include "host/model/geodesy.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// The card's natural swing (radians a second) and its fluid's damping.
constexpr double kSwingRate = 1.5, kDamping = 0.4;
// Turning error: degrees of lag through north per degree of bank.
constexpr double kTurningError = 1.0;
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
    double error = -kTurningError * bank_deg * std::cos(heading) - kAccelerationError * acceleration_fps2 * std::sin(heading);
    double pull = wrap_180(magnetic_heading_deg + error - card_);
    double swing_accel = kSwingRate * kSwingRate * pull - 2.0 * kDamping * kSwingRate * swing_;
    swing_ += swing_accel * dt;
    card_ = wrap_360(card_ + swing_ * dt);
}

}  // namespace panel::model
