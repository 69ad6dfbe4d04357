// The simulator's failure keys (2 to 21): each names a system that can be
// failed; elements list the keys that act on them.
#pragma once

#include <cstdint>

namespace sim {

// The engine: with it go the vacuum pump (heading indicator, suction), oil
// pressure and temperature, exhaust gas and the magneto/start key.
constexpr uint32_t kFailEngine = 2;
// The static system: airspeed, vertical speed and altimeter together.
constexpr uint32_t kFailStaticSystem = 3;
// The vacuum system behind the heading indicator's gyro.
constexpr uint32_t kFailVacuumSystem = 4;
constexpr uint32_t kFailAdf = 5;
constexpr uint32_t kFailAirspeedIndicator = 6;
constexpr uint32_t kFailAltimeter = 7;
constexpr uint32_t kFailAttitudeIndicator = 8;
constexpr uint32_t kFailCom1 = 9;
constexpr uint32_t kFailFuelIndicators = 10;
constexpr uint32_t kFailHeadingIndicator = 11;
constexpr uint32_t kFailMagneticCompass = 12;
constexpr uint32_t kFailDme = 13;
constexpr uint32_t kFailNav1 = 14;
constexpr uint32_t kFailNav2 = 15;
constexpr uint32_t kFailTransponder = 17;
constexpr uint32_t kFailTurnCoordinator = 18;
constexpr uint32_t kFailVerticalSpeedIndicator = 19;
// The electrical system, and the avionics bus behind it.
constexpr uint32_t kFailElectrical = 20;
constexpr uint32_t kFailAvionics = 21;

}  // namespace sim
