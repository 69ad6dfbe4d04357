// How the cockpit is lit, as the host draws the panel: by day every image
// shows as drawn; at night every image that does not keep its own light is
// multiplied by the night light, colour by colour. Painted panel pictures are
// dimmed by the same light, so that panel and gauges agree at night.
#pragma once

namespace sim {

// The night light, a dim warm light: the factor for each colour.
constexpr double kNightRed = 0.30;
constexpr double kNightGreen = 0.22;
constexpr double kNightBlue = 0.20;

}  // namespace sim
