#include "host/model/fuel_system.h"

#include <algorithm>
#include <cmath>

#include "host/model/airframe.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

constexpr int kOff = 0, kBoth = 1, kLeft = 2, kRight = 3;
// The engine-driven pump reaches full pressure at cranking speed.
constexpr double kPumpFullRpm = 150.0;
// The selected tanks refill the lines quickly, gallons a second.
constexpr double kLineFillGalPerSecond = 0.05;

}  // namespace

void FuelSystem::set_left_gal(double gal) {
    if (std::isfinite(gal)) left_ = std::clamp(gal, 0.0, airframe::kTankCapacityGal);
}
void FuelSystem::set_right_gal(double gal) {
    if (std::isfinite(gal)) right_ = std::clamp(gal, 0.0, airframe::kTankCapacityGal);
}

void FuelSystem::step(const FuelInputs& in, double dt) {
    // The lines empty into the engine ...
    lines_ = std::max(0.0, lines_ - in.burn_pph / kPoundsPerGallon / 3600.0 * dt);
    // ... and refill from the open tanks, half from each with BOTH.
    double room = kLinesGal - lines_;
    double want = std::min(room, kLineFillGalPerSecond * dt);
    auto draw = [&](double& tank, double share) {
        double taken = std::min(tank, want * share);
        tank -= taken;
        lines_ += taken;
    };
    switch (in.selector) {
        case kLeft: draw(left_, 1.0); break;
        case kRight: draw(right_, 1.0); break;
        case kBoth:
            draw(left_, 0.5);
            draw(right_, 0.5);
            break;
        case kOff:
        default: break;
    }
    double pressure = std::clamp(in.engine_rpm / kPumpFullRpm, 0.0, 1.0);
    if (in.boost_pump) pressure = 1.0;
    delivery_ = lines_ > 0 ? pressure : 0.0;
}

}  // namespace panel::model
