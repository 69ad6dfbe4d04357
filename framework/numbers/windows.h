// The aircraft's panel windows, by the identifiers the panel configuration
// gives them and the window services take.
#pragma once

#include <cstdint>

namespace sim {

// The main panel, open at start.
constexpr uint32_t kWindowMainPanel = 0;
// The second view of the panel, which the main panel's view spot swaps in.
constexpr uint32_t kWindowSecondView = 21;
// The lower panel.
constexpr uint32_t kWindowLowerPanel = 24;
// The pilot's and the copilot's control yokes, which hide what lies behind them.
constexpr uint32_t kWindowYoke = 26;
constexpr uint32_t kWindowYoke2 = 27;
// The side panel.
constexpr uint32_t kWindowSidePanel = 28;
// The GPS.
constexpr uint32_t kWindowGps = 225;

}  // namespace sim
