/*
 * Each step's host variables become one CockpitControls value here. Switch values become flags,
 * and the engine levers are scaled by kLeverFull into 0 to 1. Cowl flaps, trims and the NAV 1
 * needles are clamped into their ranges, and other values pass through as the host holds them. The
 * two current sums give the main and avionics loads in the same 28-volt amperes that
 * ElectricalInputs carries.
 */
#include "host/model/cockpit_controls.h"

#include <algorithm>

#include "framework/numbers/autopilot.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "framework/numbers/navigation.h"
#include "framework/numbers/radios.h"
#include "host/model/units.h"

namespace panel::model {
namespace {

namespace n = ::sim;

// What each piece of equipment draws at 28 volts, amperes.
constexpr double kInstrumentsAmps = 3.0;  // turn coordinator, engine gauges, lamps, clock
constexpr double kPanelLightsAmps = 2.0;
constexpr double kStrobeAmps = 3.0;
constexpr double kBeaconAmps = 2.0;
constexpr double kNavigationLightsAmps = 2.0;
constexpr double kLandingLightAmps = 9.0;
constexpr double kTaxiLightAmps = 5.0;
constexpr double kPitotHeatAmps = 8.0;
constexpr double kFuelPumpAmps = 3.0;
constexpr double kAvionicsAmps = 6.0;  // radios, transponder, DME, autopilot

// A NAV 1 to/from reading equal to this counts as no usable signal.
constexpr int kNoSignal = 0;
constexpr double kElevatorTrimTravel = 0.44, kRudderTrimTravel = 0.45;

// Any nonzero value counts as on, negative or fractional ones included.
bool on(const Variables& vars, uint32_t token) { return vars.get(token) != 0; }
// A value of half kLeverFull reads 0.5. Anything past kLeverFull reads 1, and anything below zero
// reads 0.
double lever(const Variables& vars, uint32_t token) { return std::clamp(vars.get(token) / kLeverFull, 0.0, 1.0); }

}  // namespace

CockpitControls CockpitControls::read(const Variables& vars) {
    CockpitControls c;
    c.battery_master = on(vars, n::kVarBatteryMaster);
    c.alternator_master = on(vars, n::kVarAlternatorMaster);
    c.avionics_master = on(vars, n::kVarAvionicsMaster);
    c.panel_lights = on(vars, n::kVarPanelLights);
    c.strobe_lights = on(vars, n::kVarStrobeLights);
    c.beacon = on(vars, n::kVarBeaconLights);
    c.navigation_lights = on(vars, n::kVarNavigationLights);
    c.landing_lights = on(vars, n::kVarLandingLights);
    c.taxi_lights = on(vars, n::kVarTaxiLights);
    c.pitot_heat = on(vars, n::kVarPitotHeat);
    c.fuel_pump = on(vars, n::kVarFuelPump);

    c.throttle = lever(vars, n::kVarThrottleLever);
    c.propeller = lever(vars, n::kVarPropellerLever);
    c.mixture = lever(vars, n::kVarMixtureLever);
    c.magnetos = vars.get_integer(n::kVarMagnetoSwitch);
    c.primer = vars.get(n::kVarPrimer);
    // Unlike the levers, the cowl flaps are not scaled, only held within 0 to 1.
    c.cowl_flaps = std::clamp(vars.get(n::kVarCowlFlaps), 0.0, 1.0);
    c.fuel_selector = vars.get_integer(n::kVarFuelSelector);

    c.flaps_lever = vars.get(n::kVarFlapsLever);
    // Any positive value means down; zero or negative means up.
    c.gear_down = vars.get(n::kVarGearLever) > 0;
    // The trims within their wheels' travel, whatever a script sets.
    c.elevator_trim = std::clamp(vars.get(n::kVarElevatorTrim), -kElevatorTrimTravel, kElevatorTrimTravel);
    c.rudder_trim = std::clamp(vars.get(n::kVarRudderTrim), -kRudderTrimTravel, kRudderTrimTravel);
    c.kollsman_inhg = vars.get(n::kVarKollsmanSetting);

    c.ap_engaged = on(vars, n::kVarApMaster);
    c.ap_heading = on(vars, n::kVarApHeadingHold);
    c.ap_nav = on(vars, n::kVarApNavHold);
    c.ap_approach = on(vars, n::kVarApApproach);
    c.ap_back_course = on(vars, n::kVarApBackCourse);
    c.ap_altitude_hold = on(vars, n::kVarApAltitudeHold);
    c.heading_bug_deg = vars.get(n::kVarHeadingBug);
    c.ap_altitude_ft = vars.get(n::kVarApAltitude);
    c.ap_vertical_speed_fpm = vars.get(n::kVarApVerticalSpeed);

    c.nav1_frequency = vars.get_integer(n::kVarNav1Frequency);
    c.nav1_course_deg = vars.get(n::kVarNav1Obs);
    c.nav1_deviation = std::clamp(vars.get(n::kVarNav1CourseDeviation), -1.0, 1.0);
    c.nav1_glideslope = std::clamp(vars.get(n::kVarNav1GlideslopeDeviation), -1.0, 1.0);
    c.nav1_signal = vars.get_integer(n::kVarNav1ToFrom) != kNoSignal;
    // The glideslope flag has the opposite sense to the to/from check: the signal is good only
    // when the flag is exactly zero.
    c.nav1_glideslope_signal = vars.get(n::kVarNav1GlideslopeFlag) == 0;
    return c;
}

// The instruments always draw, and each switch adds its own load. With only the landing light on:
// 3 + 9 = 12 A. With every light, pitot heat and the pump on: 37 A.
double CockpitControls::main_bus_amps() const {
    return kInstrumentsAmps + (panel_lights ? kPanelLightsAmps : 0) + (strobe_lights ? kStrobeAmps : 0) +
           (beacon ? kBeaconAmps : 0) + (navigation_lights ? kNavigationLightsAmps : 0) +
           (landing_lights ? kLandingLightAmps : 0) + (taxi_lights ? kTaxiLightAmps : 0) +
           (pitot_heat ? kPitotHeatAmps : 0) + (fuel_pump ? kFuelPumpAmps : 0);
}

// A constant that ignores avionics_master. ElectricalSystem::step adds it only with that master on
// and the avionics bus not failed.
double CockpitControls::avionics_amps() const { return kAvionicsAmps; }

}  // namespace panel::model
