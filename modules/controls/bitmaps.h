// The bitmaps the controls module carries: id, size, depth and what each
// shows. "all black" pictures are see-through where the host draws them
// with its transparency flag: the panel picture behind shows the part
// (lever slots, scales, dials, the compass housing) and the gauge only
// takes clicks there.
#pragma once

#include "framework/resources.h"
#include "modules/shared/trim_wheel/trim_wheel_bitmaps.h"
#include "modules/shared/whiskey_compass/whiskey_compass_bitmaps.h"

namespace controls {

// Ids are grouped by family, with gaps between the groups. Each gauge's position pictures take
// consecutive ids, in the order its positions are listed.
enum Bitmap : uint32_t {
    // Elevator trim wheel, seen edge on, and its well
    kBmpElevatorWheelWell = 256,
    // Five wheel pictures, 0 to 4, whose ids follow the well's by one each.
    kBmpElevatorWheel0 = 257,
    kBmpElevatorWheel1 = 258,
    kBmpElevatorWheel2 = 259,
    kBmpElevatorWheel3 = 260,
    kBmpElevatorWheel4 = 261,
    // Trim position indicators
    kBmpElevatorTrimScale = 264,
    // The 13x5 pointer is checked against kElevatorPointerSize in the trim artwork, and its travel
    // against the 15x94 slot.
    kBmpElevatorTrimPointer = 265,
    // The strip is all black, so the painted scale on the panel shows through. The trim artwork
    // draws nothing for it.
    kBmpRudderTrimScale = 272,
    kBmpRudderTrimPointer = 273,
    // Fuel selector
    kBmpFuelSelectorWell = 288,
    // Each handle picture has the well's 200x154 size, so a picture covers the well exactly. The
    // selector artwork asserts all four at kFuelSelectorSize.
    kBmpFuelHandleDown = 290,
    kBmpFuelHandleLeft = 291,
    kBmpFuelHandleRight = 292,
    // Window toggle spots
    kBmpToggleSpot = 310,
    // This spot and the GPS button are both 19x19 and are checked against kSmallToggleSize. The
    // spot above is 20x20 and is checked against kToggleSpotSize.
    kBmpToggleDownSpot = 320,
    kBmpGpsButton = 321,
    // Whiskey compass
    kBmpCompassBody = 336,
    // The card's and window's entries come from whiskey_compass helpers, which give their sizes.
    // The check at the end ties the window's id to the card's.
    kBmpCompassCard = 337,
    kBmpCompassWindow = 338,
    // Magneto/start key
    kBmpKeyLock = 352,
    // One 47x58 key picture for each magneto position, in the order OFF, R, L, BOTH, START. This
    // is the order of the lock face's names.
    kBmpKeyOff = 354,
    kBmpKeyRight = 355,
    kBmpKeyLeft = 356,
    kBmpKeyBoth = 357,
    kBmpKeyStart = 358,
    // Flap lever
    kBmpFlapWell = 368,
    kBmpFlapMarker = 369,
    kBmpFlapHandleUp = 370,
    kBmpFlapHandle10 = 371,
    kBmpFlapHandle20 = 372,
    kBmpFlapHandleFull = 373,
    // Gear lever (24-bit)
    kBmpGearWell = 384,
    // The gear well and levers are declared at 24 bits. Every other entry written out in this list
    // is 8.
    kBmpGearLeverUp = 386,
    kBmpGearLeverDown = 387,
    // Gear lights
    kBmpGearRedUnlit = 389,
    kBmpGearRedLit = 390,
    kBmpGearGreenUnlit = 392,
    kBmpGearGreenLit = 393,
    // Rudder trim wheel, seen edge on, and its well
    kBmpRudderWheelWell = 512,
    // The rudder wheel is numbered like the elevator wheel, a well followed by five pictures.
    kBmpRudderWheel0 = 513,
    kBmpRudderWheel1 = 514,
    kBmpRudderWheel2 = 515,
    kBmpRudderWheel3 = 516,
    kBmpRudderWheel4 = 517,
};

// declared_as searches this list at compile time and returns false for an id it lacks. So every id
// whose size a drawing file asserts must have an entry here, at the width and height its layout
// uses.
inline constexpr BitmapResource kBitmaps[] = {
    trim_wheel::elevator_well(kBmpElevatorWheelWell),
    trim_wheel::elevator_picture(kBmpElevatorWheel0, 0),
    trim_wheel::elevator_picture(kBmpElevatorWheel1, 1),
    trim_wheel::elevator_picture(kBmpElevatorWheel2, 2),
    trim_wheel::elevator_picture(kBmpElevatorWheel3, 3),
    trim_wheel::elevator_picture(kBmpElevatorWheel4, 4),

    {kBmpElevatorTrimScale, 15, 94, 8, "elevator trim scale slot"},
    {kBmpElevatorTrimPointer, 13, 5, 8, "elevator trim pointer"},
    {kBmpRudderTrimScale, 77, 8, 8, "rudder trim scale strip (all black)"},
    {kBmpRudderTrimPointer, 5, 6, 8, "rudder trim pointer"},

    {kBmpFuelSelectorWell, 200, 154, 8, "fuel selector well (all black)"},
    {kBmpFuelHandleDown, 200, 154, 8, "fuel selector handle down (OFF)"},
    {kBmpFuelHandleLeft, 200, 154, 8, "fuel selector handle left"},
    {kBmpFuelHandleRight, 200, 154, 8, "fuel selector handle right"},

    {kBmpToggleSpot, 20, 20, 8, "window toggle spot (all black)"},
    {kBmpToggleDownSpot, 19, 19, 8, "lower window toggle spot (all black)"},
    {kBmpGpsButton, 19, 19, 8, "GPS window button"},

    {kBmpCompassBody, 118, 124, 8, "whiskey compass body (all black)"},
    whiskey_compass::card_bitmap(kBmpCompassCard),
    whiskey_compass::window_bitmap(kBmpCompassWindow),

    {kBmpKeyLock, 81, 95, 8, "magneto/start lock face"},
    {kBmpKeyOff, 47, 58, 8, "key at OFF"},
    {kBmpKeyRight, 47, 58, 8, "key at R"},
    {kBmpKeyLeft, 47, 58, 8, "key at L"},
    {kBmpKeyBoth, 47, 58, 8, "key at BOTH"},
    {kBmpKeyStart, 47, 58, 8, "key at START"},

    {kBmpFlapWell, 100, 236, 8, "flap lever well (all black)"},
    {kBmpFlapMarker, 10, 10, 8, "flap position marker"},
    {kBmpFlapHandleUp, 100, 236, 8, "flap handle at UP"},
    {kBmpFlapHandle10, 100, 236, 8, "flap handle at 10"},
    {kBmpFlapHandle20, 100, 236, 8, "flap handle at 20"},
    {kBmpFlapHandleFull, 100, 236, 8, "flap handle at FULL"},

    {kBmpGearWell, 80, 280, 24, "gear lever well (all black)"},
    {kBmpGearLeverUp, 80, 280, 24, "gear lever up"},
    {kBmpGearLeverDown, 80, 280, 24, "gear lever down"},

    {kBmpGearRedUnlit, 136, 136, 8, "gear in transit light, unlit"},
    {kBmpGearRedLit, 136, 136, 8, "gear in transit light, lit"},
    {kBmpGearGreenUnlit, 136, 136, 8, "gear down light, unlit"},
    {kBmpGearGreenLit, 136, 136, 8, "gear down light, lit"},

    trim_wheel::rudder_well(kBmpRudderWheelWell),
    trim_wheel::rudder_picture(kBmpRudderWheel0, 0),
    trim_wheel::rudder_picture(kBmpRudderWheel1, 1),
    trim_wheel::rudder_picture(kBmpRudderWheel2, 2),
    trim_wheel::rudder_picture(kBmpRudderWheel3, 3),
    trim_wheel::rudder_picture(kBmpRudderWheel4, 4),
};

// Any renumbering of either wheel's well or pictures must keep pictures_follow true for its well,
// first and last picture.
static_assert(trim_wheel::pictures_follow(kBmpElevatorWheelWell, kBmpElevatorWheel0, kBmpElevatorWheel4) &&
              trim_wheel::pictures_follow(kBmpRudderWheelWell, kBmpRudderWheel0, kBmpRudderWheel4));
static_assert(whiskey_compass::window_follows(kBmpCompassCard, kBmpCompassWindow));

}  // namespace controls
