// The pedestal's trim wheels "TrimVmove" and "TrimHmove": the controls
// module's wheels (trim_wheel_records.h) under the pedestal's own bitmaps,
// the elevator wheel with larger areas. The wheels' state is this module's
// own copy: they count their own updates, apart from the controls module's.
#include "modules/controls/trim_wheel_records.h"
#include "modules/pedestal/bitmaps.h"
#include "modules/pedestal/gauges.h"
#include "modules/pedestal/layout.h"

namespace pedestal {
namespace {

using namespace layout;

constexpr trim_wheel::Unit kElevatorWheel =
    trim_wheel::elevator_wheel(kBmpElevatorWheelWell, kElevatorWheelUpper, kElevatorWheelLower);
constexpr trim_wheel::Unit kRudderWheel =
    trim_wheel::rudder_wheel(kBmpRudderWheelWell, kRudderWheelLeft, kRudderWheelRight);
static_assert(kBmpElevatorWheel0 == kBmpElevatorWheelWell + 1 && kBmpRudderWheel0 == kBmpRudderWheelWell + 1);

constinit trim_wheel::Records elevator_wheel = trim_wheel::records(elevator_wheel, &elevator_wheel_gauge, kElevatorWheel);
constinit trim_wheel::Records rudder_wheel = trim_wheel::records(rudder_wheel, &rudder_wheel_gauge, kRudderWheel);

}  // namespace

GAUGEHDR elevator_wheel_gauge = gauge_header("TrimVmove", elevator_wheel.elements,
                                             trim_wheel::kElevatorWheelWidthMm, elevator_wheel.mouse);
GAUGEHDR rudder_wheel_gauge = gauge_header("TrimHmove", rudder_wheel.elements, trim_wheel::kRudderWheelWidthMm,
                                           rudder_wheel.mouse);

}  // namespace pedestal
