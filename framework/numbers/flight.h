// Host numbers of the flight instruments and what drives them: airspeed,
// vertical speed, altimeter, attitude, turn coordinator, heading indicator,
// magnetic compass, the vacuum system and outside air temperature.
// (The heading bug is the autopilot's, in autopilot.h.)
// "Read as": how a gauge takes the value out of its variable record.
#pragma once

#include <cstdint>

namespace sim {

// -- variables -----------------------------------------------------------------

// Indicated airspeed, miles per hour as the airspeed dial is printed.
// Read as a 64-bit float.
constexpr uint32_t kVarIndicatedAirspeed = 61;
// Vertical speed in 1/256 metre per second: one unit is 0.769 ft/min,
// positive climbing. Read as a 64-bit float.
constexpr uint32_t kVarVerticalSpeed = 65;
// Indicated altitude, feet, as the altimeter shows it for its barometric
// setting. Read as a 64-bit float.
constexpr uint32_t kVarIndicatedAltitude = 74;
// Altimeter barometric (Kollsman) setting, inches of mercury.
// Read as a 64-bit float.
constexpr uint32_t kVarKollsmanSetting = 76;

// Attitude: pitch, degrees, positive nose up; bank, degrees, positive right
// wing down. Read as 64-bit floats (the attitude sprites).
constexpr uint32_t kVarPitch = 78;
constexpr uint32_t kVarBank = 80;

// Turn coordinator. Turn rate: 546 is a standard-rate (two-minute) turn to
// the right, -546 to the left; the symbol stops at +-900. Ball: sideways
// displacement, +-100 is the ball at either end of its tube, positive to the
// right. Power flag: 1 while the red OFF flag shows (no power), 0 while it is
// covered. All read as 64-bit floats.
constexpr uint32_t kVarTurnRate = 70;
constexpr uint32_t kVarTurnBall = 69;
constexpr uint32_t kVarTurnCoordinatorFlag = 279;

// Heading indicator (directional gyro) heading, degrees 0 to 360.
// Read as a 64-bit float (card sprite, and with lookup_var for the bug).
constexpr uint32_t kVarGyroHeading = 84;
// Magnetic (whiskey) compass heading, degrees 0 to 360. Read as a 64-bit float.
constexpr uint32_t kVarCompassHeading = 83;

// Vacuum system. Suction, inches of mercury, read as a 64-bit float.
// Vacuum available: 1 while the pump holds suction, 0 when it is lost, which
// lights the red VAC lamp of the annunciator panel (the lamp is lit at 0).
// Read as a 64-bit float.
constexpr uint32_t kVarSuction = 353;
constexpr uint32_t kVarVacuumAvailable = 781;

// Outside air temperature in 1/256 degree Celsius (15 degrees C is 15/256).
// Read as a 64-bit float.
constexpr uint32_t kVarOutsideAirTemperature = 350;

// -- key events ------------------------------------------------------------------

// Altimeter knob: barometric setting up / down 0.01 inch of mercury.
constexpr uint32_t kEventKollsmanInc = 65883;
constexpr uint32_t kEventKollsmanDec = 65884;
// Heading indicator's PUSH knob: gyro heading one degree right / left.
constexpr uint32_t kEventGyroHeadingInc = 65877;
constexpr uint32_t kEventGyroHeadingDec = 65878;

// -- help ids ----------------------------------------------------------------------

constexpr uint32_t kHelpAirspeedIndicator = 43778;
constexpr uint32_t kHelpVerticalSpeedIndicator = 43894;
constexpr uint32_t kHelpAltimeter = 43783;
constexpr uint32_t kHelpAltimeterKnob = 43784;
constexpr uint32_t kHelpAttitudeIndicator = 43789;
constexpr uint32_t kHelpTurnCoordinator = 43889;
constexpr uint32_t kHelpHeadingIndicator = 43828;
constexpr uint32_t kHelpHeadingIndicatorKnob = 43829;
constexpr uint32_t kHelpMagneticCompass = 43895;
constexpr uint32_t kHelpSuction = 43878;
constexpr uint32_t kHelpOutsideAirTemperature = 43546;

}  // namespace sim
