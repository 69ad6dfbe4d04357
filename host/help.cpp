/*
 * Holds the text shown for each help id that the framework's number headers define, and a short
 * name for each of the three cursor kinds the host names. The table is a constant array with one
 * row per id, grouped by system in the order of the headers. `help_texts` hands out the whole
 * table, for example to list or check every id. `help_text` finds the row for one id.
 * `cursor_name` names a cursor value. Nothing here keeps state between calls, and every string
 * returned is a literal with static lifetime, so callers may hold the pointers freely.
 */
#include "host/help.h"

#include "framework/gauge.h"
#include "framework/numbers/autopilot.h"
#include "framework/numbers/clock.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "framework/numbers/navigation.h"
#include "framework/numbers/radios.h"

namespace panel {
namespace {

using namespace sim;

// One row per help id, in the order of the numbers' headers.
constexpr HelpText kHelpTexts[] = {
    // Autopilot.
    {kHelpApEngage, "Autopilot master (AP)"},
    {kHelpApTurnKnob, "Heading bug and autopilot turn knob"},
    {kHelpApBackCourse, "Autopilot back course (REV)"},
    {kHelpApApproach, "Autopilot approach hold (APR)"},
    {kHelpApNav, "Autopilot NAV hold"},
    {kHelpApHeading, "Autopilot heading hold (HDG)"},
    {kHelpApAltitudeHold, "Autopilot altitude hold (ALT)"},
    {kHelpApAltitudeSetting, "Autopilot altitude setting"},
    // Clocks.
    {kHelpClock, "Clock"},
    {kHelpClockTime, "Clock time: set hours and minutes, zero the seconds"},
    // Controls.
    {kHelpTrimWheel, "Trim wheel"},
    {kHelpElevatorTrimIndicator, "Elevator trim indicator"},
    {kHelpRudderTrimIndicator, "Rudder trim indicator"},
    {kHelpFlapsLever, "Flaps lever"},
    {kHelpGearLever, "Landing gear lever"},
    // Electrical.
    {kHelpAlternatorMaster, "Alternator master switch (ALT)"},
    {kHelpBatteryMaster, "Battery master switch (BAT)"},
    {kHelpVoltmeter, "Voltmeter"},
    {kHelpAvionicsMaster, "Avionics master switch"},
    {kHelpPanelLights, "Panel lights"},
    {kHelpStrobeLights, "Strobe lights switch"},
    {kHelpPitotHeat, "Pitot heat switch"},
    {kHelpLandingLights, "Landing lights switch"},
    {kHelpBeaconLights, "Beacon lights switch"},
    {kHelpTaxiLights, "Taxi lights switch"},
    {kHelpNavigationLights, "Navigation lights switch"},
    // Engine.
    {kHelpTachometer, "Tachometer (RPM)"},
    {kHelpManifoldPressure, "Manifold pressure (inches of mercury)"},
    {kHelpFuelFlow, "Fuel flow (gallons per hour)"},
    {kHelpExhaustGasTemperature, "Exhaust gas temperature (EGT)"},
    {kHelpOilTemperature, "Oil temperature"},
    {kHelpOilPressure, "Oil pressure"},
    {kHelpEngineLevers, "Throttle, propeller and mixture"},
    {kHelpPrimer, "Primer"},
    {kHelpMagnetoSwitch, "Magnetos and starter: OFF, R, L, BOTH, START"},
    {kHelpCowlFlaps, "Cowl flaps"},
    // Flight instruments.
    {kHelpAirspeedIndicator, "Airspeed indicator"},
    {kHelpVerticalSpeedIndicator, "Vertical speed indicator"},
    {kHelpAltimeter, "Altimeter"},
    {kHelpAltimeterKnob, "Altimeter setting (Kollsman) knob"},
    {kHelpAttitudeIndicator, "Attitude indicator"},
    {kHelpTurnCoordinator, "Turn coordinator"},
    {kHelpHeadingIndicator, "Heading indicator"},
    {kHelpHeadingIndicatorKnob, "Heading indicator adjustment"},
    {kHelpMagneticCompass, "Magnetic compass"},
    {kHelpSuction, "Suction gauge"},
    {kHelpOutsideAirTemperature, "Outside air temperature"},
    // Fuel.
    {kHelpFuelQuantityLeft, "Fuel quantity, left tank"},
    {kHelpFuelQuantityRight, "Fuel quantity, right tank"},
    {kHelpFuelSelector, "Fuel selector"},
    {kHelpFuelPump, "Fuel pump switch"},
    // Navigation.
    {kHelpVor1, "VOR 1 course deviation indicator"},
    {kHelpVor1Obs, "VOR 1 course selector (OBS)"},
    {kHelpVor2, "VOR 2 course deviation indicator"},
    {kHelpVor2Obs, "VOR 2 course selector (OBS)"},
    {kHelpGpsSwitch, "GPS/NAV switch"},
    {kHelpAdfIndicator, "ADF indicator"},
    {kHelpAdfCardKnob, "ADF card knob"},
    // Radios.
    {kHelpDme, "DME"},
    {kHelpDmeSelector, "DME receiver selector"},
    {kHelpAdfFrequency, "ADF frequency"},
    {kHelpTransponder, "Transponder"},
    {kHelpCom1Knob, "COM 1 frequency"},
    {kHelpCom2Knob, "COM 2 frequency"},
    {kHelpNav1Knob, "NAV 1 frequency"},
    {kHelpNav2Knob, "NAV 2 frequency"},
    {kHelpMarkerOuter, "Outer marker"},
    {kHelpMarkerMiddle, "Middle marker"},
    {kHelpMarkerInner, "Inner marker"},
};

}  // namespace

// The span views the constexpr array itself, so it stays valid for the life of the program. Its
// rows come in table order, grouped by system.
std::span<const HelpText> help_texts() { return kHelpTexts; }

// Id 0 means no help, which is what `GaugeState::hover` reports when no rectangle on the chain
// sets one, so it returns null without searching. Other ids are found by a linear search through
// the table. If an id appeared twice, the first row would win. An id absent from the table also
// gives null, so callers must check the result before showing it.
const char* help_text(uint32_t id) {
    if (id == 0) return nullptr;
    for (const HelpText& h : kHelpTexts) {
        if (h.id == id) return h.text;
    }
    return nullptr;
}

// Only the step-up, step-down and hand cursors have names. Any other value, including the -1 that
// `hover` reports over no area, gives null.
const char* cursor_name(int32_t cursor) {
    switch (cursor) {
        case kCursorUp: return "step up";
        case kCursorDown: return "step down";
        case kCursorHand: return "hand";
        default: return nullptr;
    }
}

}  // namespace panel
