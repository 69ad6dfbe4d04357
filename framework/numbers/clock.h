// Host numbers of the aircraft clock: the time both panel clocks show and the
// buttons that set it.
// (The digital clock's upper window shows the bus voltage: electrical.h.)
#pragma once

#include <cstdint>

namespace sim {

// -- variables -----------------------------------------------------------------

// Clock time: hours 0 to 23, minutes 0 to 59, seconds 0 to 59.
// Read as 64-bit floats (truncated by the digital clock, needles on the
// analog clock).
constexpr uint32_t kVarClockHours = 3;
constexpr uint32_t kVarClockMinutes = 4;
constexpr uint32_t kVarClockSeconds = 5;

// -- key events ------------------------------------------------------------------

// Hours and minutes one down (Dec) / up (Inc), each wrapping on its own.
constexpr uint32_t kEventClockHoursDec = 65657;
constexpr uint32_t kEventClockHoursInc = 65658;
constexpr uint32_t kEventClockMinutesDec = 65659;
constexpr uint32_t kEventClockMinutesInc = 65660;
// Seconds back to zero.
constexpr uint32_t kEventClockSecondsZero = 65661;

// -- help ids ----------------------------------------------------------------------

// Both clocks.
constexpr uint32_t kHelpClock = 43798;
// The digital clock's time window and its setting areas.
constexpr uint32_t kHelpClockTime = 40983;

}  // namespace sim
