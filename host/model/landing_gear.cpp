/*
 * Moves the gear towards the lever's end at 1/kTransitSeconds of travel per second while powered;
 * on the ground an up lever targets the current position, so the gear holds still.
 */
#include "host/model/landing_gear.h"

#include <algorithm>

namespace panel::model {

void LandingGear::set_position(double position) {
    position_ = std::clamp(position, 0.0, 1.0);
    moving_ = false;
}

void LandingGear::step(bool lever_down, bool powered, bool on_ground, double dt) {
    double target = lever_down ? 1.0 : 0.0;
    if (!lever_down && on_ground) target = position_;
    moving_ = powered && position_ != target;
    if (!moving_) return;
    double step = dt / kTransitSeconds;
    position_ = target > position_ ? std::min(target, position_ + step) : std::max(target, position_ - step);
}

}  // namespace panel::model
