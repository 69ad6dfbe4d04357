// The trim wheels' state and callbacks. Every module that carries the wheels
// compiles this file, so each keeps its own wheels: they share the source,
// never the state.
//
// A wheel shows one of five pictures and rolls one picture on for every
// update in which its trim moved, whatever moved it and however far: on
// (0, 1, 2, 3, 4, 0, ...) while the trim falls, back while it rises. Its
// first update only takes the trim's reading and shows picture 0, so a
// wheel never rolls at load. The state is module-wide: two copies of the
// same wheel on screen show the same picture, the first to update after a
// change stepping it for both.
#include "framework/services.h"
#include "modules/shared/trim_wheel/trim_wheel_records.h"

namespace trim_wheel {
namespace {

// The elevator wheel.
MODULE_VAR elevator_trim = module_var(sim::kVarElevatorTrim);
double elevator_wheel_value = 0;
int8_t elevator_wheel_frame = 0;
uint8_t elevator_wheel_started = 0;
constexpr int8_t elevator_wheel_states = kPictures;

// The rudder wheel.
MODULE_VAR rudder_trim = module_var(sim::kVarRudderTrim);
double rudder_wheel_value = 0;
int8_t rudder_wheel_frame = 0;
uint8_t rudder_wheel_started = 0;
constexpr int8_t rudder_wheel_states = kPictures;

// One wheel's update: its trim now against the value at its last update.
double track(MODULE_VAR& trim, double& last, int8_t& frame, uint8_t& started, int8_t states) {
    lookup_var(&trim);
    const double v = trim.value.number;
    if (started == 0) {
        last = v;
        started = 1;
        return 0;
    }
    if (v < last) {
        frame = static_cast<int8_t>(frame + 1);
        if (frame == states) frame = 0;
    } else if (v > last) {
        frame = static_cast<int8_t>(frame - 1);
        if (frame == -1) frame = static_cast<int8_t>(states - 1);
    }
    last = v;
    return frame;
}

}  // namespace

double GAUGE_CALL elevator_wheel_picture(ELEMENT_ICON*) {
    return track(elevator_trim, elevator_wheel_value, elevator_wheel_frame, elevator_wheel_started,
                 elevator_wheel_states);
}

double GAUGE_CALL rudder_wheel_picture(ELEMENT_ICON*) {
    return track(rudder_trim, rudder_wheel_value, rudder_wheel_frame, rudder_wheel_started, rudder_wheel_states);
}

int32_t GAUGE_CALL elevator_wheel_upper(int32_t, int32_t, uint32_t) {
    trigger_key_event(sim::kEventElevatorTrimInc, 0);
    return 0;
}

int32_t GAUGE_CALL elevator_wheel_lower(int32_t, int32_t, uint32_t) {
    trigger_key_event(sim::kEventElevatorTrimDec, 0);
    return 0;
}

int32_t GAUGE_CALL rudder_wheel_left(int32_t, int32_t, uint32_t) {
    trigger_key_event(sim::kEventRudderTrimDec, 0);
    return 0;
}

int32_t GAUGE_CALL rudder_wheel_right(int32_t, int32_t, uint32_t) {
    trigger_key_event(sim::kEventRudderTrimInc, 0);
    return 0;
}

}  // namespace trim_wheel
