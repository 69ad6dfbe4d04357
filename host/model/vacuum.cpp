/*
 * Moves the pump's suction toward a target that grows with engine speed up to 1000 rpm, then moves
 * both gyro rotors toward the share of full drive that this suction gives. At 650 rpm the target
 * is 3.25 inHg and the rotors head for 0.8125.
 */
#include "host/model/vacuum.h"

#include <algorithm>

namespace panel::model {
namespace {

constexpr double kRegulatedInHg = 5.0;
constexpr double kRegulatedFromRpm = 1000.0;
constexpr double kSuctionSeconds = 0.5;
// Suction that drives a rotor to full speed.
constexpr double kFullDriveInHg = 4.0;
// Spin-up with suction, run-down on the rotor's own friction.
constexpr double kSpinUpSeconds = 40.0, kRunDownSeconds = 240.0;

// A first-order lag: a step longer than `seconds` lands on the target and never overshoots it.
double approach(double value, double target, double seconds, double dt) {
    return value + (target - value) * std::min(1.0, dt / seconds);
}

}  // namespace

void VacuumSystem::set_spinning(double rotor_speed, double suction_inhg) {
    attitude_rotor_ = heading_rotor_ = std::clamp(rotor_speed, 0.0, 1.0);
    suction_ = suction_inhg;
}

void VacuumSystem::step(double engine_rpm, bool failed, double dt) {
    double target = failed ? 0.0 : kRegulatedInHg * std::clamp(engine_rpm / kRegulatedFromRpm, 0.0, 1.0);
    suction_ = approach(suction_, target, kSuctionSeconds, dt);
    double drive = std::clamp(suction_ / kFullDriveInHg, 0.0, 1.0);
    // A rotor below the drive spins up; one above it runs down six times more slowly.
    for (double* rotor : {&attitude_rotor_, &heading_rotor_}) {
        *rotor = approach(*rotor, drive, drive > *rotor ? kSpinUpSeconds : kRunDownSeconds, dt);
    }
}

}  // namespace panel::model
