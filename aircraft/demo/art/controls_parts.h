// The painted parts that the cockpit controls' see-through wells lie over,
// each placed from the gauge's placement and drawn from the module's own
// geometry (modules/<module>/layout.h), so that the well and the painting
// meet: the gear lever's slot, the flap lever's slot and flap scale, the
// cowl flap lever's slot, the whiskey compass's housing, the fuel
// selector's dial, the trim wheels' wells and the rudder trim scale, the
// control column's bushing.
#pragma once

#include "aircraft/demo/art/painting.h"
#include "aircraft/demo/art/panel.h"

namespace demo {

// "Controls!GearPos": the slot the lever moves in, UP and DOWN beside it.
void gear_lever_slot(Painting& p, const Placed& gear);
// "Controls!Flaps": the lever's slot with its four detents, and the scale
// the flap marker slides down, marked UP, 10, 20 and 30.
void flap_lever_slot(Painting& p, const Placed& flaps);
// "Compasspanel!CowlFlap": the lever's slot, OPEN at the top and CLOSED at
// the bottom.
void cowl_flap_slot(Painting& p, const Placed& cowl);
// "Controls!Wiskey": the compass housing round the card's window, on its
// bracket standing on the glareshield at `glareshield_top`.
void compass_on_bracket(Painting& p, const Placed& compass, double glareshield_top);
// The post alone, under a compass that brings its own housing.
void compass_post(Painting& p, const Placed& compass, double glareshield_top);
// The control column's rubber boot where it leaves the panel, centred on
// the yoke spot.
void column_bushing(Painting& p, const Placed& spot);
// "Controls!FuelSelector": the selector's dial, LEFT, RIGHT and OFF where
// the handle points for each.
void fuel_selector_dial(Painting& p, const Placed& selector);
// "Controls!TrimVmove" and "Controls!TrimHmove": the opening the wheel
// turns in, with the trim's direction at each end.
void elevator_wheel_well(Painting& p, const Placed& wheel);
void rudder_wheel_well(Painting& p, const Placed& wheel);
// "Controls!ElevadorTrim": NOSE UP and NOSE DN at the ends of its slot and
// the take-off mark beside it.
void elevator_trim_legends(Painting& p, const Placed& indicator);
// "Controls!RudderTrim": the scale its pointer slides along, L and R.
void rudder_trim_scale(Painting& p, const Placed& indicator);

}  // namespace demo
