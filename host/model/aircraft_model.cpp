/*
 * Runs the aircraft one fixed step at a time. step() takes any outside writes to the settable
 * instruments, then reads the cockpit controls from the variables. It then moves the systems in a
 * fixed order: fuel and engine, gear, flaps and vacuum, autopilot and elevator, the flight, the
 * touchdown and the horns, the instruments, and last the electrical system and the clock.
 * write_instruments() publishes the result and records the values of the settable instruments in
 * settable_, which the next step's take_outside_changes() compares against. Besides the systems,
 * steps share the primer's plunger state, the horns' previous states (for hysteresis and one-time
 * messages) and the last touchdown, which freezes a crashed aircraft.
 */
#include "host/model/aircraft_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/numbers/autopilot.h"
#include "framework/numbers/clock.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "host/model/aerodynamics.h"
#include "host/model/airframe.h"
#include "host/model/geodesy.h"
#include "host/model/navigation.h"
#include "host/model/propeller.h"
#include "host/model/units.h"
#include "host/systems/system.h"

namespace panel::model {
namespace {

namespace n = ::sim;

// The instruments the pilot or a script may set, in the order of settable_.
constexpr uint32_t kSettable[] = {n::kVarFuelLeftTank, n::kVarFuelRightTank, n::kVarGyroHeading,
                                  n::kVarClockHours,   n::kVarClockMinutes,  n::kVarClockSeconds};
// Indexes settable_ and must follow kSettable's order, because write_instruments() fills settable_
// by walking kSettable.
enum SettableIndex { kLeftTank, kRightTank, kGyroHeading, kHours, kMinutes, kSeconds };

// The magneto key's positions: START turns the starter, BOTH is where the key is put back once the
// engine runs.
constexpr int kKeyStart = n::kMagnetoStart, kKeyBoth = n::kMagnetoBoth;
// After lift-off the pilot climbs out, at least 3 degrees up, to this height.
constexpr double kClimbOutHeightFt = 300.0;
// The throttle closed this far back near the ground means landing.
constexpr double kLandingThrottle = 0.1;
// The stall warning sounds this far below the wing's angle of greatest lift
// (about 5 mph above the stall), and stops half a degree further off; the gear
// warning sounds with the manifold pressure below 14 inches (stops at 14.5)
// or the flaps past half.
constexpr double kStallWarningDeg = 2.0, kStallWarningHysteresisDeg = 0.5;
// The gear horn's threshold rises by the hysteresis while the horn sounds, so it needs 14.5 inHg
// to stop after starting below 14.
constexpr double kGearWarningInHg = 14.0, kGearWarningHysteresisInHg = 0.5, kGearWarningFlaps = 0.5;
// The voltage regulator's buttons move it on a raster of ten steps a volt, kept between 24 and 30
// volts.
constexpr double kRegulatorStepsPerVolt = 10.0, kRegulatorLowest = 24.0, kRegulatorHighest = 30.0;

// A failure is in force exactly when its key is in the set.
bool failed(const std::set<uint32_t>& failures, uint32_t key) { return failures.count(key) != 0; }

}  // namespace

// The constructor starts in cruise with the controls a freshly catalogued set of variables holds,
// so the model agrees with a new host before any step. written_ stays false, so the first step
// takes no outside changes.
AircraftModel::AircraftModel() {
    Variables fresh(panel_catalogue());
    place_state(Situation::Cruise, CockpitControls::read(fresh));
}

// Only fuel changes the weight: both tanks' gallons are converted to pounds and added to the
// zero-fuel weight.
double AircraftModel::weight_lb() const {
    return airframe::kZeroFuelWeightLb + (fuel_.left_gal() + fuel_.right_gal()) * kPoundsPerGallon;
}

// True airspeed times the square root of the density ratio is equivalent airspeed. For example, a
// ratio of 0.81 gives 0.9 of the true speed before the conversion to mph.
double AircraftModel::calibrated_airspeed_mph() const {
    Air air = air_at(flight_.altitude_ft, weather_);
    return flight_.airspeed_fps * std::sqrt(air.density_ratio) / kFeetPerSecondPerMph;
}

// True heading less the variation, wrapped so the result stays in the 0–360 range.
double AircraftModel::magnetic_heading_deg() const { return wrap_360(flight_.heading_deg - magnetic_variation_deg()); }

// Each primer event flips the plunger. Only the change from out to in counts a stroke, so two
// events make one stroke. Of the other ids, only the bus voltage buttons act; everything else is
// ignored.
void AircraftModel::hear_event(uint32_t id) {
    if (id == n::kEventPrimer) {
        primer_out_ = !primer_out_;
        if (!primer_out_) ++primer_strokes_;
        return;
    }
    int direction = id == n::kEventBusVoltageInc ? 1 : id == n::kEventBusVoltageDec ? -1 : 0;
    if (direction == 0) return;
    electrical_.set_regulator_volts(systems::step_on_raster(electrical_.regulator_volts(), kRegulatorStepsPerVolt,
                                                            direction, kRegulatorLowest, kRegulatorHighest));
}

// Before the first write, settable_ holds zeros that no instrument was ever given, so nothing is
// compared. A variable that differs from what the model last wrote was set from outside and
// becomes the model's state. Any changed clock field resets all three together.
void AircraftModel::take_outside_changes(const Variables& vars) {
    if (!written_) return;
    auto changed = [&](SettableIndex i) { return vars.get(settable_[i].token) != settable_[i].value; };
    if (changed(kLeftTank)) fuel_.set_left_gal(vars.get(n::kVarFuelLeftTank));
    if (changed(kRightTank)) fuel_.set_right_gal(vars.get(n::kVarFuelRightTank));
    if (changed(kGyroHeading)) heading_.set_card(vars.get(n::kVarGyroHeading));
    if (changed(kHours) || changed(kMinutes) || changed(kSeconds)) {
        clock_.set(vars.get(n::kVarClockHours), vars.get(n::kVarClockMinutes), vars.get(n::kVarClockSeconds));
    }
}

// The starter turns only with the key at START and the main bus powered. Indicated airspeed is
// derived here the same way as calibrated_airspeed_mph(), but kept in ft/s.
EngineInputs AircraftModel::engine_inputs(const CockpitControls& c, const Air& air) const {
    EngineInputs e;
    e.throttle = c.throttle;
    e.propeller = c.propeller;
    e.mixture = c.mixture;
    e.magnetos = c.magnetos;
    e.starter = c.magnetos == kKeyStart && electrical_.powered();
    e.bus_volts = electrical_.bus_volts();
    e.fuel_delivery = fuel_.delivery();
    e.cowl_flaps = c.cowl_flaps;
    e.ambient_pressure_inhg = air.pressure_inhg;
    e.ambient_temperature_c = air.temperature_c;
    e.density_ratio = air.density_ratio;
    e.altitude_ft = flight_.altitude_ft;
    e.true_airspeed_fps = flight_.airspeed_fps;
    e.indicated_airspeed_fps = flight_.airspeed_fps * std::sqrt(air.density_ratio);
    return e;
}

// The autopilot cannot be engaged on the ground. It flies on the indicated altitude and airspeed,
// so a blocked static system also misleads it.
AutopilotInputs AircraftModel::autopilot_inputs(const CockpitControls& c) const {
    AutopilotInputs ap;
    ap.powered = electrical_.avionics_powered();
    ap.engaged = c.ap_engaged && !flight_.on_ground;
    ap.heading_mode = c.ap_heading;
    ap.nav_mode = c.ap_nav;
    ap.approach_mode = c.ap_approach;
    ap.back_course = c.ap_back_course;
    ap.altitude_hold = c.ap_altitude_hold;
    ap.heading_bug_deg = c.heading_bug_deg;
    ap.altitude_setting_ft = c.ap_altitude_ft;
    ap.vertical_speed_setting_fpm = c.ap_vertical_speed_fpm;
    ap.heading_deg = heading_.card_deg();
    ap.course_deg = c.nav1_course_deg;
    ap.course_deviation = c.nav1_deviation;
    ap.nav_signal = c.nav1_signal;
    ap.localiser = is_localiser_frequency(c.nav1_frequency);
    ap.glideslope_deviation = c.nav1_glideslope;
    ap.glideslope_signal = c.nav1_glideslope_signal;
    ap.altitude_ft = pitot_static_.indicated_altitude_ft();
    ap.airspeed_fps = flight_.airspeed_fps;
    ap.indicated_airspeed_mph = pitot_static_.indicated_airspeed_mph();
    return ap;
}

// The gear and flap motors add to the main bus load. The electrical system sees the starter only
// until the engine runs, while the engine's own starter input depends on bus power instead.
ElectricalInputs AircraftModel::electrical_inputs(const CockpitControls& c, const std::set<uint32_t>& failures) const {
    ElectricalInputs el;
    el.battery_master = c.battery_master;
    el.alternator_master = c.alternator_master;
    el.avionics_master = c.avionics_master;
    el.engine_rpm = engine_.rpm();
    el.main_bus_amps = c.main_bus_amps() + gear_.amps() + flaps_.amps();
    el.avionics_amps = c.avionics_amps();
    el.starter = c.magnetos == kKeyStart && !engine_.running();
    el.electrical_failed = failed(failures, n::kFailElectrical);
    el.avionics_failed = failed(failures, n::kFailAvionics);
    return el;
}

// On the ground, the path controller and the pilot are reset so that their state does not carry
// into the next flight, and the trim sets the angle. In the air, a climb rate becomes a path
// angle. For example, 500 fpm at 220 ft/s gives asin(8.33/220), about 2.2 degrees. The asin
// argument is clamped to ±0.5, which limits the path to ±30 degrees.
double AircraftModel::elevator_alpha_deg(const CockpitControls& c, const AutopilotCommand& command, const Air& air,
                                         double flaps, double dt) {
    if (flight_.on_ground) {
        path_hold_.reset();
        pilot_.reset();
        return aerodynamics::trimmed_angle_deg(c.elevator_trim);
    }
    // The autopilot's climb, or the pilot's trimmed speed, as a path.
    double path_wanted = 0.0;
    // Set only when the pilot, not the autopilot, is climbing out with the engine running.
    bool holding_rotation = false;
    if (command.flying) {
        // A 30 ft/s floor keeps the climb ratio finite near zero airspeed.
        double v = std::max(flight_.airspeed_fps, 30.0);
        path_wanted = std::asin(std::clamp(command.climb_fpm / 60.0 / v, -0.5, 0.5)) / kRadiansPerDegree;
        pilot_.reset();
    } else {
        PilotView view;
        view.airspeed_fps = flight_.airspeed_fps;
        view.trimmed_airspeed_fps = trimmed_airspeed_fps(c.elevator_trim, flaps, weight_lb(), air);
        view.best_glide_fps = airframe::kBestGlideMph * kFeetPerSecondPerMph / std::sqrt(air.density_ratio);
        view.height_ft = flight_.altitude_ft - ground_elevation_ft_;
        view.engine_out = !engine_.running();
        view.climbing_out = c.throttle > kBrakesBelowThrottle && view.height_ft < kClimbOutHeightFt;
        view.landing = c.throttle < kLandingThrottle;
        path_wanted = pilot_.path_deg(view, dt);
        holding_rotation = view.climbing_out && !view.engine_out;
    }
    // The angle of attack that carries the weight on the path and in the bank.
    double carried = weight_lb() * std::cos(flight_.path_deg * kRadiansPerDegree) /
                     std::max(std::cos(flight_.bank_deg * kRadiansPerDegree), 0.3);
    // The weight is carried along the path and divided by the bank's cosine. That cosine is
    // floored at 0.3, so past about 72.5 degrees of bank the load stops growing at 3.33 times. The
    // path controller then trims the angle that carries this load toward the wanted path.
    double carrying = level_flight_alpha_deg(carried, flight_.airspeed_fps, air, flaps);
    double alpha = path_hold_.alpha_deg(path_wanted, flight_.path_deg, carrying, dt);
    // Climbing out the pilot holds the nose no higher than he rotated it:
    // the climb steepens as the speed builds.
    return holding_rotation ? std::min(alpha, kRotationAlphaDeg) : alpha;
}

// Acts only on the step in which the flight reports a touchdown. The gear counts as down only at
// its full travel. A clean landing is recorded and nothing else happens.
void AircraftModel::meet_the_ground() {
    if (!flight_.touched_down) return;
    TouchdownFacts facts;
    facts.indicated_mph = calibrated_airspeed_mph();
    facts.sink_fpm = flight_.touchdown_sink_fpm;
    facts.pitch_deg = flight_.touchdown_pitch_deg;
    facts.bank_deg = flight_.touchdown_bank_deg;
    facts.gear_down = gear_.position() >= 1.0;
    Touchdown outcome = judge_touchdown(facts);
    last_touchdown_ = outcome;
    if (outcome == Touchdown::Landed) return;
    // Every harmful touchdown strikes the propeller; a crash stops the
    // aircraft where it hit, level on what is left of it; on the belly the
    // aircraft lies flat.
    engine_.strike();
    if (outcome == Touchdown::Crashed) {
        flight_.airspeed_fps = 0.0;
        flight_.acceleration_fps2 = 0.0;
    }
    if (outcome == Touchdown::Crashed || outcome == Touchdown::GearUp) flight_.alpha_deg = 0.0;
    say(touchdown_message(outcome, facts));
}

// The horns need bus power and the aircraft in the air. Each threshold widens by its hysteresis
// while its horn sounds, so the horn does not chatter at the edge. A message is said only on the
// step a horn starts.
void AircraftModel::sound_horns() {
    bool powered = electrical_.powered();
    bool flying = !flight_.on_ground && powered;
    double below_stall = aerodynamics::stall_angle_deg(flaps_.extension()) - flight_.alpha_deg;
    bool stall = flying && below_stall < kStallWarningDeg + (stall_horn_ ? kStallWarningHysteresisDeg : 0.0);
    double power_back = kGearWarningInHg + (gear_horn_ ? kGearWarningHysteresisInHg : 0.0);
    bool gear = flying && gear_.position() < 1.0 &&
                (engine_.manifold_inhg() < power_back || flaps_.extension() > kGearWarningFlaps);
    if (stall && !stall_horn_) say("stall warning horn");
    if (gear && !gear_horn_) say("gear warning horn: the gear is not down and locked");
    stall_horn_ = stall;
    gear_horn_ = gear;
}

// The air is recomputed here because the flight has moved since step() read it. Icing needs cloud
// at or below 0 °C, and pitot heat works only with power. The sideslip is zero on the ground; in
// the air it uses the dynamic pressure ½ρV².
void AircraftModel::step_instruments(const CockpitControls& c, const std::set<uint32_t>& failures, bool powered,
                                     double dt) {
    Air air = air_at(flight_.altitude_ft, weather_);
    PitotStaticInputs p;
    p.static_pressure_inhg = air.pressure_inhg;
    p.true_airspeed_fps = flight_.airspeed_fps;
    p.density_ratio = air.density_ratio;
    p.kollsman_inhg = c.kollsman_inhg;
    p.static_blocked = failed(failures, n::kFailStaticSystem);
    p.icing_conditions = weather_.in_cloud(flight_.altitude_ft) && air.temperature_c <= 0.0;
    p.pitot_heat = c.pitot_heat && powered;
    pitot_static_.step(p, dt);
    attitude_.step(vacuum_.attitude_rotor(), flight_.pitch_deg(), flight_.bank_deg, dt);
    heading_.step(vacuum_.heading_rotor(), magnetic_heading_deg(), dt);
    double q = 0.5 * air.density_slug_ft3 * flight_.airspeed_fps * flight_.airspeed_fps;
    double slip = flight_.on_ground
                      ? 0.0
                      : aerodynamics::sideslip_deg(engine_.propeller_hp(), flight_.airspeed_fps, q, c.rudder_trim);
    turn_coordinator_.step(powered, flight_.turn_rate_dps, flight_.roll_rate_dps, slip, dt);
    compass_.step(magnetic_heading_deg(), flight_.bank_deg, flight_.acceleration_fps2, dt);
}

// The order matters. Outside changes are taken before the controls are read, so a script's new
// fuel or heading is used this step. The engine steps before anything that reads its rpm or power.
// The autopilot steps before the elevator, the flight before the touchdown, and the instruments
// after the flight they show.
void AircraftModel::step(Variables& vars, const std::set<uint32_t>& failures) {
    const double dt = kStepSeconds;
    take_outside_changes(vars);
    CockpitControls c = CockpitControls::read(vars);
    Air air = air_at(flight_.altitude_ft, weather_);
    bool powered = electrical_.powered() && !failed(failures, n::kFailElectrical);

    // Fuel and engine.
    fuel_.step({c.fuel_selector, c.fuel_pump && powered, engine_.rpm(), engine_.fuel_flow_pph()}, dt);
    EngineInputs e = engine_inputs(c, air);
    // A plunger pushed in by a script rather than by its event is a stroke too.
    if (primer_out_ && c.primer <= 0) ++primer_strokes_;
    // The plunger's state is read from the variable after the event-driven count, so a stroke
    // pushed in by an event is not counted twice.
    primer_out_ = c.primer > 0;
    // The strokes are handed to the engine once and the count starts again from zero.
    e.primer_strokes = std::exchange(primer_strokes_, 0);
    e.failed = failed(failures, n::kFailEngine);
    // The engine's state before its step, so that a stop this step can be recognised.
    bool was_running = engine_.running();
    engine_.step(e, dt);
    // The pilot lets the key spring back to BOTH once the engine runs.
    if (c.magnetos == kKeyStart && engine_.running()) vars.set(n::kVarMagnetoSwitch, kKeyBoth);
    // The engine quitting in flight: the pilot takes the aircraft from the
    // autopilot and lowers the nose to the best glide.
    if (was_running && !engine_.running() && !flight_.on_ground) {
        // The local copy is cleared too, so this step's autopilot inputs already see the autopilot
        // as disengaged.
        if (c.ap_engaged) {
            vars.set(n::kVarApMaster, 0);
            c.ap_engaged = false;
        }
        // The height in the message is above the ground, rounded to whole feet.
        say("engine stopped in flight at " + std::to_string(std::lround(flight_.altitude_ft - ground_elevation_ft_)) +
            " ft above the ground: the pilot flies the best glide, " +
            std::to_string(std::lround(airframe::kBestGlideMph)) + " mph");
    }

    // Gear, flaps, vacuum.
    gear_.step(c.gear_down, powered, flight_.on_ground, dt);
    flaps_.step(c.flaps_lever, powered, dt);
    // A vacuum failure is passed in alongside the rpm that drives the pump.
    vacuum_.step(engine_.rpm(), failed(failures, n::kFailVacuumSystem), dt);

    // The autopilot, the elevator, then the flight.
    AutopilotInputs ap = autopilot_inputs(c);
    // The autopilot's command decides below whether the elevator and the bank follow the autopilot
    // or the pilot.
    AutopilotCommand command = autopilot_.step(ap, dt);
    // The autopilot's master switch drops when the avionics lose power, and capturing the
    // glideslope drops altitude hold.
    if (c.ap_engaged && !ap.powered) vars.set(n::kVarApMaster, 0);
    if (command.captured_glideslope) vars.set(n::kVarApAltitudeHold, 0);
    FlightInputs f;
    f.configuration = {flaps_.extension(), gear_.position(), c.cowl_flaps};
    f.weight_lb = weight_lb();
    // The thrust uses this step's engine power and rpm with the airspeed from before the flight
    // step.
    f.thrust_lbf = Propeller::thrust_lbf(engine_.propeller_hp(), engine_.rpm(), flight_.airspeed_fps);
    double q = 0.5 * air.density_slug_ft3 * flight_.airspeed_fps * flight_.airspeed_fps;
    // A stopped engine's propeller adds drag that grows with the dynamic pressure.
    f.extra_drag_lbf = engine_.running() ? 0.0 : Propeller::dead_engine_drag_lbf(q, engine_.rpm());
    // The bank command is zero unless the autopilot is flying.
    f.alpha_command_deg = elevator_alpha_deg(c, command, air, f.configuration.flaps, dt);
    f.bank_command_deg = command.flying ? command.bank_deg : 0.0;
    f.ground_elevation_ft = ground_elevation_ft_;
    // The brakes are applied whenever the throttle is below the brake threshold or the engine has
    // stopped.
    f.braking = c.throttle < kBrakesBelowThrottle || !engine_.running();
    // A wreck stays where it stopped.
    if (last_touchdown_ != Touchdown::Crashed) step_flight(flight_, f, air, dt);
    // The touchdown is judged after the flight step has set touched_down, and the horns use the
    // resulting angle of attack.
    meet_the_ground();
    sound_horns();

    step_instruments(c, failures, powered, dt);
    // The electrical system carries this step's loads.
    electrical_.step(electrical_inputs(c, failures), dt);
    // The clock advances once per step; seconds_ adds up the fixed step length.
    clock_.step();
    seconds_ += dt;
    write_instruments(vars);
}

// Variables are written in the units the gauges read: pressures in pounds per square foot,
// temperatures on the Rankine scale, and the outside air temperature in the variable's own unit.
// Vacuum-available is the inverse of low vacuum.
void AircraftModel::write_instruments(Variables& vars) {
    Air air = air_at(flight_.altitude_ft, weather_);
    // Engine.
    vars.set(n::kVarEngineRpm, engine_.rpm());
    vars.set(n::kVarManifoldPressure, engine_.manifold_inhg() * kPsfPerInHg);
    vars.set(n::kVarFuelFlow, engine_.fuel_flow_pph());
    vars.set(n::kVarExhaustGasTemperature, engine_.exhaust_gas_f() + kRankineOffset);
    vars.set(n::kVarOilTemperature, engine_.oil_temperature_f() + kRankineOffset);
    vars.set(n::kVarOilPressure, engine_.oil_pressure_psi() * kPsfPerPsi);
    // Electrical.
    vars.set(n::kVarBusVoltage, electrical_.bus_volts());
    vars.set(n::kVarAmmeter, electrical_.battery_charge_amps() * n::kAmmeterUnitsPerAmpere);
    vars.set(n::kVarLowVoltageWarning, electrical_.low_voltage() ? 1 : 0);
    // Fuel.
    vars.set(n::kVarFuelLeftTank, fuel_.left_gal());
    vars.set(n::kVarFuelRightTank, fuel_.right_gal());
    vars.set(n::kVarLowFuelWarning, fuel_.low_fuel() ? 1 : 0);
    // Vacuum and the flight instruments.
    vars.set(n::kVarSuction, vacuum_.suction_inhg());
    vars.set(n::kVarVacuumAvailable, vacuum_.low_vacuum() ? 0 : 1);
    vars.set(n::kVarIndicatedAirspeed, pitot_static_.indicated_airspeed_mph());
    vars.set(n::kVarVerticalSpeed, pitot_static_.vertical_speed_fpm() / kFeetPerMinutePerVerticalSpeedUnit);
    vars.set(n::kVarIndicatedAltitude, pitot_static_.indicated_altitude_ft());
    vars.set(n::kVarPitch, attitude_.pitch_deg());
    vars.set(n::kVarBank, attitude_.bank_deg());
    vars.set(n::kVarTurnRate, turn_coordinator_.symbol());
    vars.set(n::kVarTurnBall, turn_coordinator_.ball());
    vars.set(n::kVarTurnCoordinatorFlag, turn_coordinator_.flag() ? 1 : 0);
    vars.set(n::kVarGyroHeading, heading_.card_deg());
    vars.set(n::kVarCompassHeading, compass_.reading_deg());
    double probe_c = air.temperature_c + ram_temperature_rise_c(flight_.airspeed_fps);
    vars.set(n::kVarOutsideAirTemperature, probe_c / kCelsiusPerTemperatureUnit);
    // Flaps and gear: down and locked is exactly the end of the travel.
    vars.set(n::kVarFlapsExtension, flaps_.extension() * kLeverFull);
    // At full travel the gear writes exactly kLeverFull, so down-and-locked compares equal to the
    // lever's end.
    vars.set(n::kVarGearExtension, gear_.position() >= 1.0 ? kLeverFull : gear_.position() * kLeverFull);
    // Clock.
    vars.set(n::kVarClockHours, clock_.hours());
    vars.set(n::kVarClockMinutes, clock_.minutes());
    vars.set(n::kVarClockSeconds, clock_.seconds());

    // The values are recorded after every write, so the next step treats any difference as an
    // outside change.
    for (size_t i = 0; i < settable_.size(); ++i) settable_[i] = {kSettable[i], vars.get(kSettable[i])};
    written_ = true;

    // The radios receive what the aircraft's position gives them.
    NavPosition position{flight_.latitude_deg,
                         flight_.longitude_deg,
                         flight_.altitude_ft,
                         flight_.heading_deg,
                         flight_.heading_deg,
                         flight_.airspeed_fps * std::cos(flight_.path_deg * kRadiansPerDegree) / kFeetPerSecondPerKnot};
    // The ground speed given to the radios is the horizontal part of the airspeed in knots, with
    // no wind added.
    update_radios(position, vars);
}

}  // namespace panel::model
