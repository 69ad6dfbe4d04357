// Every limit the host puts on what it reads, draws and runs, each written
// once with its reason. Whatever lies beyond a limit is refused with a
// message naming the limit, before any memory or time is spent on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace panel::limits {

// -- files -------------------------------------------------------------------

// A module file: its code and every bitmap it carries. The largest module
// holds about 25 gauges with faces up to 1300 pixels and a few bitmaps up to
// 2048 pixels a side; at 8 bits a pixel (the gear lever pictures at 24) that
// stays well under 64 MiB. Four times that leaves room and still keeps a
// stray file (or /dev/zero) from filling memory.
constexpr size_t kModuleFileBytes = size_t{256} << 20;

// A panel script or a panel configuration is hand-written text: the largest
// in the project are a few kilobytes.
constexpr size_t kTextFileBytes = size_t{4} << 20;

// -- bitmaps and records -------------------------------------------------------

// A side of a module bitmap: the largest the panel uses are 2048 pixels
// (faces are up to about 1300), and twice that leaves room.
constexpr int32_t kBitmapSide = 4096;

// Bitmap resource ids are 16-bit numbers in the simulator's module files.
constexpr int32_t kBitmapIdMax = 65535;

// Gauge coordinates in records (element positions and offsets, calibration
// points, mouse boxes, each measured from the face's top-left corner once
// nested boxes are added up): four times the largest bitmap, so that every
// sum the host makes of them stays far inside 32 bits.
constexpr int32_t kCoordinate = 4 * kBitmapSide;

// A sprite's texture scale: the panel's lie between 0.8 and 0.98.
constexpr double kTextureScale = 16.0;

// A gauge's name, read from the module's memory up to its terminating NUL:
// at most 63 characters and the NUL. The panel's longest has 15, and a name
// in a panel configuration must stay a line a person can read.
constexpr size_t kGaugeName = 64;

// The children of one element: a face holds its needles, knobs and texts,
// and the busiest faces of the panel hold a few. A child list with no null
// end within this many is refused rather than walked through memory.
constexpr uint32_t kElementChildren = 10;

// Levels of one gauge's element tree below its root: the panel nests a face,
// a plate on it and a needle on that, and the limit bounds the host's
// recursion through a tree that loops back on itself.
constexpr int kElementDepth = 16;

// Records of one gauge's mouse array, the ends of parents and of the array
// included: the panel's busiest gauge, an autopilot panel, has under thirty.
constexpr size_t kMouseRecords = 1024;

// Records of one element's failure list, its end included: there are 20
// failure keys (2 to 21), so a list naming each once still fits.
constexpr size_t kFailureRecords = 32;

// Records of one string's highlight list, its end included: the panel's
// longest lists light a few groups of an 8-character text.
constexpr size_t kHighlights = 64;

// Characters of one string element: the host keeps a buffer of that many for
// each string, and the panel's longest texts hold 8.
constexpr uint32_t kTextLength = 256;

// Entries of a needle's calibration table: the panel's scales have up to 11
// points, and the host searches the table at every update.
constexpr uint32_t kCalibrationEntries = 64;

// -- panel windows and pictures --------------------------------------------------

// A panel window's side in panel pixels: the main panel is 1280x800 and the
// tallest window of the demo aircraft about 1300.
constexpr int32_t kWindowSide = 8192;

// A window's top-left corner on the screen lies within this distance of the
// screen's origin; a gauge's place within this distance of its window's
// corner (windows and gauges may hang partly outside).
constexpr int32_t kScreenPosition = 16384;

// The scale of a drawn picture: 16 shows a single needle's pixels.
constexpr double kScale = 16.0;

// A drawn picture: at most this many pixels a side (the drawing library's
// own limit is 32767) and this many pixels in all (256 MiB of 32-bit
// colour), so that every picture is drawn in seconds.
constexpr int32_t kPictureSide = 16384;
constexpr int64_t kPicturePixels = int64_t{1} << 26;

// A window's background picture file: a panel-sized PNG is a few MiB.
constexpr size_t kPictureFileBytes = size_t{64} << 20;

// -- scripts ---------------------------------------------------------------------

// Update cycles in one `update` or `simulate` command: a million cycles is
// over 15 hours of flight at 18 cycles a second, longer than any test needs.
constexpr int64_t kCyclesPerCommand = 1000000;

// A pointer position in gauge pixels given by a script (clicks and drags):
// the same room as record coordinates, so that the host's sums stay inside 32 bits.
constexpr int32_t kPointer = kCoordinate;

// -- the live panel ---------------------------------------------------------------

// The speeds the live panel flies at, as factors of real time: a quarter
// for a close look, four times for a long cruise.
constexpr std::array<double, 5> kSpeedSteps = {0.25, 0.5, 1, 2, 4};
// "0.25, 0.5, 1, 2, 4", for messages.
std::string speed_steps_text();

// Variables one page watches: the watch list's table, which a person reads.
constexpr size_t kMostWatched = 64;

}  // namespace panel::limits
