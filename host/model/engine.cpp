#include "host/model/engine.h"

#include <algorithm>
#include <cmath>

#include "framework/numbers/engine.h"
#include "host/model/airframe.h"
#include "host/model/atmosphere.h"
#include "host/model/propeller.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

// The key: OFF, R, L, BOTH, START.
constexpr int kKeyRight = ::sim::kMagnetoRight, kKeyLeft = ::sim::kMagnetoLeft, kKeyStart = ::sim::kMagnetoStart;
constexpr double kKelvinOffset = 273.15, kColdestKelvin = 150.0;

// -- starting --------------------------------------------------------------------
// The starter turns the engine at up to 250 rpm, slower as the bus sags;
// below 12 volts it does not turn it at all.
constexpr double kCrankingRpm = 250.0;
constexpr double kCrankingVoltsLow = 12.0, kCrankingVoltsSpan = 8.0;
// The engine fires after this much cranking with a mixture that burns, from
// this speed up (the starter's or the airflow's).
constexpr double kCatchSeconds = 1.0;
constexpr double kFiringRpm = 80.0;
// Below this speed a running engine stalls.
constexpr double kStallRpm = 150.0;
// Cylinders colder than the first figure vaporise a third of the fuel
// given; from the second they vaporise all of it.
constexpr double kColdCylinderF = 60.0, kWarmCylinderF = 120.0, kColdVaporised = 0.35;
// The primer's fuel goes into the cylinders while cranking, and evaporates
// out of the intake otherwise.
constexpr double kPrimeUsedSeconds = 3.0, kPrimeEvaporatesSeconds = 120.0;
// A mixture burns between these equivalence ratios.
constexpr double kLeanLimit = 0.55, kRichLimit = 2.3;

// -- mixture ------------------------------------------------------------------------
// The mixture lever below this is the idle cut-off.
constexpr double kIdleCutOff = 0.03;
// Full rich at sea level: 1.3 times the chemically correct mixture; the
// injection meters by airflow speed, so full rich richens as the air thins.
constexpr double kFullRich = 1.3;
// Best power mixture, and how fast power falls either side of it.
constexpr double kBestPower = 1.2;
constexpr double kLeanPowerLoss = 1.6, kRichPowerLoss = 0.35;
// Fuel flow: pounds an hour per horsepower of airflow at the chemically correct mixture.
constexpr double kFuelPerAirflowHp = 0.39;

// -- power --------------------------------------------------------------------------
// Rated power at 29 inches and 2700 rpm at sea level. Friction and pumping
// take the equivalent of 3.4 inches, and more the further the throttle holds
// the manifold below the ambient pressure.
constexpr double kRatedManifold = 29.0;
constexpr double kFrictionInches = 3.4, kPumpingShare = 0.3;
constexpr double kRatedNetInches = kRatedManifold - kFrictionInches - kPumpingShare * (29.92 - kRatedManifold);
// Power rises 1% a thousand feet at the same manifold pressure and speed
// (less exhaust back pressure).
constexpr double kAltitudeGainPerFt = 0.01 / 1000.0;
// One magneto alone: the power a magneto check shows missing, and the exhaust hotter.
constexpr double kSingleMagnetoPower = 0.92, kSingleMagnetoEgtF = 50.0;

// -- manifold pressure ----------------------------------------------------------------
// Full throttle loses 2% of the ambient pressure at rated speed in the intake;
// closed, the throttle leaves 40% less 6% a thousand rpm (10 inches at the
// 600 rpm idle, 7 at 2400 rpm), never under 28%. Throttle travel opens the manifold
// faster near idle: 1 - (1 - t)^1.5.
constexpr double kIntakeLoss = 0.02;
constexpr double kClosedShare = 0.40, kClosedSharePerRpm = 0.06 / 1000.0, kClosedLeast = 0.28;
constexpr double kThrottleCurve = 1.5;
// A turning engine draws its manifold down fully from this speed.
constexpr double kFullSuctionRpm = 600.0;
constexpr double kManifoldSeconds = 0.2;

