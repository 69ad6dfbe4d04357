// The radio stack: COM/NAV radios, ADF receiver, transponder, DME and audio
// panel. Frequencies and the transponder code are binary-coded decimal, four
// bits a digit, the most significant in bits 12 to 15.
#pragma once

#include <cstdint>

namespace sim {

// -- variables ----------------------------------------------------------------
// Frequencies: four digits with the leading 1 implied (0x2345 is 123.45 MHz).
constexpr uint32_t kVarCom1Frequency = 23;
constexpr uint32_t kVarNav1Frequency = 24;
constexpr uint32_t kVarNav2Frequency = 27;
constexpr uint32_t kVarCom2Frequency = 870;
// ADF: whole kilohertz (thousands to units), the tenths digit apart, and an
// extended frequency the display declares but does not show.
constexpr uint32_t kVarAdfFrequency = 16;
constexpr uint32_t kVarAdfExtended = 17;
constexpr uint32_t kVarAdfTenths = 18;
// Transponder code: four octal digits.
constexpr uint32_t kVarTransponderCode = 38;
// DME, floats: distance in nautical miles (-1 when none) and ground speed in
// knots for each NAV receiver, and a time to station no display shows.
constexpr uint32_t kVarDme1Distance = 31;
constexpr uint32_t kVarDme1Speed = 32;
constexpr uint32_t kVarDme2Distance = 35;
constexpr uint32_t kVarDme2Speed = 36;
constexpr uint32_t kVarDmeTime = 355;
// Marker beacon received: 0 none, 1 outer, 2 middle, 3 inner.
constexpr uint32_t kVarMarkerBeacon = 354;
// Audio panel selector switches, floats 0/1.
constexpr uint32_t kVarAudioCom1 = 874;
constexpr uint32_t kVarAudioCom2 = 875;
constexpr uint32_t kVarAudioNav1 = 877;
constexpr uint32_t kVarAudioNav2 = 878;
constexpr uint32_t kVarAudioDme = 879;
constexpr uint32_t kVarAudioAdf = 880;
constexpr uint32_t kVarAudioMarker = 881;

// -- key events -----------------------------------------------------------------
// Tuning knobs: whole megahertz down/up, fraction (0.05 MHz) down/up.
constexpr uint32_t kEventCom1WholeDec = 65636;
constexpr uint32_t kEventCom1WholeInc = 65637;
constexpr uint32_t kEventCom1FractDec = 65638;
constexpr uint32_t kEventCom1FractInc = 65639;
constexpr uint32_t kEventNav1WholeDec = 65640;
constexpr uint32_t kEventNav1WholeInc = 65641;
constexpr uint32_t kEventNav1FractDec = 65642;
constexpr uint32_t kEventNav1FractInc = 65643;
constexpr uint32_t kEventNav2WholeDec = 65644;
constexpr uint32_t kEventNav2WholeInc = 65645;
constexpr uint32_t kEventNav2FractDec = 65646;
constexpr uint32_t kEventNav2FractInc = 65647;
constexpr uint32_t kEventCom2WholeDec = 66436;
constexpr uint32_t kEventCom2WholeInc = 66437;
constexpr uint32_t kEventCom2FractDec = 66438;
constexpr uint32_t kEventCom2FractInc = 66440;
// ADF digit knobs, each stepping its digit up.
constexpr uint32_t kEventAdfHundredsInc = 65648;
constexpr uint32_t kEventAdfTensInc = 65649;
constexpr uint32_t kEventAdfUnitsInc = 65650;
constexpr uint32_t kEventAdfTenthsInc = 66453;
// Transponder code knobs, each stepping its digit up.
constexpr uint32_t kEventTransponderThousandsInc = 65651;
constexpr uint32_t kEventTransponderHundredsInc = 65652;
constexpr uint32_t kEventTransponderTensInc = 65653;
constexpr uint32_t kEventTransponderUnitsInc = 65654;
// Audio panel switches, each turning its audio on or off.
constexpr uint32_t kEventAudioNav1 = 65842;
constexpr uint32_t kEventAudioNav2 = 65843;
constexpr uint32_t kEventAudioDme = 65844;
constexpr uint32_t kEventAudioAdf = 65846;
constexpr uint32_t kEventAudioCom1 = 66463;
constexpr uint32_t kEventAudioCom2 = 66464;
constexpr uint32_t kEventAudioMarker = 66477;

// -- help texts -----------------------------------------------------------------
constexpr uint32_t kHelpDme = 42756;
constexpr uint32_t kHelpDmeSelector = 42760;
constexpr uint32_t kHelpAdfFrequency = 42761;
constexpr uint32_t kHelpTransponder = 42762;
constexpr uint32_t kHelpCom1Knob = 42768;
constexpr uint32_t kHelpCom2Knob = 42770;
constexpr uint32_t kHelpNav1Knob = 42772;
constexpr uint32_t kHelpNav2Knob = 42774;
constexpr uint32_t kHelpMarkerOuter = 43847;
constexpr uint32_t kHelpMarkerMiddle = 43848;
constexpr uint32_t kHelpMarkerInner = 43849;

}  // namespace sim
