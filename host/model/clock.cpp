#include "host/model/clock.h"

#include <cmath>

namespace panel::model {
namespace {

// A whole number within 0 to span - 1, counted round the dial.
int64_t on_dial(double value, int64_t span) {
    if (!std::isfinite(value)) return 0;
    double whole = std::fmod(std::floor(value), static_cast<double>(span));
    if (whole < 0) whole += static_cast<double>(span);
    return static_cast<int64_t>(whole);
}

}  // namespace

void Clock::set(double hours, double minutes, double seconds) {
    int64_t total = on_dial(hours, 24) * 3600 + on_dial(minutes, 60) * 60 + on_dial(seconds, 60);
    ticks_ = total * kTicksPerSecond;
}

}  // namespace panel::model
