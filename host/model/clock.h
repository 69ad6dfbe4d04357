// The aircraft clock: it keeps the time of day on its own, powered or not,
// counting the model's steps, and the pilot sets it with its buttons.
#pragma once

#include <cstdint>

#include "host/model/units.h"

namespace panel::model {

class Clock {
public:
    // One model step.
    void step() { ticks_ = (ticks_ + 1) % kTicksPerDay; }

    // Whole hours (0 to 23), minutes and seconds (0 to 59), as the clock counts them.
    int hours() const { return static_cast<int>(ticks_ / (3600 * kTicksPerSecond)); }
    int minutes() const { return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60); }
    int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    // Sets the time to whole hours, minutes and seconds (fractions dropped,
    // each wrapping round its own dial).
    void set(double hours, double minutes, double seconds);

    static constexpr int64_t kTicksPerSecond = kStepsPerSecond;
    static constexpr int64_t kTicksPerDay = 24 * 3600 * kTicksPerSecond;

private:
    int64_t ticks_ = (10 * 3600 + 15 * 60 + 30) * kTicksPerSecond;
};

}  // namespace panel::model
