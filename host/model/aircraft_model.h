// The simulated aircraft behind the panel: every system whose state physics
// moves, stepped together at a fixed 1/18 second, with no clock of its own
// but the steps it is given, so that the same steps give the same flight.
//
// Each step reads the pilot's controls from the host's variables (switches,
// levers, knobs, the autopilot's modes and settings, the tuned radios),
// moves the aircraft, and writes back what its instruments show. The model
// owns those instrument variables: a value written to one from outside lasts
// until the next step, except for the few that the pilot sets on the
// instruments themselves or that a script may set: fuel in each tank, the
// heading indicator's card (its knob) and the clock's time (its buttons),
// which the model takes as the new state.
//
// The modules never know the model exists; they see variables, as they
// would in the simulator.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/model/atmosphere.h"
#include "host/model/attitude_indicator.h"
#include "host/model/autopilot.h"
#include "host/model/clock.h"
#include "host/model/cockpit_controls.h"
#include "host/model/electrical.h"
#include "host/model/elevator.h"
#include "host/model/engine.h"
#include "host/model/flaps.h"
#include "host/model/flight.h"
#include "host/model/fuel_system.h"
#include "host/model/heading_indicator.h"
#include "host/model/landing_gear.h"
#include "host/model/magnetic_compass.h"
#include "host/model/pitot_static.h"
#include "host/model/touchdown.h"
#include "host/model/turn_coordinator.h"
#include "host/model/vacuum.h"
#include "host/variables.h"

namespace panel::model {

// Where a flight starts.
enum class Situation {
    Ramp,      // cold and dark, on the ground at the demo airport
    Runway,    // lined up for take-off, engine warm and idling, everything on
    Cruise,    // the demo's cruise, as a fresh host's variables show it
    Approach,  // twelve miles out on the demo runway's centreline, about 2000 ft above it
};
// The situations' names ("ramp", "runway", ...), in the order above.
std::span<const std::string_view> situation_names();
std::optional<Situation> situation_named(std::string_view name);

class AircraftModel {
public:
    // The demo's cruise.
    AircraftModel();

    // One step of 1/18 second: reads the controls, moves the aircraft, writes
    // the instruments. `failures` are the simulated failures in force
    // (engine, static system, vacuum, electrical, avionics act on the model).
    void step(Variables& vars, const std::set<uint32_t>& failures);

    // Starts a flight over: the aircraft, and every switch, lever and setting
    // of the panel, as the situation has them.
    void place(Situation situation, Variables& vars);

    // Key events the panel sends that act on the model beyond their effect on
    // the variables: the voltage regulator's buttons, and the primer's
    // strokes (several may come between two steps).
    void hear_event(uint32_t id);

    // Whether the main and avionics buses carry power (the host fails the
    // electrical and avionics systems while they do not).
    bool electrical_power() const { return electrical_.powered(); }
    bool avionics_power() const { return electrical_.avionics_powered(); }

    // What happened that a pilot would hear or see, for the event log: a
    // horn starting to sound, the engine quitting in flight, a touchdown that
    // did harm. Each is taken once.
    std::vector<std::string> take_messages() { return std::exchange(messages_, {}); }
    // The horns sounding now: the stall warning (the wing near its stall) and
    // the gear warning (the power back or the flaps down with the gear not
    // down and locked).
    bool stall_warning() const { return stall_horn_; }
    bool gear_warning() const { return gear_horn_; }
    // How the last touchdown ended: a crash stops the aircraft for good.
    std::optional<Touchdown> last_touchdown() const { return last_touchdown_; }

    double seconds() const { return seconds_; }
    double weight_lb() const;
    // True airspeed as calibrated (equivalent) airspeed, mph.
    double calibrated_airspeed_mph() const;

