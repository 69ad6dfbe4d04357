// The view-swapping spots "ToggleOpen" and "ToggleClose": invisible click
// spots where the pilot switches between the two views of the panel. Each
// click closes two panel windows and then opens a third, and returns what
// the open returned.
#include "framework/services.h"
#include "modules/mainpanel/instruments.h"

namespace mainpanel {
namespace {

// Always all three calls, in this order: both closes, then the open. The
// two are not inverses: leaving the main view closes the first yoke window,
// leaving the second view the other one; the panel toggles reopen them.
int32_t GAUGE_CALL open_second_view(int32_t, int32_t, uint32_t) {
    close_panel_window(kWindowMainPanel);
    close_panel_window(kWindowYoke);
    return open_panel_window(kWindowSecondView);
}

int32_t GAUGE_CALL back_to_main_view(int32_t, int32_t, uint32_t) {
    close_panel_window(kWindowYoke2);
    close_panel_window(kWindowSecondView);
    return open_panel_window(kWindowMainPanel);
}

using namespace layout::toggles;

// ===========================================================================
// "ToggleOpen"

constinit ELEMENT_STATIC_IMAGE open_spot = static_image(&toggle_open_gauge, kBmpToggleOpen, {0, 0}, 0x1);
ELEMENT_HEADER* open_elements[] = {&open_spot.header, nullptr};

MOUSERECT open_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_handler(kClickArea, kCursorHand, kClick, open_second_view),
    mouse_end_parent(),
    mouse_end(),
};

// ===========================================================================
// "ToggleClose"

constinit ELEMENT_STATIC_IMAGE close_spot = static_image(&toggle_close_gauge, kBmpToggleClose, {0, 0}, 0x1);
ELEMENT_HEADER* close_elements[] = {&close_spot.header, nullptr};

MOUSERECT close_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_handler(kClickArea, kCursorHand, kClick, back_to_main_view),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR toggle_open_gauge = gauge_header("ToggleOpen", open_elements, 30, open_mouse);
GAUGEHDR toggle_close_gauge = gauge_header("ToggleClose", close_elements, 30, close_mouse);

}  // namespace mainpanel
