/*
 * Runs the flap extension towards the fraction of travel the lever asks for at a fixed angular
 * rate while powered, and keeps moving_ in step so amps() reports motor draw only while the flaps
 * actually travel.
 */
#include "host/model/flaps.h"

#include <algorithm>

#include "host/model/airframe.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

constexpr double kDegreesPerSecond = 4.0;

}  // namespace

double Flaps::degrees() const { return extension_ * airframe::kFlapFullDeg; }

void Flaps::set_extension(double extension) {
    extension_ = std::clamp(extension, 0.0, 1.0);
    moving_ = false;
}

void Flaps::step(double lever, bool powered, double dt) {
    // The lever's top detent is 16384, one past the travel's end.
    double target = std::clamp(lever / kLeverFull, 0.0, 1.0);
    moving_ = powered && extension_ != target;
    if (!moving_) return;
    double step = kDegreesPerSecond / airframe::kFlapFullDeg * dt;
    // Each step stops at the target rather than passing it, so the flaps settle exactly on the
    // detent.
    extension_ = target > extension_ ? std::min(target, extension_ + step) : std::max(target, extension_ - step);
}

}  // namespace panel::model