// -- speed -----------------------------------------------------------------------------
// Engine and propeller inertia, slug square feet.
constexpr double kInertia = 3.5;
// Below this speed the spare power is counted as at this speed (no
// infinite acceleration from standstill).
constexpr double kSlowestTurningRpm = 300.0;
constexpr double kGovernorSeconds = 0.3;
constexpr double kSpinUpSeconds = 0.4, kSpinDownSeconds = 1.5;
// An engine that is not running windmills in the airflow above 15 mph: on
// the fine-pitch stop (the propeller lever forward) at 15 rpm a mph, about
// 1100 rpm at the best glide; the lever back lets the governor coarsen the
// blades until the engine turns at under half that.
constexpr double kWindmillFromMph = 15.0, kWindmillRpmPerMph = 15.0, kCoarseWindmillShare = 0.45;

// -- temperatures -----------------------------------------------------------------------
// Exhaust: peak temperature rises with power; the mixture rich of the peak
// cools it 700 F per unit of equivalence ratio, lean of it 900 F.
constexpr double kPeakEgtF = 1000.0, kPeakEgtPerPowerF = 450.0;
constexpr double kRichEgtSlope = 700.0, kLeanEgtSlope = 900.0, kEgtPeakRounding = 0.05;
constexpr double kEgtRiseSeconds = 8.0, kEgtFallSeconds = 30.0;
// Cylinder heads: 380 F over the air at full power with the cooling of
// cruise; cooling airflow is the indicated airspeed plus the propeller's
// slipstream, helped by open cowl flaps.
// At idle the heads still run some 80 F over the air (less of it the more
// the power's own rise takes over), so that an idling engine warms its oil.
constexpr double kHeadRiseF = 380.0, kHeadIdleRiseF = 80.0;
constexpr double kHeadPowerExponent = 0.7, kHeadCoolingExponent = 0.6;
constexpr double kCoolingAirFps = 220.0, kSlipstreamFps = 60.0;
// Standing still the cowling still cools at 30% of its cruise airflow.
constexpr double kStillAirCooling = 0.3;
constexpr double kCowlFlapCooling = 0.5;
constexpr double kHeadSeconds = 60.0;
// Oil settles at 48% of the way from the air to the cylinder heads through
// its cooler, slowly. A thermostat bypasses the cooler while the oil is
// below 180 F: then the oil keeps up to 90% of the heads' warmth, so it
// holds 180 F whenever the engine makes the heat (a long idle on a cool
// day stays below it).
constexpr double kOilShare = 0.48, kUncooledOilShare = 0.9, kThermostatF = 180.0, kOilSeconds = 240.0;
// Oil pressure: 10.5 psi plus 72.5 at rated speed (75 psi at the cruise's
// 2400 rpm, 28 at a warm idle, as the class's gauges show them), 0.25 psi
// more for every degree the oil is below 180 F, held under 115 psi.
constexpr double kOilPsiBase = 10.5, kOilPsiAtRated = 72.5, kOilPsiPerColdF = 0.25, kOilWarmF = 180.0;
constexpr double kOilPsiMost = 115.0, kOilPsiSeconds = 1.0;

double approach(double value, double target, double seconds, double dt) {
    return value + (target - value) * std::min(1.0, dt / seconds);
}

bool burns(double equivalence) { return equivalence >= kLeanLimit && equivalence <= kRichLimit; }

// Power of a mixture over the best-power mixture's.
double mixture_power(double equivalence) {
    double off = equivalence - kBestPower;
    double loss = off < 0 ? kLeanPowerLoss : kRichPowerLoss;
    return std::max(0.0, 1.0 - loss * off * off);
}

double exhaust_f(double power_fraction, double equivalence) {
    double peak = kPeakEgtF + kPeakEgtPerPowerF * std::sqrt(std::max(power_fraction, 0.0));
    double off = equivalence - 1.0;
    double slope = off > 0 ? kRichEgtSlope : kLeanEgtSlope;
    // Rounded over the peak, straight either side.
    return peak - slope * (std::sqrt(off * off + kEgtPeakRounding * kEgtPeakRounding) - kEgtPeakRounding);
}

}  // namespace

void Engine::set_stopped(double ambient_f) {
    running_ = false;
    rpm_ = 0.0;
    fuel_flow_pph_ = 0.0;
    egt_f_ = cht_f_ = oil_f_ = ambient_f;
    oil_psi_ = 0.0;
    brake_hp_ = propeller_hp_ = 0.0;
    equivalence_ = 0.0;
    prime_ = 0.0;
    catching_ = 0.0;
    struck_ = false;
}

