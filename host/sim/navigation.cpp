// PLACEHOLDER until the navigation receivers land: sets nothing.
#include "host/sim/navigation.h"

namespace panel::sim {

void update_radios(const NavPosition&, Variables&) {}

double magnetic_variation_deg() { return 0.0; }

NavPosition demo_runway_start() { return {40.0, -3.0, 2000.0, 90.0, 90.0, 0.0}; }

}  // namespace panel::sim
