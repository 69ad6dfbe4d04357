/*
 * Picks the function that paints a window's background from the window's identifier.
 */
#include "aircraft/demo/art/painters.h"

#include "framework/numbers/windows.h"

namespace demo {

Painter painter_for(uint32_t ident) {
    switch (ident) {
        case sim::kWindowMainPanel: return paint_main_panel;
        case sim::kWindowSecondView: return paint_second_view;
        case sim::kWindowLowerPanel: return paint_lower_panel;
        case sim::kWindowYoke: return paint_pilot_yoke;
        case sim::kWindowYoke2: return paint_second_yoke;
        case sim::kWindowSidePanel: return paint_side_panel;
        case sim::kWindowPedestal: return paint_pedestal;
        case sim::kWindowRadioStack: return paint_radio_stack;
        case sim::kWindowGps: return paint_gps;
        // Any other window gets an empty Painter, which main rejects only when that window has a
        // background picture.
        default: return nullptr;
    }
}

}  // namespace demo
