// The pedestal's trim wheels "TrimVmove" and "TrimHmove" (trim_wheel_records.h)
// under the pedestal's own bitmaps, the elevator wheel with larger areas. The
// wheels' state is this module's own: they count their own updates, apart
// from any other module's wheels.
#include "modules/pedestal/bitmaps.h"
#include "modules/pedestal/gauges.h"
#include "modules/pedestal/layout.h"
#include "modules/shared/trim_wheel/trim_wheel_records.h"

namespace pedestal {
namespace {

using namespace layout;

constexpr trim_wheel::Unit kElevatorWheel =
    trim_wheel::elevator_wheel(kBmpElevatorWheelWell, kElevatorWheelUpper, kElevatorWheelLower);
constexpr trim_wheel::Unit kRudderWheel =
    trim_wheel::rudder_wheel(kBmpRudderWheelWell, trim_wheel::kRudderWheelLeft, trim_wheel::kRudderWheelRight);

constinit trim_wheel::Records elevator_wheel = trim_wheel::records(elevator_wheel, &elevator_wheel_gauge, kElevatorWheel);
constinit trim_wheel::Records rudder_wheel = trim_wheel::records(rudder_wheel, &rudder_wheel_gauge, kRudderWheel);

}  // namespace

GAUGEHDR elevator_wheel_gauge = trim_wheel::elevator_gauge_header(elevator_wheel);
GAUGEHDR rudder_wheel_gauge = trim_wheel::rudder_gauge_header(rudder_wheel);

}  // namespace pedestal
