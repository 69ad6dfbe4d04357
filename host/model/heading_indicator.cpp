#include "host/model/heading_indicator.h"

#include <algorithm>
#include <cmath>

#include "host/model/geodesy.h"

namespace panel::model {
namespace {

// The card follows turns fully from 70% rotor speed, not at all below 20%.
constexpr double kFollowsFrom = 0.2, kFollowsFully = 0.7;
// A slowing rotor drifts up to 2 degrees a second more.
constexpr double kFullSpeed = 0.85, kSlowDriftDegPerSecond = 2.0;

}  // namespace

void HeadingIndicator::set_card(double degrees) {
    if (std::isfinite(degrees)) card_ = wrap_360(degrees);
}

void HeadingIndicator::set_aligned(double magnetic_heading_deg) {
    card_ = wrap_360(magnetic_heading_deg);
    last_heading_ = magnetic_heading_deg;
}

void HeadingIndicator::step(double rotor, double magnetic_heading_deg, double dt) {
    double turned = wrap_180(magnetic_heading_deg - last_heading_);
    last_heading_ = magnetic_heading_deg;
    double follows = std::clamp((rotor - kFollowsFrom) / (kFollowsFully - kFollowsFrom), 0.0, 1.0);
    double drift = 0.0;
    if (rotor > 0.0) {
        double slowing = std::max(0.0, kFullSpeed - rotor) / kFullSpeed;
        drift = (kDriftDegPerMinute / 60.0 + kSlowDriftDegPerSecond * slowing * slowing) * std::min(1.0, rotor / kFollowsFrom);
    }
    card_ = wrap_360(card_ + turned * follows + drift * dt);
}

}  // namespace panel::model
