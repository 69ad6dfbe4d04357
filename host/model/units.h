// Units and physical constants of the aircraft model. The model works in
// feet, seconds, pounds, slugs, horsepower, degrees Fahrenheit for engine
// temperatures and inches of mercury for pressures, as the aircraft's own
// handbook does; the host's variables take other units, converted where the
// model writes them.
#pragma once

#include "framework/numbers/simulator.h"
#include "host/model/geodesy.h"
#include "host/systems/units.h"

namespace panel::model {

// One model step: the interactive host's update rate, 18 cycles a second.
constexpr int kStepsPerSecond = 18;
constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kGravity = 32.174;  // ft/s^2

constexpr double kFeetPerSecondPerKnot = 1.687810;
constexpr double kFeetPerSecondPerMph = 1.466667;
constexpr double kFeetPerMetre = 1.0 / kMetresPerFoot;

constexpr double kFootPoundsPerSecondPerHorsepower = 550.0;
using units::kPsfPerInHg, units::kPsfPerPsi, units::kRankineOffset;
// Aviation gasoline, pounds per US gallon.
constexpr double kPoundsPerGallon = 6.0;

// The host's vertical speed counts 1/256 metre per second.
constexpr double kFeetPerMinutePerVerticalSpeedUnit = kFeetPerMetre * 60.0 / 256.0;
// The host's outside air temperature counts 256 degrees Celsius to the unit.
constexpr double kCelsiusPerTemperatureUnit = 256.0;
// The host's lever positions, flap and gear travel run to 16383.
constexpr double kLeverFull = ::sim::kLeverFull;

constexpr double fahrenheit_from_celsius(double c) { return c * 1.8 + 32.0; }
constexpr double celsius_from_fahrenheit(double f) { return (f - 32.0) / 1.8; }

}  // namespace panel::model
