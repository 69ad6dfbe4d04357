#include "host/model/attitude_indicator.h"

#include <algorithm>
#include <cmath>

namespace panel::model {
namespace {

constexpr double kErectingRotor = 0.85;
constexpr double kErectionDegPerSecond = 10.0 / 60.0;
// Precession of a slowing rotor: up to 3 degrees a second as it stops, the
// indicator showing a growing bank to the right and the nose low, as this
// gyro's bearings drag it.
constexpr double kMostDriftDegPerSecond = 3.0;
constexpr double kPitchDriftShare = -0.5;
// How far the card can tilt against its stops.
constexpr double kMostBankError = 100.0, kMostPitchError = 30.0;
// Where a stopped gyro's card rests in its case; it falls there once the
// rotor has all but stopped.
constexpr double kRestPitchDeg = -5.0, kRestBankDeg = 12.0;
constexpr double kStoppedRotor = 0.1, kFallDegPerSecond = 20.0;

double toward_zero(double value, double step) {
    return value > 0 ? std::max(0.0, value - step) : std::min(0.0, value + step);
}

}  // namespace

void AttitudeIndicator::set_at_rest(double pitch_deg, double bank_deg) {
    pitch_ = pitch_deg;
    bank_ = bank_deg;
    pitch_error_ = kRestPitchDeg - pitch_deg;
    bank_error_ = kRestBankDeg - bank_deg;
}

void AttitudeIndicator::step(double rotor, double pitch_deg, double bank_deg, double dt) {
    pitch_ = pitch_deg;
    bank_ = bank_deg;
    bool slowing_down = rotor < last_rotor_;
    last_rotor_ = rotor;
    if (rotor >= kErectingRotor) {
        pitch_error_ = toward_zero(pitch_error_, kErectionDegPerSecond * dt);
        bank_error_ = toward_zero(bank_error_, kErectionDegPerSecond * dt);
        return;
    }
    if (rotor < kStoppedRotor) {
        double fall = kFallDegPerSecond * dt;
        pitch_error_ = (kRestPitchDeg - pitch_deg) + toward_zero(pitch_error_ - (kRestPitchDeg - pitch_deg), fall);
        bank_error_ = (kRestBankDeg - bank_deg) + toward_zero(bank_error_ - (kRestBankDeg - bank_deg), fall);
        return;
    }
    // A rotor coming up to speed holds the card where it is.
    if (!slowing_down) return;
    double slowing = (kErectingRotor - rotor) / kErectingRotor;
    double drift = kMostDriftDegPerSecond * slowing * slowing * dt;
    bank_error_ = std::clamp(bank_error_ + drift, -kMostBankError, kMostBankError);
    pitch_error_ = std::clamp(pitch_error_ + kPitchDriftShare * drift, -kMostPitchError, kMostPitchError);
}

}  // namespace panel::model
