// Where flights start: the aircraft's state, and the switches, levers and
// settings of the panel, for each situation a script or the live panel can
// put the aircraft in.
#include <cmath>
#include <cstring>
#include <iterator>

#include "framework/numbers/autopilot.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/electrical.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/flight.h"
#include "framework/numbers/fuel.h"
#include "host/model/aerodynamics.h"
#include "host/model/aircraft_model.h"
#include "host/model/airframe.h"
#include "host/model/geodesy.h"
#include "host/model/navigation.h"
#include "host/model/units.h"
#include "host/systems/systems.h"

namespace panel::model {
namespace {

namespace n = ::sim;

struct Setting {
    uint32_t token;
    double value;
};

// Every control a situation sets: a situation starts from the cruise's
// (the catalogue's starting values) and changes what it lists.
constexpr uint32_t kControls[] = {
    n::kVarBatteryMaster, n::kVarAlternatorMaster, n::kVarAvionicsMaster, n::kVarPanelLights,
    n::kVarStrobeLights,  n::kVarBeaconLights,     n::kVarNavigationLights, n::kVarLandingLights,
    n::kVarTaxiLights,    n::kVarPitotHeat,        n::kVarFuelPump,       n::kVarFuelSelector,
    n::kVarThrottleLever, n::kVarPropellerLever,   n::kVarMixtureLever,   n::kVarMagnetoSwitch,
    n::kVarPrimer,        n::kVarCowlFlaps,        n::kVarFlapsLever,     n::kVarGearLever,
    n::kVarElevatorTrim,  n::kVarRudderTrim,       n::kVarKollsmanSetting, n::kVarApMaster,
    n::kVarApHeadingHold, n::kVarApNavHold,        n::kVarApApproach,     n::kVarApBackCourse,
    n::kVarApAltitudeHold, n::kVarApAltitude,      n::kVarApVerticalSpeed,
};

constexpr double kFull = kLeverFull;

// Cold and dark: everything off, mixture at idle cut-off, throttle closed,
// propeller forward, cowl flaps open for the ground, gear down.
constexpr Setting kRamp[] = {
    {n::kVarBatteryMaster, 0}, {n::kVarAlternatorMaster, 0}, {n::kVarAvionicsMaster, 0},
    {n::kVarStrobeLights, 0},  {n::kVarBeaconLights, 0},     {n::kVarMagnetoSwitch, 0},
    {n::kVarMixtureLever, 0},  {n::kVarThrottleLever, 0},    {n::kVarPropellerLever, kFull},
    {n::kVarCowlFlaps, 1},     {n::kVarGearLever, 1},
};

// Lined up: engine idling, mixture rich, propeller forward, fuel pump,
// lights and avionics on, cowl flaps open, take-off trim.
constexpr Setting kRunway[] = {
    {n::kVarMixtureLever, kFull}, {n::kVarThrottleLever, 0},   {n::kVarPropellerLever, kFull},
    {n::kVarFuelPump, 1},         {n::kVarLandingLights, 1},   {n::kVarTaxiLights, 1},
    {n::kVarNavigationLights, 1}, {n::kVarCowlFlaps, 1},       {n::kVarGearLever, 1},
    {n::kVarElevatorTrim, 0.3},
};

// On the approach: slowed to 120 mph, trimmed for it, fuel pump on, the
// autopilot's altitude set to the approach's (the aircraft's height above
// the runway, in whole hundreds of feet above sea level).
constexpr Setting kApproach[] = {
    {n::kVarThrottleLever, 8000}, {n::kVarMixtureLever, kFull}, {n::kVarElevatorTrim, 0.16},
    {n::kVarFuelPump, 1},         {n::kVarLandingLights, 1},
};

// The demo's cruise level, airspeed of the approach, and how far out it starts.
constexpr double kCruiseAltitudeFt = 3000.0;
constexpr double kCruiseStartNm = 20.0;
constexpr double kApproachHeightFt = 2000.0, kApproachStartNm = 12.0, kApproachMph = 120.0;
// A warm engine idling on the runway, settled for a few seconds; an engine
// in flight settled for a quarter of an hour, its temperatures too.
constexpr double kIdleRpm = 650.0, kWarmHeadF = 250.0, kWarmOilF = 150.0;
constexpr double kIdleSettleSeconds = 10.0, kFlightSettleSeconds = 900.0;

template <size_t N>
void apply(const Setting (&settings)[N], Variables& vars) {
    for (const Setting& s : settings) vars.set(s.token, s.value);
}

}  // namespace

namespace {

// The names, in the order of the situations.
constexpr std::string_view kSituationNames[] = {"ramp", "runway", "cruise", "approach"};
static_assert(std::size(kSituationNames) == static_cast<size_t>(Situation::Approach) + 1);

}  // namespace

std::span<const std::string_view> situation_names() { return kSituationNames; }

std::optional<Situation> situation_named(std::string_view name) {
    for (size_t i = 0; i < std::size(kSituationNames); ++i) {
        if (kSituationNames[i] == name) return static_cast<Situation>(i);
    }
    return std::nullopt;
}

double AircraftModel::approach_altitude_ft() {
    return std::round((demo_runway_start().altitude_ft + kApproachHeightFt) / 100.0) * 100.0;
}

void AircraftModel::place(Situation situation, Variables& vars) {
    for (uint32_t token : kControls) vars.set(token, find_variable(token)->initial);
    switch (situation) {
        case Situation::Ramp: apply(kRamp, vars); break;
        case Situation::Runway: apply(kRunway, vars); break;
        case Situation::Approach:
            apply(kApproach, vars);
            vars.set(n::kVarApAltitude, approach_altitude_ft());
            break;
        case Situation::Cruise: break;
    }
    place_state(situation, CockpitControls::read(vars));
    written_ = false;
    write_instruments(vars);
}

void AircraftModel::place_state(Situation situation, const CockpitControls& controls) {
    reset_systems(controls);
    const Air air = place_flight(situation, controls);
    settle_systems(situation, controls, air);
}

// Full tanks and battery, the autopilot off and the pilot's hands fresh, the
// flaps up and the gear as its lever stands.
void AircraftModel::reset_systems(const CockpitControls& controls) {
    ground_elevation_ft_ = demo_runway_start().altitude_ft;
    // A fresh start for the hands on the controls too: what the pilot and
    // the autopilot had learnt of the last flight goes.
    autopilot_ = Autopilot{};
    path_hold_.reset();
    pilot_.reset();
    messages_.clear();
    stall_horn_ = gear_horn_ = false;
    last_touchdown_.reset();
    electrical_.set_state_of_charge(1.0);
    electrical_.set_regulator_volts(28.0);
    fuel_.set_left_gal(30.0);
    fuel_.set_right_gal(30.0);
    primer_out_ = controls.primer > 0;
    primer_strokes_ = 0;
    flaps_.set_extension(0.0);
    gear_.set_position(controls.gear_down ? 1.0 : 0.0);
}

// Where the situation puts the aircraft and how fast it flies there; the
// air it flies in.
Air AircraftModel::place_flight(Situation situation, const CockpitControls& controls) {
    NavPosition runway = demo_runway_start();
    flight_ = FlightState{};
    flight_.latitude_deg = runway.latitude_deg;
    flight_.longitude_deg = runway.longitude_deg;
    flight_.heading_deg = wrap_360(runway.true_heading_deg);
    auto move = [&](double bearing_deg, double distance_nm) {
        GeoPoint to = geodesic_destination({flight_.latitude_deg, flight_.longitude_deg}, bearing_deg, distance_nm);
        flight_.latitude_deg = to.latitude_deg;
        flight_.longitude_deg = to.longitude_deg;
    };
    bool on_ground = situation == Situation::Ramp || situation == Situation::Runway;
    if (on_ground) {
        flight_.altitude_ft = ground_elevation_ft_;
        flight_.on_ground = true;
    } else if (situation == Situation::Cruise) {
        // West of the airport, flying east by the compass at the trimmed speed.
        move(270.0, kCruiseStartNm);
        flight_.altitude_ft = kCruiseAltitudeFt;
        flight_.heading_deg = wrap_360(90.0 + magnetic_variation_deg());
    } else {
        move(runway.true_heading_deg + 180.0, kApproachStartNm);
        flight_.altitude_ft = approach_altitude_ft();
    }
    Air air = air_at(flight_.altitude_ft, weather_);
    if (!on_ground) {
        // Trimmed: the wing at the trimmed angle carries the weight.
        flight_.alpha_deg = aerodynamics::trimmed_angle_deg(controls.elevator_trim);
        double lift = aerodynamics::lift_coefficient(flight_.alpha_deg, 0.0);
        flight_.airspeed_fps = std::sqrt(2.0 * weight_lb() / (air.density_slug_ft3 * airframe::kWingAreaSqFt * lift));
        if (situation == Situation::Approach) {
            flight_.airspeed_fps = kApproachMph * kFeetPerSecondPerMph / std::sqrt(air.density_ratio);
            flight_.alpha_deg = level_flight_alpha_deg(weight_lb(), flight_.airspeed_fps, air, 0.0);
        }
    }
    return air;
}

// The engine cold or warm, the gyros at rest or spinning, every instrument
// settled on what the aircraft does, the buses as the switches have them.
void AircraftModel::settle_systems(Situation situation, const CockpitControls& controls, const Air& air) {
    double ambient_f = fahrenheit_from_celsius(air.temperature_c);
    if (situation == Situation::Ramp) {
        engine_.set_stopped(ambient_f);
        vacuum_.set_spinning(0.0, 0.0);
        attitude_.set_at_rest(flight_.pitch_deg(), flight_.bank_deg);
        turn_coordinator_.set_spinning(false);
    } else {
        engine_.set_running(kIdleRpm, kWarmHeadF, kWarmOilF);
        if (situation == Situation::Runway) {
            settle_engine(controls, kIdleSettleSeconds, kStepSeconds);
        } else {
            settle_engine(controls, kFlightSettleSeconds, 1.0);
        }
        vacuum_.set_spinning(1.0, 5.0);
        attitude_.set_erect();
        turn_coordinator_.set_spinning(true);
    }
    heading_.set_aligned(magnetic_heading_deg());
    compass_.set_settled(magnetic_heading_deg());
    PitotStaticInputs p;
    p.static_pressure_inhg = air.pressure_inhg;
    p.true_airspeed_fps = flight_.airspeed_fps;
    p.density_ratio = air.density_ratio;
    p.kollsman_inhg = controls.kollsman_inhg;
    pitot_static_.set_settled(p, 0.0);

    // The buses as the switches have them, without time passing.
    electrical_.step(electrical_inputs(controls, {}), 0.0);
}

void AircraftModel::settle_engine(const CockpitControls& controls, double seconds, double step) {
    Air air = air_at(flight_.altitude_ft, weather_);
    EngineInputs e = engine_inputs(controls, air);
    e.fuel_delivery = 1.0;
    e.starter = false;
    for (double t = 0; t < seconds; t += step) engine_.step(e, step);
    engine_.step(e, kStepSeconds);
}

}  // namespace panel::model
