#include "host/model/aerodynamics.h"

#include <algorithm>
#include <cmath>

#include "host/model/airframe.h"
#include "host/model/units.h"

namespace panel::model::aerodynamics {
namespace {

using namespace airframe;

// Induced drag factor: 1 / (pi e AR).
constexpr double kInducedDrag = 1.0 / (kPi * kOswaldEfficiency * kAspectRatio);
// Past the stall the lift falls by a quarter over three degrees and the drag rises.
constexpr double kStallLiftLoss = 0.25, kStallDragRise = 0.10, kStallSpanDeg = kStallBreakDeg;
// Trim: neutral holds the lift of the demo's cruise (149 mph at 3000 ft at
// gross weight); the lift trimmed grows by e^2.71 per unit of trim.
constexpr double kNeutralTrimLift = 0.280, kTrimLiftGrowth = 2.71;
// Sideslip: the fin is rigged for cruise, 140 hp at 220 ft/s (57 lb/sq ft);
// the rudder trim's full travel is worth 3.6 degrees.
constexpr double kSlipPerTendency = 2.0, kRiggedTendency = 140.0 / 220.0, kCruiseDynamicPressure = 57.0;
constexpr double kSlipPerRudderTrim = 8.0, kMostSlipDeg = 15.0;

}  // namespace

double stall_angle_deg(double flaps) {
    (void)flaps;  // the flaps raise the lift curve: the wing stalls at the same angle
    return kMaxLiftClean / kLiftSlopePerDegree + kZeroLiftAngleDeg;
}

double lift_coefficient(double alpha_deg, double flaps) {
    double flap_lift = kFlapLift * std::clamp(flaps, 0.0, 1.0);
    double stall = stall_angle_deg(flaps);
    if (alpha_deg <= stall) return kLiftSlopePerDegree * (alpha_deg - kZeroLiftAngleDeg) + flap_lift;
    double most = kMaxLiftClean + flap_lift;
    return most * (1.0 - kStallLiftLoss * std::min(1.0, (alpha_deg - stall) / kStallSpanDeg));
}

double angle_for_lift(double lift_coefficient, double flaps) {
    return (lift_coefficient - kFlapLift * std::clamp(flaps, 0.0, 1.0)) / kLiftSlopePerDegree + kZeroLiftAngleDeg;
}

double drag_coefficient(double lift_coefficient, double alpha_deg, const Configuration& c) {
    double flaps = std::clamp(c.flaps, 0.0, 1.0);
    double parasite = kZeroLiftDrag + kGearDrag * std::clamp(c.gear, 0.0, 1.0) + kFlapDrag * flaps * std::sqrt(flaps) +
                      kCowlFlapDrag * std::clamp(c.cowl_flaps, 0.0, 1.0);
    double stall = stall_angle_deg(flaps);
    double stalled = alpha_deg > stall ? kStallDragRise * std::min(1.0, (alpha_deg - stall) / kStallSpanDeg) : 0.0;
    return parasite + kInducedDrag * lift_coefficient * lift_coefficient + stalled;
}

double sideslip_deg(double propeller_hp, double airspeed_fps, double dynamic_pressure_psf, double rudder_trim) {
    if (dynamic_pressure_psf < 1.0) return 0.0;
    double tendency = std::max(propeller_hp, 0.0) / std::max(airspeed_fps, 30.0) - kRiggedTendency;
    double slip = kSlipPerTendency * tendency * kCruiseDynamicPressure / dynamic_pressure_psf -
                  kSlipPerRudderTrim * rudder_trim;
    return std::clamp(slip, -kMostSlipDeg, kMostSlipDeg);
}

double trimmed_angle_deg(double elevator_trim) {
    double lift = kNeutralTrimLift * std::exp(kTrimLiftGrowth * elevator_trim);
    return angle_for_lift(lift, 0.0);
}

}  // namespace panel::model::aerodynamics
