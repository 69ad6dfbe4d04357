// Where everything sits on the digital clock's 302x302 face, in face pixels:
// read by the records of "Clock" (text boxes and the areas over them) and by
// its artwork (the display field behind both windows, the buttons).
#pragma once

#include "framework/gauge.h"

namespace navpanel::clock_layout {

// A plain rectangle on the face, for the artwork.
struct Box {
    double x;
    double y;
    double w;
    double h;
};

inline constexpr PIXSIZE kFace{302, 302};

// The upper window (two decimals) and the time window: text boxes, and the
// areas over them that step the setting (left half down, right half up).
inline constexpr PIXPOINT kUpperText{75, 74};
inline constexpr PIXSIZE kUpperTextSize{160, 60};
inline constexpr PIXPOINT kTimeText{20, 132};
inline constexpr PIXSIZE kTimeTextSize{250, 68};

inline constexpr MOUSE_BOX kUpperArea{75, 74, 160, 50};
inline constexpr MOUSE_BOX kUpperDown{0, 0, 80, 50};
inline constexpr MOUSE_BOX kUpperUp{80, 0, 80, 50};
inline constexpr MOUSE_BOX kTimeArea{20, 132, 230, 73};
inline constexpr MOUSE_BOX kHoursDown{0, 0, 30, 73};
inline constexpr MOUSE_BOX kHoursUp{30, 0, 30, 73};
inline constexpr MOUSE_BOX kMinutesDown{85, 0, 30, 73};
inline constexpr MOUSE_BOX kMinutesUp{115, 0, 30, 73};
inline constexpr MOUSE_BOX kSeconds{175, 0, 60, 73};

// The grey display field behind both windows, and the two buttons below it
// (they have no mouse areas).
inline constexpr Box kDisplay{14, 66, 274, 144};
inline constexpr double kButtonY = 246;
inline constexpr double kSelectX = 104;
inline constexpr double kControlX = 198;
inline constexpr double kButtonRadius = 15;

}  // namespace navpanel::clock_layout
