// The autopilot: master and mode switches, altitude and vertical-speed
// settings, and the heading bug (which the heading gyro shows too).
#pragma once

#include <cstdint>

namespace sim {

// -- variables (floats; the modes hold 0 off or 1 on) ---------------------------
constexpr uint32_t kVarApMaster = 103;
constexpr uint32_t kVarApNavHold = 105;
constexpr uint32_t kVarApHeadingHold = 106;
// The heading bug, degrees.
constexpr uint32_t kVarHeadingBug = 107;
constexpr uint32_t kVarApAltitudeHold = 108;
// The altitude setting, feet.
constexpr uint32_t kVarApAltitude = 109;
constexpr uint32_t kVarApApproach = 112;
constexpr uint32_t kVarApBackCourse = 113;
// The vertical-speed setting, feet per minute.
constexpr uint32_t kVarApVerticalSpeed = 120;

// -- key events -------------------------------------------------------------------
// Each mode event turns its mode on or off.
constexpr uint32_t kEventApMaster = 65580;
constexpr uint32_t kEventApApproach = 65724;
constexpr uint32_t kEventApBackCourse = 65728;
constexpr uint32_t kEventApNavHold = 65729;
constexpr uint32_t kEventApHeadingHold = 65798;
constexpr uint32_t kEventApAltitudeHold = 65799;
// The heading bug one degree right / left.
constexpr uint32_t kEventHeadingBugInc = 65879;
constexpr uint32_t kEventHeadingBugDec = 65880;
// The settings one step (100) up / down.
constexpr uint32_t kEventApAltitudeInc = 65892;
constexpr uint32_t kEventApAltitudeDec = 65893;
constexpr uint32_t kEventApVerticalSpeedInc = 65894;
constexpr uint32_t kEventApVerticalSpeedDec = 65895;

// -- help texts -----------------------------------------------------------------
constexpr uint32_t kHelpApEngage = 43790;
constexpr uint32_t kHelpApTurnKnob = 43827;
constexpr uint32_t kHelpApBackCourse = 44418;
constexpr uint32_t kHelpApApproach = 44419;
constexpr uint32_t kHelpApNav = 44421;
constexpr uint32_t kHelpApHeading = 44423;
constexpr uint32_t kHelpApAltitudeHold = 44428;
constexpr uint32_t kHelpApAltitudeSetting = 44429;

}  // namespace sim
