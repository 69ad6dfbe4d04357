// The panel window toggles: six spots that show or hide another panel
// window, each calling the host's toggle service with its window and
// returning what the service returns. Five draw nothing (the panel picture
// under them shows through); "ToggleGPS" is a small button.
//
// "ToggleDown" and "ToggleDownClose" toggle the same lower panel window and
// differ only in their picture; the panel configuration places each.
#include <cstdint>

#include "framework/numbers/windows.h"
#include "framework/records.h"
#include "framework/services.h"
#include "modules/controls/bitmaps.h"
#include "modules/controls/gauges.h"
#include "modules/controls/layout.h"

namespace controls {
namespace {

using namespace layout;

// Each spot's window.
constexpr uint32_t toggle_yoke_window = sim::kWindowYoke;
constexpr uint32_t toggle_yoke2_window = sim::kWindowYoke2;
constexpr uint32_t toggle_f_window = sim::kWindowSidePanel;
constexpr uint32_t toggle_gps_window = sim::kWindowGps;
constexpr uint32_t toggle_down_window = sim::kWindowLowerPanel;
constexpr uint32_t toggle_down_close_window = sim::kWindowLowerPanel;

// ---------------------------------------------------------------------------
// Handlers: the pointer and the flags do not matter.

int32_t GAUGE_CALL toggle_yoke(int32_t, int32_t, uint32_t) { return toggle_panel_window(toggle_yoke_window); }
int32_t GAUGE_CALL toggle_yoke2(int32_t, int32_t, uint32_t) { return toggle_panel_window(toggle_yoke2_window); }
int32_t GAUGE_CALL toggle_f(int32_t, int32_t, uint32_t) { return toggle_panel_window(toggle_f_window); }
int32_t GAUGE_CALL toggle_gps(int32_t, int32_t, uint32_t) { return toggle_panel_window(toggle_gps_window); }
int32_t GAUGE_CALL toggle_down(int32_t, int32_t, uint32_t) { return toggle_panel_window(toggle_down_window); }
int32_t GAUGE_CALL toggle_down_close(int32_t, int32_t, uint32_t) {
    return toggle_panel_window(toggle_down_close_window);
}

// ---------------------------------------------------------------------------
// Records: one spot each, its click box, and the handler.

struct ToggleUnit {
    int32_t bitmap;
    MOUSE_BOX area;
    MouseHandler handler;
};

struct ToggleRecords {
    ELEMENT_STATIC_IMAGE spot;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[4];
};

constexpr ToggleRecords toggle_records(ToggleRecords& r, GAUGEHDR* gauge, const ToggleUnit& u) {
    return ToggleRecords{
        .spot = static_image(gauge, u.bitmap, {0, 0}, 0x1),
        .elements = {&r.spot.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, 0),
                mouse_handler(u.area, kCursorHand, kClick, u.handler),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

constinit ToggleRecords yoke = toggle_records(yoke, &toggle_yoke_gauge, {kBmpToggleSpot, kToggleSpotArea, toggle_yoke});
constinit ToggleRecords yoke2 =
    toggle_records(yoke2, &toggle_yoke2_gauge, {kBmpToggleSpot, kToggleSpotArea, toggle_yoke2});
constinit ToggleRecords side = toggle_records(side, &toggle_f_gauge, {kBmpToggleSpot, kToggleSpotArea, toggle_f});
constinit ToggleRecords gps = toggle_records(gps, &toggle_gps_gauge, {kBmpGpsButton, kSmallToggleArea, toggle_gps});
constinit ToggleRecords down =
    toggle_records(down, &toggle_down_gauge, {kBmpToggleDownSpot, kSmallToggleArea, toggle_down});
constinit ToggleRecords down_close =
    toggle_records(down_close, &toggle_down_close_gauge, {kBmpToggleSpot, kSmallToggleArea, toggle_down_close});

}  // namespace

GAUGEHDR toggle_yoke_gauge = gauge_header("ToggleYoke", yoke.elements, 100, yoke.mouse);
GAUGEHDR toggle_yoke2_gauge = gauge_header("ToggleYoke2", yoke2.elements, 100, yoke2.mouse);
GAUGEHDR toggle_f_gauge = gauge_header("ToggleF", side.elements, 100, side.mouse);
GAUGEHDR toggle_gps_gauge = gauge_header("ToggleGPS", gps.elements, 30, gps.mouse);
GAUGEHDR toggle_down_gauge = gauge_header("ToggleDown", down.elements, 30, down.mouse);
GAUGEHDR toggle_down_close_gauge = gauge_header("ToggleDownClose", down_close.elements, 30, down_close.mouse);

}  // namespace controls