    // The systems, for tests and for the host's GPS map.
    const FlightState& flight() const { return flight_; }
    const Engine& engine() const { return engine_; }
    const ElectricalSystem& electrical() const { return electrical_; }
    const FuelSystem& fuel() const { return fuel_; }
    const VacuumSystem& vacuum() const { return vacuum_; }
    const AttitudeIndicator& attitude_indicator() const { return attitude_; }
    const HeadingIndicator& heading_indicator() const { return heading_; }
    const PitotStatic& pitot_static() const { return pitot_static_; }
    const LandingGear& gear() const { return gear_; }
    const Flaps& flaps() const { return flaps_; }
    const Autopilot& autopilot() const { return autopilot_; }
    // What tests and the host may change directly: the weather, the
    // aircraft's flight state, the battery and the tanks, the ground.
    Weather& weather() { return weather_; }
    FlightState& flight() { return flight_; }
    ElectricalSystem& electrical() { return electrical_; }
    FuelSystem& fuel() { return fuel_; }

    double ground_elevation_ft() const { return ground_elevation_ft_; }
    // The height the approach situation starts at, feet above sea level:
    // 2000 ft above the runway, in whole hundreds.
    static double approach_altitude_ft();
    void set_ground_elevation_ft(double feet) { ground_elevation_ft_ = feet; }
    double magnetic_heading_deg() const;

private:
    void take_outside_changes(const Variables& vars);
    void write_instruments(Variables& vars);
    // Runs the engine alone for a while, the aircraft held as it is, in
    // steps of `step` seconds (whole seconds settle the temperatures of a
    // governed engine; an idling one needs the model's own steps).
    void settle_engine(const CockpitControls& controls, double seconds, double step);
    EngineInputs engine_inputs(const CockpitControls& controls, const Air& air) const;
    AutopilotInputs autopilot_inputs(const CockpitControls& controls) const;
    ElectricalInputs electrical_inputs(const CockpitControls& controls, const std::set<uint32_t>& failures) const;
    // The angle of attack the elevator holds: the autopilot's climb, or the
    // pilot's trimmed speed; on the ground, the trim's.
    double elevator_alpha_deg(const CockpitControls& controls, const AutopilotCommand& command, const Air& air,
                              double flaps, double dt);
    // Judges a touchdown this step and does what it did to the aircraft.
    void meet_the_ground();
    void sound_horns();
    void say(std::string message) { messages_.push_back(std::move(message)); }
    void step_instruments(const CockpitControls& controls, const std::set<uint32_t>& failures, bool powered,
                          double dt);

    // The aircraft's state for a situation; the controls the situation sets
    // are `controls`, written to the variables by place().
    void place_state(Situation situation, const CockpitControls& controls);
    void reset_systems(const CockpitControls& controls);
    Air place_flight(Situation situation, const CockpitControls& controls);
    void settle_systems(Situation situation, const CockpitControls& controls, const Air& air);

    Weather weather_;
    FlightState flight_;
    Engine engine_;
    ElectricalSystem electrical_;
    FuelSystem fuel_;
    VacuumSystem vacuum_;
    AttitudeIndicator attitude_;
    HeadingIndicator heading_;
    TurnCoordinator turn_coordinator_;
    MagneticCompass compass_;
    PitotStatic pitot_static_;
    LandingGear gear_;
    Flaps flaps_;
    Autopilot autopilot_;
    PathHold path_hold_;
    Pilot pilot_;
    Clock clock_;

    double ground_elevation_ft_ = 0.0;
    double seconds_ = 0.0;
    std::vector<std::string> messages_;
    bool stall_horn_ = false, gear_horn_ = false;
    std::optional<Touchdown> last_touchdown_;
    // The primer plunger as the model last knew it (out), and the strokes
    // pushed in since the last step.
    bool primer_out_ = false;
    int primer_strokes_ = 0;
    // The instruments that the pilot or a script may set, as last written.
    struct Written {
        uint32_t token;
        double value;
    };
    std::array<Written, 6> settable_{};
    bool written_ = false;
};

}  // namespace panel::model
