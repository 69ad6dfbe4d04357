#include "host/model/propeller.h"

#include <algorithm>
#include <cmath>

#include "host/model/airframe.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// Best efficiency of the blades, and how fast it builds with the advance
// ratio J (airspeed over tip path: V / nD): 0.8 at J = 1, the cruise.
constexpr double kBestEfficiency = 0.84;
constexpr double kEfficiencyScaleJ = 0.30;
// On the fine-pitch stop the blades give no thrust at this advance ratio;
// beyond it the airflow drives them.
constexpr double kFinePitchZeroThrustJ = 0.9;
// Static thrust of a 200 hp constant-speed propeller: about 3.3 pounds a horsepower.
constexpr double kStaticPoundsPerHp = 3.3;
// Windmilling drag is counted from this airspeed up (slower, the blades take little).
constexpr double kSlowestWindmillFps = 60.0;
// The drag of blades turned only by the airflow, as an area of flat plate.
constexpr double kStoppedDragAreaSqFt = 0.8;

double advance_ratio(double rpm, double true_airspeed_fps) {
    double revs = std::max(rpm, 1.0) / 60.0;
    return std::max(true_airspeed_fps, 0.0) / (revs * airframe::kPropellerDiameterFt);
}

}  // namespace

double Propeller::governed_rpm(double lever) {
    return airframe::kGovernorLowRpm + std::clamp(lever, 0.0, 1.0) * (airframe::kRatedRpm - airframe::kGovernorLowRpm);
}

double Propeller::fine_pitch_power_hp(double rpm, double true_airspeed_fps, double density_ratio) {
    if (rpm <= 0) return 0.0;
    double speed = rpm / airframe::kFinePitchStaticRpm;
    double loading = 1.0 - advance_ratio(rpm, true_airspeed_fps) / kFinePitchZeroThrustJ;
    return airframe::kRatedPowerHp * density_ratio * speed * speed * speed * loading;
}

double Propeller::efficiency(double rpm, double true_airspeed_fps) {
    return kBestEfficiency * (1.0 - std::exp(-advance_ratio(rpm, true_airspeed_fps) / kEfficiencyScaleJ));
}

double Propeller::thrust_lbf(double shaft_hp, double rpm, double true_airspeed_fps) {
    if (rpm <= 0) return 0.0;
    double v = std::max(true_airspeed_fps, 1.0);
    // Driven by the airflow, the blades hold the aircraft back by the power they take.
    if (shaft_hp < 0) return shaft_hp * kFootPoundsPerSecondPerHorsepower / std::max(v, kSlowestWindmillFps);
    double static_thrust = kStaticPoundsPerHp * shaft_hp;
    return std::min(efficiency(rpm, v) * shaft_hp * kFootPoundsPerSecondPerHorsepower / v, static_thrust);
}

double Propeller::stopped_drag_lbf(double dynamic_pressure_psf) { return dynamic_pressure_psf * kStoppedDragAreaSqFt; }

}  // namespace panel::model
