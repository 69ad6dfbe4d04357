// The air the aircraft flies in: the standard atmosphere shifted to the
// day's sea-level pressure and temperature, and what an altimeter and an
// outside air thermometer make of it.
#pragma once

namespace panel::model {

// The day's weather over the demo area. The demo flies a standard day: calm
// air, 29.92 inches at sea level, 15 degrees C, no cloud.
struct Weather {
    double sea_level_pressure_inhg = 29.92;
    // Degrees Celsius above (+) or below the standard temperature at every height.
    double temperature_deviation_c = 0.0;
    // Cloud between these heights (feet above sea level); none when equal.
    double cloud_base_ft = 0.0;
    double cloud_top_ft = 0.0;

    bool in_cloud(double altitude_ft) const { return altitude_ft >= cloud_base_ft && altitude_ft < cloud_top_ft; }
};

struct Air {
    double pressure_inhg;
    double temperature_c;
    double density_slug_ft3;
    // Density over the standard sea-level density.
    double density_ratio;
};

// The air at a height above sea level.
Air air_at(double altitude_ft, const Weather& weather);

// The standard atmosphere's temperature at a height, kelvin.
double standard_kelvin(double altitude_ft);

// The height an altimeter shows for a static pressure, with its barometric
// (Kollsman) window set to `setting_inhg`.
double altimeter_reading_ft(double static_pressure_inhg, double setting_inhg);

// Standard sea-level air.
constexpr double kSeaLevelDensity = 0.0023769;  // slug/ft^3
constexpr double kStandardPressureInHg = 29.92;
constexpr double kStandardTemperatureC = 15.0;

// How much warmer than the air a thermometer in the airflow reads at a true
// airspeed (feet per second), degrees Celsius.
double ram_temperature_rise_c(double true_airspeed_fps);

}  // namespace panel::model
