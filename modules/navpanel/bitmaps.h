// The bitmaps the navigation-indicator module carries: id, size, depth and
// what each shows.
//
// "Vor2" shows the same pictures as "Vor1" under its own ids (without the
// glideslope parts). Each compass card is a sprite shipped with a face-sized
// companion under the next id, which marks the ring the card shows in.
#pragma once

#include "framework/resources.h"

namespace navpanel {

enum Bitmap : uint32_t {
    // "Vor1": course and glideslope indicator
    kBmpVor1Face = 256,
    kBmpVor1Needle = 257,
    kBmpVor1To = 259,
    kBmpVor1From = 260,
    kBmpVor1Nav = 261,
    kBmpVor1GsHidden = 263,
    kBmpVor1GsFlag = 264,
    kBmpVor1Card = 265,
    kBmpVor1CardCompanion = 266,
    // "Clock": the digital clock
    kBmpClockFace = 320,
    // "Vor2": course indicator
    kBmpVor2Face = 352,
    kBmpVor2Needle = 354,
    kBmpVor2To = 356,
    kBmpVor2From = 357,
    kBmpVor2Nav = 358,
    kBmpVor2Card = 360,
    kBmpVor2CardCompanion = 361,
};

inline constexpr BitmapResource kBitmaps[] = {
    {kBmpVor1Face, 302, 302, 8, "VOR 1 face with glideslope scale"},
    {kBmpVor1Needle, 140, 7, 8, "deviation needle bar"},
    {kBmpVor1To, 31, 28, 8, "TO pointer"},
    {kBmpVor1From, 31, 28, 8, "FROM pointer"},
    {kBmpVor1Nav, 31, 28, 8, "NAV flag"},
    {kBmpVor1GsHidden, 30, 22, 8, "glideslope flag out of view"},
    {kBmpVor1GsFlag, 30, 22, 8, "GS flag"},
    {kBmpVor1Card, 256, 256, 8, "VOR 1 course card"},
    {kBmpVor1CardCompanion, 302, 302, 8, "VOR 1 card ring and lubber marks"},

    {kBmpClockFace, 302, 302, 8, "digital clock face"},

    {kBmpVor2Face, 302, 302, 8, "VOR 2 face"},
    {kBmpVor2Needle, 140, 7, 8, "deviation needle bar"},
    {kBmpVor2To, 31, 28, 8, "TO pointer"},
    {kBmpVor2From, 31, 28, 8, "FROM pointer"},
    {kBmpVor2Nav, 31, 28, 8, "NAV flag"},
    {kBmpVor2Card, 256, 256, 8, "VOR 2 course card"},
    {kBmpVor2CardCompanion, 302, 302, 8, "VOR 2 card ring and lubber marks"},
};

}  // namespace navpanel
