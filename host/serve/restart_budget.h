// How many fresh flights a client may start: each one stalls the update
// loop for every page (the modules load afresh and a scenario flies at
// once), so a client has two at once and one more each second after.
#pragma once

#include <algorithm>
#include <chrono>

namespace panel::serve {

class RestartBudget {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kAtOnce = 2;
    static constexpr double kEachSecond = 1;

    // Spends one if there is one.
    bool take(Clock::time_point now) {
        left_ = left_at(now);
        last_ = std::max(last_, now);
        if (left_ < 1) return false;
        left_ -= 1;
        return true;
    }
    // Returns one taken for a flight that was refused before it started.
    void give_back() { left_ = std::min(kAtOnce, left_ + 1); }
    // Nothing spent that has not come back.
    bool full(Clock::time_point now) const { return left_at(now) >= kAtOnce; }

private:
    double left_at(Clock::time_point now) const {
        if (now <= last_) return left_;
        return std::min(kAtOnce, left_ + std::chrono::duration<double>(now - last_).count() * kEachSecond);
    }

    double left_ = kAtOnce;
    Clock::time_point last_{};
};

}  // namespace panel::serve
