/*
 * Sorts a touchdown into one outcome by fixed limits and writes the event log's line for it.
 * judge_touchdown tests the crash limits first, then the gear, then the nose-first cases, and the
 * first test that holds decides: a gear-up touch at 140 mph is Crashed, not GearUp.
 */
#include "host/model/touchdown.h"

#include <cmath>
#include <cstdio>

namespace panel::model {
namespace {

constexpr double kCrashSinkFpm = 1000.0, kCrashMph = 130.0, kCrashBankDeg = 15.0;
constexpr double kPropStrikePitchDeg = -3.0, kPropStrikeSinkFpm = 700.0, kTailFirstPitchDeg = 5.0;

}  // namespace

Touchdown judge_touchdown(const TouchdownFacts& f) {
    if (f.sink_fpm > kCrashSinkFpm || f.indicated_mph > kCrashMph || std::fabs(f.bank_deg) > kCrashBankDeg)
        return Touchdown::Crashed;
    if (!f.gear_down) return Touchdown::GearUp;
    // Hard, the nose wheel slams down after the mains unless the nose is well up.
    bool hard_on_the_nose = f.sink_fpm > kPropStrikeSinkFpm && f.pitch_deg < kTailFirstPitchDeg;
    if (f.pitch_deg < kPropStrikePitchDeg || hard_on_the_nose) return Touchdown::PropStrike;
    return Touchdown::Landed;
}

std::string touchdown_message(Touchdown outcome, const TouchdownFacts& f) {
    const char* what = nullptr;
    switch (outcome) {
        case Touchdown::Landed: return {};
        case Touchdown::Crashed: what = "crashed: the aircraft stops where it hit, the engine with it"; break;
        case Touchdown::GearUp: what = "gear-up landing: the propeller struck, the engine stopped, sliding on the belly"; break;
        case Touchdown::PropStrike: what = "prop strike: the nose wheel landed first, the engine stopped"; break;
    }
    // snprintf cuts the facts to fit the 160 bytes, so an overlong line is truncated rather than
    // overrun.
    char facts[160];
    std::snprintf(facts, sizeof facts, " (touched down at %.0f mph, %.0f ft/min down, pitch %.0f, bank %.0f, gear %s)",
                  f.indicated_mph, f.sink_fpm, f.pitch_deg, f.bank_deg, f.gear_down ? "down" : "not down");
    return std::string(what) + facts;
}

}  // namespace panel::model
