// Where the main panel's glareshield lies: under the windscreen, over the
// panel's top edge (window pixels). The second view's glareshield lies at
// the same height above its own panel.
#pragma once

namespace demo {

inline constexpr double kGlareshieldTop = 96;
inline constexpr double kGlareshieldLip = 172;

}  // namespace demo
