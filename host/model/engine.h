// The engine: a 200 hp fuel-injected four-cylinder with two magnetos, a
// starter, a plunger primer, and a constant-speed propeller (propeller.h).
//
// Starting: the key at START cranks the engine at a speed the bus voltage
// allows. It fires after a second of cranking when a magneto is on and the
// cylinders get a mixture that burns: fuel delivered (fuel_system.h) at a
// mixture lever off its idle cut-off, and, while the engine is cold, the
// fuel of two or three primer strokes, since cold cylinders vaporise little
// of what the injectors give. Too many strokes flood it until cranking has
// cleared the extra fuel.
//
// Running: throttle and engine speed give the manifold pressure (the ambient
// pressure, less the throttle's restriction), manifold pressure and speed the
// power, which the mixture trims: best power about 120 F rich of peak exhaust
// temperature, peak exhaust temperature at the chemically correct mixture,
// rough and weak lean of it, dead at idle cut-off. The fuel injection gives
// fuel in proportion to the air and the mixture lever, so full rich gets
// richer with altitude and the pilot leans.
//
// Temperatures: cylinder heads heat with power and cool with the airflow
// through the cowling (more with the cowl flaps open); the oil follows the
// cylinders slowly; oil pressure follows engine speed and is higher while
// the oil is cold.
#pragma once

namespace panel::model {

struct EngineInputs {
    // Lever positions, 0 (back) to 1 (full forward).
    double throttle = 0.0;
    double propeller = 1.0;
    double mixture = 1.0;
    // The key: 0 OFF, 1 R, 2 L, 3 BOTH, 4 START.
    int magnetos = 0;
    // The starter turns (key at START, bus powered) with this bus voltage.
    bool starter = false;
    double bus_volts = 0.0;
    // Fuel delivered to the injectors, 0 to 1 (fuel_system.h).
    double fuel_delivery = 0.0;
    // Strokes of the primer plunger (pushed in) since the last step.
    int primer_strokes = 0;
    double cowl_flaps = 0.0;  // 0 closed to 1 open
    // The air around the aircraft.
    double ambient_pressure_inhg = 29.92;
    double ambient_temperature_c = 15.0;
    double density_ratio = 1.0;
    double altitude_ft = 0.0;
    // Airspeeds, feet per second: true for the propeller, indicated for cooling.
    double true_airspeed_fps = 0.0;
    double indicated_airspeed_fps = 0.0;
    bool failed = false;
};

class Engine {
public:
    void step(const EngineInputs& in, double dt);

    bool running() const { return running_; }
    double rpm() const { return rpm_; }
    double manifold_inhg() const { return manifold_inhg_; }
    double fuel_flow_pph() const { return fuel_flow_pph_; }
    double exhaust_gas_f() const { return egt_f_; }
    double cylinder_head_f() const { return cht_f_; }
    double oil_temperature_f() const { return oil_f_; }
    double oil_pressure_psi() const { return oil_psi_; }
    // Power the engine gives its shaft, horsepower (0 when stopped).
    double brake_hp() const { return brake_hp_; }
    // Power the propeller turns into thrust, horsepower (negative when the
    // airflow drives it).
    double propeller_hp() const { return propeller_hp_; }
    // Fuel-air mixture over the chemically correct one (0 with no fuel).
    // Fuel of primer strokes waiting in the intake, in strokes.

    // Puts the engine in a state: stopped and cold, everything at the air's
    // temperature; or running at a speed with its cylinders and oil at these
    // temperatures (the rest follows within seconds of running).
    void set_stopped(double ambient_f);
    void set_running(double rpm, double cylinder_head_f, double oil_f);
    // The propeller struck the ground: the engine stops at once and turns no
    // more, by starter or airflow, until a new flight.
    void strike();
    bool struck() const { return struck_; }

    // A primer stroke's share of the chemically correct charge.
    static constexpr double kPrimeStroke = 0.35;

private:
    double manifold_target(const EngineInputs& in) const;
    // Whether the engine runs (or fires), and the mixture in its cylinders.
    void step_combustion(const EngineInputs& in, bool ignition, double dt);
    // The governor, the fine-pitch stop, or the starter and the airflow.
    void step_speed(const EngineInputs& in, double dt);
    void step_temperatures(const EngineInputs& in, bool single_magneto, double dt);

    bool running_ = true;
    double rpm_ = 2400.0;
    double manifold_inhg_ = 24.0;
    double fuel_flow_pph_ = 60.0;
    double egt_f_ = 1350.0;
    double cht_f_ = 360.0;
    double oil_f_ = 190.0;
    double oil_psi_ = 60.0;
    double brake_hp_ = 140.0;
    double propeller_hp_ = 140.0;
    double equivalence_ = 1.08;
    double prime_ = 0.0;
    // Seconds the starter has turned an engine that would fire.
    double catching_ = 0.0;
    bool struck_ = false;
};

}  // namespace panel::model
