// Host numbers of the navigation indicators: the two VOR course indicators
// (NAV 1 with glideslope), the GPS switch that takes over the first one, the
// GPS waypoint lamp, and the ADF bearing indicator.
// (Radio frequencies are in radios.h, the heading bug in autopilot.h.)
// "Read as": how a gauge takes the value out of its variable record.
#pragma once

#include <cstdint>

namespace sim {

// -- variables: NAV 1 and its course indicator -------------------------------------

// NAV 1 course selector (OBS), degrees 0 to 360. Read as a 64-bit float
// (card sprite and course readout).
constexpr uint32_t kVarNav1Obs = 854;
// NAV 1 course deviation, -1 (full left) to +1 (full right). Read as a
// 64-bit float.
constexpr uint32_t kVarNav1CourseDeviation = 849;
// NAV 1 glideslope deviation, -1 to +1, positive with the aircraft above the
// glideslope (the needle moves down). Read as a 64-bit float.
constexpr uint32_t kVarNav1GlideslopeDeviation = 850;
// NAV 1 receiver's TO/FROM state: 0 no signal (NAV flag), 1 TO, 2 FROM.
// Read as a 32-bit integer.
constexpr uint32_t kVarNav1ToFrom = 43;
// NAV 1 glideslope flag: nonzero while there is no usable glideslope (the GS
// flag shows), 0 while one is received. Read as a 64-bit float.
constexpr uint32_t kVarNav1GlideslopeFlag = 44;
// The same TO/FROM state and glideslope flag as the course indicator's flag
// elements name them. The indicator decides its flags from kVarNav1ToFrom,
// kVarNav1GlideslopeFlag and the GPS switch, never from these; the host keeps
// them equal to those two. Read as 64-bit floats.
constexpr uint32_t kVarNav1IndicatorToFrom = 853;
constexpr uint32_t kVarNav1IndicatorGlideslopeFlag = 852;

// -- variables: NAV 2 --------------------------------------------------------------

// NAV 2 course selector (OBS), degrees 0 to 360. Read as a 64-bit float.
constexpr uint32_t kVarNav2Obs = 54;
// NAV 2 course deviation, -127 (full left) to +127 (full right), whole
// numbers. Read as a 32-bit integer.
constexpr uint32_t kVarNav2CourseDeviation = 50;
// NAV 2 TO/FROM state: 0 no signal (NAV flag), 1 TO, 2 FROM.
// Read as a 32-bit integer (its low 16 bits).
constexpr uint32_t kVarNav2ToFrom = 52;

// -- variables: GPS ---------------------------------------------------------------

// GPS switch: nonzero while the GPS drives the first course indicator (its
// NAV flag shows and its GS flag hides), 0 off. Read as a 64-bit float.
constexpr uint32_t kVarGpsSwitch = 848;
// GPS waypoint annunciation: 16 while the GPS is arriving at its active
// waypoint (the amber WPT lamp lights for 16 <= value < 17), 0 otherwise.
// Read as a 64-bit float.
constexpr uint32_t kVarGpsWaypointAlert = 831;

// -- variables: ADF ---------------------------------------------------------------

// ADF compass card heading, degrees 0 to 360, set with the card knob.
// Read as a 64-bit float (card sprite).
constexpr uint32_t kVarAdfCard = 22;
// ADF relative bearing to the station, degrees clockwise from the nose.
// Read as a 64-bit float.
constexpr uint32_t kVarAdfBearing = 39;

// -- key events ------------------------------------------------------------------

// Course selector knobs: one degree down (left half) / up (right half).
constexpr uint32_t kEventNav1ObsDec = 65662;
constexpr uint32_t kEventNav1ObsInc = 65663;
constexpr uint32_t kEventNav2ObsDec = 65664;
constexpr uint32_t kEventNav2ObsInc = 65665;
// GPS switch on/off.
constexpr uint32_t kEventGpsSwitch = 66375;
// ADF card knob: card one degree up (right half) / down (left half).
constexpr uint32_t kEventAdfCardInc = 65881;
constexpr uint32_t kEventAdfCardDec = 65882;

// -- help ids ----------------------------------------------------------------------

constexpr uint32_t kHelpVor1 = 43890;
constexpr uint32_t kHelpVor1Obs = 43891;
constexpr uint32_t kHelpVor2 = 43892;
constexpr uint32_t kHelpVor2Obs = 43893;
constexpr uint32_t kHelpGpsSwitch = 43853;
constexpr uint32_t kHelpAdfIndicator = 43776;
constexpr uint32_t kHelpAdfCardKnob = 43777;

}  // namespace sim
