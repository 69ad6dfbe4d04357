// The aircraft's panel windows, by the identifiers the panel configuration
// gives them and the window services take.
#pragma once

#include <cstdint>

namespace sim {

// The main panel, open at start.
constexpr uint32_t kWindowMainPanel = 0;
// The second view of the panel, which the main panel's view spot swaps in:
// the top of the panel seen low on the screen, for landing.
constexpr uint32_t kWindowSecondView = 21;
// The lower panel under the main panel: the trim wheels and their indicators.
constexpr uint32_t kWindowLowerPanel = 24;
// The control yoke in front of the main panel (26) and in front of the
// second view (27), each hiding what lies behind it.
constexpr uint32_t kWindowYoke = 26;
constexpr uint32_t kWindowYoke2 = 27;
// The side panel by the pilot's left knee, with the fuel selector.
constexpr uint32_t kWindowSidePanel = 28;
// The GPS, with its moving map.
constexpr uint32_t kWindowGps = 225;

// Windows of the demo aircraft's panel that no module opens or closes: the
// host and its user show them (aircraft/demo/panel.cfg).
// The control pedestal between the seats: throttle quadrant, trim wheels,
// flap, gear and cowl flap levers.
constexpr uint32_t kWindowPedestal = 30;
// The radio stack at full size, for reading and setting the radios.
constexpr uint32_t kWindowRadioStack = 31;

}  // namespace sim
