// The bitmaps the pedestal module carries: id, size, depth and what each
// shows. The panel picture already shows the pedestal's levers: apart from
// the two trim wheels, every picture is all black, see-through where the
// host draws it, so only the click and drag areas over the painted levers
// remain.
#pragma once

#include "framework/resources.h"
#include "modules/shared/trim_wheel/trim_wheel_bitmaps.h"

namespace pedestal {

enum Bitmap : uint32_t {
    // Elevator trim wheel, seen edge on, and its well
    kBmpElevatorWheelWell = 256,
    kBmpElevatorWheel0 = 257,
    kBmpElevatorWheel1 = 258,
    kBmpElevatorWheel2 = 259,
    kBmpElevatorWheel3 = 260,
    kBmpElevatorWheel4 = 261,
    // Areas over the painted flap lever, cowl flap lever and gear lever (the
    // gear lever's stored with 24 bits a pixel, as every gear lever picture)
    kBmpFlapArea = 272,
    kBmpCowlFlapArea = 288,
    kBmpGearArea = 304,
    // Rudder trim wheel, seen edge on, and its well
    kBmpRudderWheelWell = 320,
    kBmpRudderWheel0 = 321,
    kBmpRudderWheel1 = 322,
    kBmpRudderWheel2 = 323,
    kBmpRudderWheel3 = 324,
    kBmpRudderWheel4 = 325,
    // Area over each painted engine lever
    kBmpLeverArea = 336,
};

inline constexpr BitmapResource kBitmaps[] = {
    trim_wheel::elevator_well(kBmpElevatorWheelWell),
    trim_wheel::elevator_picture(kBmpElevatorWheel0, 0),
    trim_wheel::elevator_picture(kBmpElevatorWheel1, 1),
    trim_wheel::elevator_picture(kBmpElevatorWheel2, 2),
    trim_wheel::elevator_picture(kBmpElevatorWheel3, 3),
    trim_wheel::elevator_picture(kBmpElevatorWheel4, 4),

    {kBmpFlapArea, 100, 236, 8, "flap lever area (all black)"},
    {kBmpCowlFlapArea, 82, 319, 8, "cowl flap lever area (all black)"},
    {kBmpGearArea, 80, 280, 24, "gear lever area (all black)"},

    trim_wheel::rudder_well(kBmpRudderWheelWell),
    trim_wheel::rudder_picture(kBmpRudderWheel0, 0),
    trim_wheel::rudder_picture(kBmpRudderWheel1, 1),
    trim_wheel::rudder_picture(kBmpRudderWheel2, 2),
    trim_wheel::rudder_picture(kBmpRudderWheel3, 3),
    trim_wheel::rudder_picture(kBmpRudderWheel4, 4),

    {kBmpLeverArea, 256, 256, 8, "engine lever drag area (all black)"},
};

static_assert(trim_wheel::pictures_follow(kBmpElevatorWheelWell, kBmpElevatorWheel0, kBmpElevatorWheel4) &&
              trim_wheel::pictures_follow(kBmpRudderWheelWell, kBmpRudderWheel0, kBmpRudderWheel4));

}  // namespace pedestal
