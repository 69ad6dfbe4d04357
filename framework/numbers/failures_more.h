// Failure keys of the flight, engine and system instruments: a simulated
// failure of the key acts on every element that lists it.
// Temporary home: these join failures.h, and this file goes away, when the
// shared failures.h reaches this branch.
#pragma once

#include <cstdint>

namespace sim {

// The engine: the gyros' vacuum pump, oil, suction, exhaust gas and the key.
constexpr uint32_t kFailEngine = 2;
// Static system: airspeed, vertical speed and altimeter together.
constexpr uint32_t kFailStaticSystem = 3;
// Vacuum system: the heading indicator's gyro.
constexpr uint32_t kFailVacuumSystem = 4;
constexpr uint32_t kFailAdf = 5;
constexpr uint32_t kFailAirspeedIndicator = 6;
constexpr uint32_t kFailAltimeter = 7;
constexpr uint32_t kFailAttitudeIndicator = 8;
constexpr uint32_t kFailFuelIndicators = 10;
constexpr uint32_t kFailHeadingIndicator = 11;
constexpr uint32_t kFailMagneticCompass = 12;
constexpr uint32_t kFailNav1 = 14;
constexpr uint32_t kFailNav2 = 15;
constexpr uint32_t kFailTurnCoordinator = 18;
constexpr uint32_t kFailVerticalSpeedIndicator = 19;
// The electrical system and the avionics bus.
constexpr uint32_t kFailElectrical = 20;
constexpr uint32_t kFailAvionics = 21;

}  // namespace sim