void Engine::strike() {
    struck_ = true;
    running_ = false;
    rpm_ = 0.0;
    fuel_flow_pph_ = 0.0;
    brake_hp_ = propeller_hp_ = 0.0;
    catching_ = 0.0;
}

void Engine::set_running(double rpm, double cylinder_head_f, double oil_f) {
    running_ = true;
    struck_ = false;
    rpm_ = rpm;
    cht_f_ = cylinder_head_f;
    oil_f_ = oil_f;
    prime_ = 0.0;
    catching_ = 0.0;
}

double Engine::manifold_target(const EngineInputs& in) const {
    double ambient = in.ambient_pressure_inhg;
    double speed = rpm_ / airframe::kRatedRpm;
    double open = ambient * (1.0 - kIntakeLoss * speed * speed);
    double closed = ambient * std::max(kClosedLeast, kClosedShare - kClosedSharePerRpm * rpm_);
    double opening = 1.0 - std::pow(1.0 - std::clamp(in.throttle, 0.0, 1.0), kThrottleCurve);
    double throttled = closed + (open - closed) * opening;
    double suction = std::clamp(rpm_ / kFullSuctionRpm, 0.0, 1.0);
    return ambient - (ambient - throttled) * suction;
}

void Engine::step_combustion(const EngineInputs& in, bool ignition, double dt) {
    // The mixture the injectors give, leaner when the fuel runs short.
    double lever = in.mixture < kIdleCutOff ? 0.0 : in.mixture;
    double metered = lever * kFullRich / std::sqrt(std::max(in.density_ratio, 0.1));
    equivalence_ = metered * std::clamp(in.fuel_delivery, 0.0, 1.0);

    // The primer's strokes wait in the intake; cranking draws them in.
    prime_ += std::max(in.primer_strokes, 0) * kPrimeStroke;
    double warmth = std::clamp((cht_f_ - kColdCylinderF) / (kWarmCylinderF - kColdCylinderF), 0.0, 1.0);
    double vaporised = kColdVaporised + (1.0 - kColdVaporised) * warmth;
    double starting_charge = equivalence_ * vaporised + prime_;
    bool turning = rpm_ >= kFiringRpm;
    prime_ = approach(prime_, 0.0, turning && !running_ ? kPrimeUsedSeconds : kPrimeEvaporatesSeconds, dt);

    if (running_) {
        if (!ignition || !burns(equivalence_) || rpm_ < kStallRpm) running_ = false;
    } else if (ignition && turning && burns(starting_charge)) {
        catching_ += dt;
        if (catching_ >= kCatchSeconds) {
            running_ = true;
            prime_ = 0.0;
        }
    } else {
        catching_ = 0.0;
    }
    if (running_) catching_ = 0.0;
}

void Engine::step_speed(const EngineInputs& in, double dt) {
    double governed = Propeller::governed_rpm(in.propeller);
    if (running_) {
        double fine_hp = Propeller::fine_pitch_power_hp(rpm_, in.true_airspeed_fps, in.density_ratio);
        double spare_hp = brake_hp_ - fine_hp;
        if (rpm_ > governed || (spare_hp > 0 && rpm_ >= governed - 1.0)) {
            // The blades coarsen (or fine off) to hold the governed speed.
            rpm_ = approach(rpm_, governed, kGovernorSeconds, dt);
            propeller_hp_ = brake_hp_;
        } else {
            // On the fine-pitch stop the spare power turns the engine faster or slower.
            double omega = std::max(rpm_, kSlowestTurningRpm) * 2.0 * kPi / 60.0;
            double rpm_per_second = spare_hp * kFootPoundsPerSecondPerHorsepower / (kInertia * omega) * 60.0 / (2.0 * kPi);
            rpm_ = std::min(rpm_ + rpm_per_second * dt, governed);
            propeller_hp_ = fine_hp;
        }
        return;
    }
    double mph = in.indicated_airspeed_fps / kFeetPerSecondPerMph;
    double pitch = kCoarseWindmillShare + (1.0 - kCoarseWindmillShare) * std::clamp(in.propeller, 0.0, 1.0);
    double windmill = std::max(0.0, (mph - kWindmillFromMph) * kWindmillRpmPerMph) * pitch;
    double cranking = 0.0;
    if (in.starter) cranking = kCrankingRpm * std::clamp((in.bus_volts - kCrankingVoltsLow) / kCrankingVoltsSpan, 0.0, 1.0);
    double target = struck_ ? 0.0 : std::max(windmill, cranking);
    rpm_ = approach(rpm_, target, target > rpm_ ? kSpinUpSeconds : kSpinDownSeconds, dt);
    if (rpm_ < 1.0 && target == 0.0) rpm_ = 0.0;
    propeller_hp_ = 0.0;
}

