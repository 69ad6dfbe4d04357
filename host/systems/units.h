// Units that both the systems model and the aircraft model convert between,
// each written once.
#pragma once

namespace panel::units {

// Pounds per square foot in one inch of mercury, and in one pound per square inch.
constexpr double kPsfPerInHg = 70.726;
constexpr double kPsfPerPsi = 144.0;
// Degrees Fahrenheit to Rankine.
constexpr double kRankineOffset = 459.67;

}  // namespace panel::units
