// How the aircraft met the ground, and what follows: a landing rolls out; a
// prop strike stops the engine; a gear-up landing stops the engine and slides
// on the belly; a crash stops the aircraft where it hit, engine and all.
//
// The lines the class's airframes draw: the gear takes a firm landing but not
// 1000 ft/min; no landing of the class touches down faster than 130 mph
// (about twice the stall); with the gear down the propeller (some 9 inches
// off the runway) strikes when the nose wheel lands first: nose down more
// than 3 degrees, or descending faster than 700 ft/min with the nose less
// than 5 degrees up (held higher, the mains take it).
#pragma once

#include <string>

namespace panel::model {

enum class Touchdown { Landed, PropStrike, GearUp, Crashed };

struct TouchdownFacts {
    double indicated_mph = 0.0;
    double sink_fpm = 0.0;
    double pitch_deg = 0.0;
    double bank_deg = 0.0;
    bool gear_down = true;  // down and locked
};

Touchdown judge_touchdown(const TouchdownFacts& facts);

// The event log's line for a touchdown that did harm (empty for a landing).
std::string touchdown_message(Touchdown outcome, const TouchdownFacts& facts);

}  // namespace panel::model
