// The aircraft clock: it keeps the time of day on its own, powered or not,
// and the pilot sets it with its buttons.
#pragma once

namespace panel::sim {

class Clock {
public:
    void step(double dt);

    // Whole hours (0 to 23), minutes and seconds (0 to 59), as the clock counts them.
    int hours() const;
    int minutes() const;
    int seconds() const;
    void set(double hours, double minutes, double seconds);

private:
    double seconds_of_day_ = 10 * 3600 + 15 * 60 + 30;
};

}  // namespace panel::sim
