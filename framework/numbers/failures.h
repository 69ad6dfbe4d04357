// The simulator's failure keys (2 to 21): each names a system that can be
// failed; elements list the keys that act on them.
#pragma once

#include <cstdint>
#include <iterator>

namespace sim {

// The first and the last key.
constexpr uint32_t kFailFirst = 2;
constexpr uint32_t kFailLast = 21;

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

// What each key fails, as the host names it to a pilot. Key 16 fails no
// system of this aircraft: it is listed as the spare it is.
struct FailureName {
    uint32_t key;
    const char* name;
};
constexpr FailureName kFailureNames[] = {
    {kFailEngine, "engine"},
    {kFailStaticSystem, "static system"},
    {kFailVacuumSystem, "vacuum system"},
    {kFailAdf, "ADF"},
    {kFailAirspeedIndicator, "airspeed indicator"},
    {kFailAltimeter, "altimeter"},
    {kFailAttitudeIndicator, "attitude indicator"},
    {kFailCom1, "COM 1"},
    {kFailFuelIndicators, "fuel indicators"},
    {kFailHeadingIndicator, "heading indicator"},
    {kFailMagneticCompass, "magnetic compass"},
    {kFailDme, "DME"},
    {kFailNav1, "NAV 1"},
    {kFailNav2, "NAV 2"},
    {16, "spare (fails nothing on this aircraft)"},
    {kFailTransponder, "transponder"},
    {kFailTurnCoordinator, "turn coordinator"},
    {kFailVerticalSpeedIndicator, "vertical speed indicator"},
    {kFailElectrical, "electrical system"},
    {kFailAvionics, "avionics"},
};
static_assert(std::size(kFailureNames) == kFailLast - kFailFirst + 1);

}  // namespace sim
