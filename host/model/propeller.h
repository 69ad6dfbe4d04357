// The constant-speed propeller: its governor, the power it takes on its
// fine-pitch stop, and its thrust.
//
// The governor holds the speed the propeller lever sets (1500 rpm full back
// to 2700 rpm full forward) by coarsening the blades, as long as the engine
// gives more power than the blades take on their fine-pitch stop at that
// speed; below that (at idle, when taxiing, in a glide) the blades rest on
// the stop and the engine turns as fast as the power allows. In a glide
// with the engine stopped the airflow windmills the propeller.
#pragma once

namespace panel::model {

class Propeller {
public:
    // The speed the governor holds for a lever position (0 to 1).
    static double governed_rpm(double lever);

    // Power the blades take on their fine-pitch stop, horsepower; negative
    // when the airflow drives them (windmilling).
    static double fine_pitch_power_hp(double rpm, double true_airspeed_fps, double density_ratio);

    // Efficiency: thrust power over shaft power at an advance ratio.
    static double efficiency(double rpm, double true_airspeed_fps);

    // Thrust, pounds, for the shaft power the engine gives; negative (drag)
    // for negative power, when the airflow drives the blades.
    static double thrust_lbf(double shaft_hp, double rpm, double true_airspeed_fps);

    // Drag of the propeller of an engine that does not run, turned at `rpm`
    // only by the airflow (windmilling) or standing still: the faster the
    // airflow turns the engine, the more it takes from the glide.
    static double dead_engine_drag_lbf(double dynamic_pressure_psf, double rpm);
};

}  // namespace panel::model
