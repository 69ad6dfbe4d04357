// The pilot's controls as the aircraft model reads them from the host's
// variables each step: switches, levers, knobs, the autopilot's modes and
// settings, and what NAV 1 receives.
#pragma once

#include <cstdint>

#include "host/variables.h"

namespace panel::model {

struct CockpitControls {
    // Electrical switches.
    bool battery_master = false, alternator_master = false, avionics_master = false;
    bool panel_lights = false, strobe_lights = false, beacon = false, navigation_lights = false;
    bool landing_lights = false, taxi_lights = false, pitot_heat = false, fuel_pump = false;
    // Engine: levers 0 (back) to 1 (full forward), the key, primer and cowl flaps.
    double throttle = 0.0, propeller = 0.0, mixture = 0.0;
    int magnetos = 0;
    double primer = 0.0;
    double cowl_flaps = 0.0;
    int fuel_selector = 0;
    // Flight controls: the flap lever as the host holds it, gear lever down,
    // trims (-0.44 to 0.44 elevator, + nose up; -0.45 to 0.45 rudder, + right).
    double flaps_lever = 0.0;
    bool gear_down = false;
    double elevator_trim = 0.0, rudder_trim = 0.0;
    double kollsman_inhg = 29.92;
    // Autopilot.
    bool ap_engaged = false, ap_heading = false, ap_nav = false, ap_approach = false, ap_back_course = false;
    bool ap_altitude_hold = false;
    double heading_bug_deg = 0.0, ap_altitude_ft = 0.0, ap_vertical_speed_fpm = 0.0;
    // NAV 1 as its receiver has it.
    int nav1_frequency = 0;
    double nav1_course_deg = 0.0, nav1_deviation = 0.0, nav1_glideslope = 0.0;
    bool nav1_signal = false, nav1_glideslope_signal = false;

    static CockpitControls read(const Variables& vars);
    // What the switched equipment draws at 28 volts, amperes.
    double main_bus_amps() const;
    double avionics_amps() const;
};

}  // namespace panel::model
