#include "host/model/atmosphere.h"

#include <algorithm>
#include <cmath>

#include "host/model/units.h"

namespace panel::model {
namespace {

// The standard atmosphere's troposphere: temperature falls 1.98 degrees per
// thousand feet, and pressure with it by the power below.
constexpr double kLapseRateKPerFt = 0.0019812;
constexpr double kSeaLevelKelvin = 288.15;
constexpr double kPressureExponent = 5.25588;
constexpr double kKelvinOffset = 273.15;
// Above the tropopause the air stays at -56.5 C; the aircraft never gets
// there, but no height makes the formulas fail.
constexpr double kTropopauseFt = 36089.0;
// Air: the specific heat at constant pressure (J/kg K), and how much of the
// stagnation temperature rise a simple probe recovers.
constexpr double kSpecificHeat = 1005.0;
constexpr double kRecoveryFactor = 0.8;

}  // namespace

double standard_kelvin(double altitude_ft) {
    return kSeaLevelKelvin - kLapseRateKPerFt * std::clamp(altitude_ft, -2000.0, kTropopauseFt);
}

Air air_at(double altitude_ft, const Weather& weather) {
    double standard = standard_kelvin(altitude_ft);
    double pressure_ratio = std::pow(standard / kSeaLevelKelvin, kPressureExponent);
    double kelvin = standard + weather.temperature_deviation_c;
    Air air{};
    air.pressure_inhg = weather.sea_level_pressure_inhg * pressure_ratio;
    air.temperature_c = kelvin - kKelvinOffset;
    air.density_ratio = (air.pressure_inhg / kStandardPressureInHg) * (kSeaLevelKelvin / kelvin);
    air.density_slug_ft3 = kSeaLevelDensity * air.density_ratio;
    return air;
}

double altimeter_reading_ft(double static_pressure_inhg, double setting_inhg) {
    if (!(static_pressure_inhg > 0) || !(setting_inhg > 0)) return 0.0;
    double ratio = static_pressure_inhg / setting_inhg;
    return kSeaLevelKelvin / kLapseRateKPerFt * (1.0 - std::pow(ratio, 1.0 / kPressureExponent));
}

double ram_temperature_rise_c(double true_airspeed_fps) {
    double metres_per_second = true_airspeed_fps / kFeetPerMetre;
    return kRecoveryFactor * metres_per_second * metres_per_second / (2.0 * kSpecificHeat);
}

}  // namespace panel::model
