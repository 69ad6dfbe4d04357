// What every tachometer of the panel prints over its scale, in revolutions
// per minute: the green cruise arc, which runs up to the red line at the
// engine's rated speed.
#pragma once

namespace tachometer {

inline constexpr double kGreenFrom = 2100;
inline constexpr double kRedLine = 2700;

}  // namespace tachometer
