#include "host/model/propeller.h"

#include <algorithm>
#include <cmath>

#include "host/model/airframe.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// Best efficiency of the blades, and how it builds with the advance ratio J
// (airspeed over tip path: V / nD): 1 - exp(-(J / 0.35)^1.5), so 0.83 at
// J = 1, the cruise, but only 0.70 at the climb's J of 0.55 and rising
// steeply there: the climb is best near 100 mph rather than at the
// airframe's least power, as the class's handbooks give it.
constexpr double kBestEfficiency = 0.84;
constexpr double kEfficiencyScaleJ = 0.38, kEfficiencyExponent = 1.65;
// On the fine-pitch stop the blades give no thrust at this advance ratio;
// beyond it the airflow drives them.
constexpr double kFinePitchZeroThrustJ = 0.9;
// Static thrust of a 200 hp constant-speed propeller: about 3.3 pounds a horsepower.
constexpr double kStaticPoundsPerHp = 3.3, kStaticThrustFallsToJ = 1.6;
// Windmilling drag is counted from this airspeed up (slower, the blades take little).
constexpr double kSlowestWindmillFps = 60.0;
// The drag of the blades of an engine that does not run, as an area of flat
// plate: standing still, and more for every rpm the airflow turns the engine
// against its friction and compression. Windmilling on the fine-pitch stop
// at the best glide (about 1150 rpm) that is 3.4 square feet, which brings
// the class's glide to about 9.5 to 1; the lever back lets the blades
// coarsen and the engine turn at half that, for about 10.5 to 1.
constexpr double kStoppedDragAreaSqFt = 0.8, kWindmillDragAreaPerRpm = 0.00225;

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
    double j = advance_ratio(rpm, true_airspeed_fps) / kEfficiencyScaleJ;
    return kBestEfficiency * (1.0 - std::exp(-std::pow(j, kEfficiencyExponent)));
}

double Propeller::thrust_lbf(double shaft_hp, double rpm, double true_airspeed_fps) {
    if (rpm <= 0) return 0.0;
    double v = std::max(true_airspeed_fps, 1.0);
    // Driven by the airflow, the blades hold the aircraft back by the power they take.
    if (shaft_hp < 0) return shaft_hp * kFootPoundsPerSecondPerHorsepower / std::max(v, kSlowestWindmillFps);
    // Slow, the blades give nearly their static thrust, falling off evenly
    // towards none at J = 1.6; the efficiency takes over above that line.
    double static_thrust = kStaticPoundsPerHp * shaft_hp;
    double slow = static_thrust * std::max(0.0, 1.0 - advance_ratio(rpm, v) / kStaticThrustFallsToJ);
    return std::min(std::max(efficiency(rpm, v) * shaft_hp * kFootPoundsPerSecondPerHorsepower / v, slow), static_thrust);
}

double Propeller::dead_engine_drag_lbf(double dynamic_pressure_psf, double rpm) {
    return dynamic_pressure_psf * (kStoppedDragAreaSqFt + kWindmillDragAreaPerRpm * std::max(rpm, 0.0));
}

}  // namespace panel::model
