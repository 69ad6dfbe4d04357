/*
 * Keeps the time of day as seconds within one day and reads hours, minutes and seconds off that
 * count by division.
 */
#include "host/sim/clock.h"

#include <cmath>

namespace panel::sim {
namespace {

constexpr double kSecondsPerDay = 24 * 3600;

}  // namespace

void Clock::step(double dt) {
    seconds_of_day_ = std::fmod(seconds_of_day_ + dt, kSecondsPerDay);
}

int Clock::hours() const { return static_cast<int>(seconds_of_day_ / 3600) % 24; }
int Clock::minutes() const { return static_cast<int>(seconds_of_day_ / 60) % 60; }
int Clock::seconds() const { return static_cast<int>(seconds_of_day_) % 60; }

// Example: set(-1, 0, 0) gives -3600, which wraps to 82800, so the clock reads 23:00:00.
void Clock::set(double hours, double minutes, double seconds) {
    double total = std::floor(hours) * 3600 + std::floor(minutes) * 60 + std::floor(seconds);
    if (!std::isfinite(total)) total = 0;
    total = std::fmod(total, kSecondsPerDay);
    seconds_of_day_ = total < 0 ? total + kSecondsPerDay : total;
}

}  // namespace panel::sim
