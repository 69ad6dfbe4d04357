// Where everything sits on the main panel's instruments, in each gauge's own
// pixels: pivots, needles, calibration points, printed marks, text boxes and
// mouse areas. Read by the records and by the artwork, so the pictures and
// what the host does over them cannot drift apart.
#pragma once

#include "framework/gauge.h"
#include "modules/shared/flight_instruments/dial_layout.h"
#include "modules/shared/manpress/layout_manpress.h"

namespace mainpanel::layout {

// Every round instrument sits in the same black case: a bezel of this outer
// radius round its dial, centred on its (main) pivot.
constexpr double kBezelRadius = 136;

// -- vertical speed --------------------------------------------------------------

namespace vsi {
constexpr PIXSIZE kFace = {302, 310};
constexpr PIXPOINT kPivot = {150, 144};
// Feet per minute: 0 at 9 o'clock, climb clockwise over the top, descent
// anticlockwise under the bottom; the two ends meet either side of 3 o'clock.
constexpr dials::ScalePoint kScale[] = {
    {-2000, {247, 154}}, {-1500, {213, 220}}, {-1000, {132, 242}}, {-500, {70, 201}}, {0, {52, 144}},
    {500, {69, 86}},     {1000, {132, 43}},   {1500, {212, 64}},   {2000, {247, 130}},
};
constexpr double kLow = -2000;
constexpr double kHigh = 2000;
constexpr dials::Needle kNeedle = {{115, 15}, {15, 8}, 99};
constexpr dials::Marks kMarks = {113, 96, 88};
static_assert(dials::fits_bitmap(kNeedle) && dials::tip_on_marks(kNeedle, kMarks));
}  // namespace vsi

// -- airspeed ---------------------------------------------------------------------

namespace asi {
constexpr PIXSIZE kFace = {302, 302};
constexpr PIXPOINT kPivot = {160, 150};
// Miles per hour: clockwise from 0 just left of 12 o'clock to 210 at about
// 11 o'clock; the stretch from 210 back to 0 is not part of the scale.
constexpr dials::ScalePoint kScale[] = {
    {0, {152, 52}},    {40, {199, 92}},   {60, {231, 131}},  {80, {227, 187}},
    {100, {182, 226}}, {120, {132, 221}}, {140, {100, 194}}, {160, {90, 160}},
    {180, {93, 129}},  {200, {112, 99}},  {210, {128, 90}},
};
constexpr double kLow = 0;
constexpr double kHigh = 210;
constexpr dials::Needle kNeedle = {{103, 18}, {14, 9}, 84};
constexpr dials::Marks kMarks = {93, 79, 72};
static_assert(dials::fits_bitmap(kNeedle) && dials::tip_on_marks(kNeedle, kMarks));
// The green digital readout, and the middle of the dial that switches it.
constexpr PIXPOINT kReadout = {30, 20};
constexpr PIXSIZE kReadoutSize = {90, 50};
constexpr MOUSE_BOX kReadoutSwitch = {100, 100, 100, 100};
}  // namespace asi

// -- tachometer -------------------------------------------------------------------

namespace rpm {
constexpr PIXSIZE kFace = {302, 302};
constexpr PIXPOINT kPivot = {150, 150};
// Revolutions per minute, 0 at lower left round to 3500 at lower right.
constexpr dials::ScalePoint kScale[] = {
    {0, {80, 213}},   {500, {54, 165}},  {1000, {64, 102}}, {1500, {112, 58}},
    {2000, {179, 54}}, {2500, {231, 92}}, {3000, {248, 154}}, {3500, {222, 211}},
};
constexpr double kLow = 0;
constexpr double kHigh = 3500;
constexpr dials::Needle kNeedle = {{108, 21}, {10, 10}, 95};
constexpr dials::Marks kMarks = {107, 92, 86};
static_assert(dials::fits_bitmap(kNeedle) && dials::tip_on_marks(kNeedle, kMarks));
// The engine hour meter's window, which no element fills.
constexpr MOUSE_BOX kHourMeter = {121, 196, 58, 17};
}  // namespace rpm

// -- altimeter --------------------------------------------------------------------

namespace altimeter {
constexpr PIXSIZE kFace = {302, 310};
constexpr PIXPOINT kPivot = {156, 154};
// All three hands share one table: 0 to 999 sweeps a whole turn clockwise
// from 12 o'clock, 999 one pixel short of it.
constexpr dials::ScalePoint kScale[] = {{0, {156, 41}}, {999, {155, 41}}};
// The 100,000-foot pointer: a thin shaft with a broad triangle at the rim.
constexpr dials::Needle kPointer = {{187, 128}, {67, 60}, 119};
// The short hand (thousands), broad and blunt.
constexpr dials::Needle kShortHand = {{104, 27}, {15, 12}, 72};
// The long hand (hundreds), reaching into the marks.
constexpr dials::Needle kLongHand = {{174, 17}, {50, 7}, 114};
// Fifty marks round the dial (20 feet each), the tenth ones major.
constexpr dials::Marks kMarks = {123, 112, 105};
static_assert(dials::fits_bitmap(kPointer) && dials::fits_bitmap(kShortHand) && dials::fits_bitmap(kLongHand));
static_assert(dials::tip_on_marks(kLongHand, kMarks));
// The barometric window at 3 o'clock (inches of mercury), and the green
// readout of the setting with the middle of the dial that switches it.
constexpr PIXPOINT kBaroWindow = {185, 140};
constexpr PIXSIZE kBaroWindowSize = {80, 30};
constexpr PIXPOINT kReadout = {30, 20};
constexpr PIXSIZE kReadoutSize = {150, 50};
constexpr MOUSE_BOX kReadoutSwitch = {100, 100, 100, 100};
// The barometric knob at the lower left: its left half steps the setting
// down, its right half up.
constexpr MOUSE_BOX kKnob = {6, 241, 64, 64};
constexpr MOUSE_BOX kKnobDown = {0, 0, 32, 64};
constexpr MOUSE_BOX kKnobUp = {32, 0, 32, 64};
// The window and its frame lie inside the marks.
constexpr int32_t kBaroWindowFrame = 2;
static_assert(kBaroWindow.x + kBaroWindowSize.width + kBaroWindowFrame - kPivot.x < kMarks.minor_inner);
}  // namespace altimeter

// -- window swapping spots ------------------------------------------------------------

namespace toggles {
constexpr PIXSIZE kSpot = {30, 30};
// Larger than the picture: the host keeps what falls on the gauge.
constexpr MOUSE_BOX kClickArea = {0, 0, 49, 49};
}  // namespace toggles

// -- annunciator panel and low-voltage light ---------------------------------------------

namespace annunciators {
constexpr PIXSIZE kPanel = {122, 64};
// Two rows of three lamps.
constexpr MOUSE_BOX kApGps = {4, 6, 36, 24};
constexpr MOUSE_BOX kLowFuel = {43, 6, 36, 24};
constexpr MOUSE_BOX kVacuum = {82, 6, 36, 24};
constexpr MOUSE_BOX kDoorSeal = {4, 34, 36, 24};
constexpr MOUSE_BOX kWaypoint = {43, 34, 36, 24};
constexpr MOUSE_BOX kCowlFlap = {82, 34, 36, 24};
static_assert(kVacuum.x + kVacuum.width <= kPanel.width && kCowlFlap.y + kCowlFlap.height <= kPanel.height);

constexpr PIXSIZE kLowVoltage = {31, 26};
}  // namespace annunciators

}  // namespace mainpanel::layout
