// The demo aircraft's figures: a four-seat single with retractable gear,
// cowl flaps and a 200 hp fuel-injected four-cylinder engine driving a
// constant-speed propeller. The numbers are those of the class (the
// handbooks of such aircraft give 2650 to 2800 lb gross, 167 to 174 square
// feet of wing, 60 to 66 mph clean stall); where a number is chosen to meet a
// published figure, the figure is named beside it. README.md lists the
// figures the model is checked against.
#pragma once

namespace panel::model::airframe {

// -- weights -------------------------------------------------------------------
// Empty weight, pilot, passengers and baggage: with the demo's 60 gallons of
// fuel (360 lb) the aircraft is at its 2700 lb gross weight.
constexpr double kZeroFuelWeightLb = 2340.0;
constexpr double kGrossWeightLb = 2700.0;

// -- wing and drag --------------------------------------------------------------
constexpr double kWingAreaSqFt = 170.0;
constexpr double kAspectRatio = 7.2;
// Span efficiency of the whole airframe (wing, fuselage, cooling and
// wheel-well leakage), as measured on aircraft of the class: 0.65 to 0.75.
constexpr double kOswaldEfficiency = 0.66;
// Zero-lift drag, clean: gives about 165 mph true at 75% power at 7000 ft.
constexpr double kZeroLiftDrag = 0.0235;
// Extra zero-lift drag of the gear down, the flaps fully down and the cowl
// flaps open.
constexpr double kGearDrag = 0.0100;
constexpr double kFlapDrag = 0.0300;
constexpr double kCowlFlapDrag = 0.0015;

// Lift: slope per degree of angle of attack, measured from the fuselage
// datum, and the angle of zero lift of the cambered wing.
constexpr double kLiftSlopePerDegree = 0.086;
constexpr double kZeroLiftAngleDeg = -3.0;
// Maximum lift clean and the lift the flaps add when fully down: slowed a
// mph a second into the stall, the speed is least at the break, 66 mph at
// gross weight, 58 with the flaps down.
constexpr double kMaxLiftClean = 1.303;
constexpr double kFlapLift = 0.373;
// Full flap travel, degrees.
constexpr double kFlapFullDeg = 33.0;
// Best glide, indicated, clean with the engine out: the handbooks of the
// class give 90 to 92 mph (79 to 80 knots) at gross weight; the model's
// best lift over drag with the propeller windmilling comes there too.
constexpr double kBestGlideMph = 90.0;

// -- propeller and engine -------------------------------------------------------
// 74-inch two-blade constant-speed propeller.
constexpr double kPropellerDiameterFt = 74.0 / 12.0;
constexpr double kRatedPowerHp = 200.0;
constexpr double kRatedRpm = 2700.0;
// The governor's range: the propeller lever full back holds 1500 rpm.
constexpr double kGovernorLowRpm = 1500.0;
// On its fine-pitch stop the propeller takes the rated power at 2600 rpm
// with the aircraft standing still.
constexpr double kFinePitchStaticRpm = 2600.0;

// -- fuel ---------------------------------------------------------------------
// Usable fuel of each wing tank when full, US gallons (the gauges' full mark).
constexpr double kTankCapacityGal = 45.0;

}  // namespace panel::model::airframe