void Engine::step_temperatures(const EngineInputs& in, bool single_magneto, double dt) {
    double ambient_f = fahrenheit_from_celsius(in.ambient_temperature_c);
    double power_fraction = brake_hp_ / airframe::kRatedPowerHp;
    double egt_target = ambient_f;
    if (running_) egt_target = exhaust_f(power_fraction, equivalence_) + (single_magneto ? kSingleMagnetoEgtF : 0.0);
    egt_f_ = approach(egt_f_, egt_target, egt_target > egt_f_ ? kEgtRiseSeconds : kEgtFallSeconds, dt);

    double airflow = (std::max(in.indicated_airspeed_fps, 0.0) + kSlipstreamFps * power_fraction) / kCoolingAirFps;
    double cooling = (kStillAirCooling + (1.0 - kStillAirCooling) * airflow) *
                     (1.0 + kCowlFlapCooling * std::clamp(in.cowl_flaps, 0.0, 1.0));
    double head_target = ambient_f;
    if (running_) {
        head_target += kHeadIdleRiseF * (1.0 - std::clamp(power_fraction, 0.0, 1.0)) + kHeadRiseF * std::pow(std::max(power_fraction, 0.0), kHeadPowerExponent) /
                                            std::pow(cooling, kHeadCoolingExponent);
    }
    cht_f_ = approach(cht_f_, head_target, kHeadSeconds, dt);
    double cooled = ambient_f + kOilShare * (cht_f_ - ambient_f);
    double uncooled = ambient_f + kUncooledOilShare * (cht_f_ - ambient_f);
    oil_f_ = approach(oil_f_, std::clamp(kThermostatF, cooled, std::max(cooled, uncooled)), kOilSeconds, dt);

    double pressure = kOilPsiBase + kOilPsiAtRated * std::min(rpm_, airframe::kRatedRpm) / airframe::kRatedRpm +
                      kOilPsiPerColdF * std::max(0.0, kOilWarmF - oil_f_);
    pressure = std::min(pressure, kOilPsiMost) * std::clamp(rpm_ / kFullSuctionRpm, 0.0, 1.0);
    oil_psi_ = approach(oil_psi_, pressure, kOilPsiSeconds, dt);
}

void Engine::step(const EngineInputs& in, double dt) {
    bool ignition = in.magnetos >= kKeyRight && in.magnetos <= kKeyStart && !in.failed && !struck_;
    bool single_magneto = in.magnetos == kKeyRight || in.magnetos == kKeyLeft;
    step_combustion(in, ignition, dt);
    manifold_inhg_ = approach(manifold_inhg_, manifold_target(in), kManifoldSeconds, dt);

    // Power at this manifold pressure and speed, corrected for the air and
    // trimmed by the mixture.
    double standard = standard_kelvin(in.altitude_ft);
    double kelvin = std::max(in.ambient_temperature_c + kKelvinOffset, kColdestKelvin);
    double air_correction = std::sqrt(standard / kelvin) * (1.0 + kAltitudeGainPerFt * in.altitude_ft);
    double net_inches = manifold_inhg_ - kFrictionInches - kPumpingShare * (in.ambient_pressure_inhg - manifold_inhg_);
    double ideal_hp = airframe::kRatedPowerHp * net_inches / kRatedNetInches * (rpm_ / airframe::kRatedRpm) * air_correction;
    brake_hp_ = 0.0;
    if (running_) {
        brake_hp_ = ideal_hp * mixture_power(equivalence_) / mixture_power(kFullRich) *
                    (single_magneto ? kSingleMagnetoPower : 1.0);
    }
    step_speed(in, dt);

    // Fuel flow follows the air the engine takes and the mixture.
    double airflow_hp = airframe::kRatedPowerHp * manifold_inhg_ / kRatedManifold * (rpm_ / airframe::kRatedRpm) *
                        std::sqrt(standard / kelvin);
    fuel_flow_pph_ = running_ ? kFuelPerAirflowHp * airflow_hp * equivalence_ : 0.0;
    step_temperatures(in, single_magneto, dt);
}

}  // namespace panel::model
