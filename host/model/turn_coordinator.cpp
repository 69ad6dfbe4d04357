#include "host/model/turn_coordinator.h"

#include <algorithm>

namespace panel::model {
namespace {

constexpr double kStandardRateDps = 3.0;
// The canted gyro also senses roll: a share of the roll rate shows.
constexpr double kRollShare = 0.3;
constexpr double kSpinUpSeconds = 4.0, kRunDownSeconds = 30.0;
// The flag clears and the symbol works fully from this rotor speed.
constexpr double kWorkingRotor = 0.9;
constexpr double kSymbolSeconds = 0.5, kBallSeconds = 0.5;
// The ball moves 15 units for each degree of sideslip.
constexpr double kBallPerSlipDeg = 15.0;
constexpr double kSymbolStop = 900.0;

double approach(double value, double target, double seconds, double dt) {
    return value + (target - value) * std::min(1.0, dt / seconds);
}

}  // namespace

void TurnCoordinator::set_spinning(bool spinning) {
    rotor_ = spinning ? 1.0 : 0.0;
    flag_ = !spinning;
    symbol_ = ball_ = 0.0;
}

void TurnCoordinator::step(bool powered, double turn_rate_dps, double roll_rate_dps, double slip_deg, double dt) {
    rotor_ = approach(rotor_, powered ? 1.0 : 0.0, powered ? kSpinUpSeconds : kRunDownSeconds, dt);
    flag_ = !powered || rotor_ < kWorkingRotor;
    double sensed = (turn_rate_dps + kRollShare * roll_rate_dps) * std::min(1.0, rotor_ / kWorkingRotor);
    double target = std::clamp(sensed / kStandardRateDps * kStandardRateUnits, -kSymbolStop, kSymbolStop);
    symbol_ = approach(symbol_, target, kSymbolSeconds, dt);
    ball_ = approach(ball_, std::clamp(slip_deg * kBallPerSlipDeg, -100.0, 100.0), kBallSeconds, dt);
}

}  // namespace panel::model
