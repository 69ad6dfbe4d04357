// The trim wheel gauges "TrimVmove" and "TrimHmove", as every module that
// carries them declares them: one builder and a row per wheel. The callbacks
// and the wheels' state live in trim_wheel_state.cpp, which each such module
// compiles into itself: each module's wheels count their own updates.
//
// A wheel is two images: the all-black well and, over it, the wheel's five
// pictures as an icon whose callback picks the picture from the trim's
// movement (trim_wheel_state.cpp). Its two areas step the trim.
#pragma once

#include "framework/linkage.h"
#include "framework/numbers/controls.h"
#include "framework/records.h"
#include "modules/shared/trim_wheel/trim_wheel.h"

namespace trim_wheel {

// -- trim_wheel_state.cpp ------------------------------------------------------

// The picture each wheel shows, from its trim's movement since its last update.
double GAUGE_CALL elevator_wheel_picture(ELEMENT_ICON* element);
double GAUGE_CALL rudder_wheel_picture(ELEMENT_ICON* element);
// One step of trim per call: the elevator wheel's upper and lower parts,
// the rudder wheel's left and right parts.
int32_t GAUGE_CALL elevator_wheel_upper(int32_t x, int32_t y, uint32_t flags);
int32_t GAUGE_CALL elevator_wheel_lower(int32_t x, int32_t y, uint32_t flags);
int32_t GAUGE_CALL rudder_wheel_left(int32_t x, int32_t y, uint32_t flags);
int32_t GAUGE_CALL rudder_wheel_right(int32_t x, int32_t y, uint32_t flags);

// -- records -----------------------------------------------------------------------

// What tells one wheel gauge from another.
struct Unit {
    // The well; the wheel's pictures follow it, the first at well + 1.
    int32_t well_bitmap;
    IconCallback picture;
    // The first area (cursor "up") and the second (cursor "down").
    MOUSE_BOX first_area;
    MouseHandler first;
    MOUSE_BOX second_area;
    MouseHandler second;
};

// The elevator wheel: its upper part sends nose up, its lower part nose down.
constexpr Unit elevator_wheel(int32_t well_bitmap, MOUSE_BOX upper, MOUSE_BOX lower) {
    return {well_bitmap, elevator_wheel_picture, upper, elevator_wheel_upper, lower, elevator_wheel_lower};
}

// The rudder wheel: its left part trims left, its right part right, so the
// wheel rolls the way it is clicked.
constexpr Unit rudder_wheel(int32_t well_bitmap, MOUSE_BOX left, MOUSE_BOX right) {
    return {well_bitmap, rudder_wheel_picture, left, rudder_wheel_left, right, rudder_wheel_right};
}

// Every record of one wheel gauge, in draw order: the well, the wheel on it.
struct Records {
    ELEMENT_ICON wheel;
    ELEMENT_HEADER* well_children[2];
    ELEMENT_STATIC_IMAGE well;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[5];
};

// One wheel's records, built in place: `r` is the object being initialised.
constexpr Records records(Records& r, GAUGEHDR* gauge, const Unit& u) {
    return Records{
        .wheel = icon(gauge, u.well_bitmap + 1, kPictures, {0, 0}, 0x1, nullptr, 0, u.picture),
        .well_children = {&r.wheel.header, nullptr},
        .well = static_image(gauge, u.well_bitmap, {0, 0}, 0x1, r.well_children),
        .elements = {&r.well.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, sim::kHelpTrimWheel),
                mouse_handler(u.first_area, kCursorUp, kStep, u.first),
                mouse_handler(u.second_area, kCursorDown, kStep, u.second),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

// Default widths on the panel.
inline constexpr uint32_t kElevatorWheelWidthMm = 20;
inline constexpr uint32_t kRudderWheelWidthMm = 200;

// The gauges' headers, under the names panel configurations know them by.
constexpr GAUGEHDR elevator_gauge_header(Records& r) {
    return gauge_header("TrimVmove", r.elements, kElevatorWheelWidthMm, r.mouse);
}
constexpr GAUGEHDR rudder_gauge_header(Records& r) {
    return gauge_header("TrimHmove", r.elements, kRudderWheelWidthMm, r.mouse);
}

}  // namespace trim_wheel
