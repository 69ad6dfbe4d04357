// The electrical system: a 24-volt battery and a 28-volt alternator on one
// main bus, with the avionics bus behind its own master switch.
//
// The alternator needs the battery master on (it excites its field from the
// bus) and engine speed: it gives nothing below 500 rpm and its full 60 A
// from 1200 rpm. Its regulator holds the bus at the voltage set with the
// voltmeter's buttons while it can carry the loads and the battery's charge;
// beyond that the bus sags to what the battery holds. With the alternator
// off the battery carries everything and runs down, at the end to nothing;
// the alternator's field needs a battery that still holds 8 volts to come in.
#pragma once

namespace panel::model {

struct ElectricalInputs {
    bool battery_master = false;
    bool alternator_master = false;
    bool avionics_master = false;
    double engine_rpm = 0.0;
    // What the switched equipment draws at 28 volts, amperes: on the main bus
    // and on the avionics bus.
    double main_bus_amps = 0.0;
    double avionics_amps = 0.0;
    // The starter motor is engaged.
    bool starter = false;
    // Simulated failures of the whole system and of the avionics bus.
    bool electrical_failed = false;
    bool avionics_failed = false;
};

class ElectricalSystem {
public:
    void step(const ElectricalInputs& in, double dt);

    double bus_volts() const { return bus_volts_; }
    // Battery current, amperes, positive while it charges (as the ammeter shows).
    double battery_charge_amps() const { return charge_amps_; }
    // The main bus carries enough voltage for the equipment to work.
    bool powered() const { return bus_volts_ >= kMinimumWorkingVolts; }
    bool avionics_powered() const { return avionics_powered_; }
    // The LOW VOLTAGE lamp: the bus below what the alternator should hold,
    // lit whenever the battery alone carries it.
    bool low_voltage() const { return bus_volts_ < kLowVoltageVolts; }

    // Battery state of charge, 0 (flat) to 1 (full).
    void set_state_of_charge(double charge);

    // The voltage regulator's setting, volts, stepped 0.1 V by the voltmeter's buttons.
    double regulator_volts() const { return regulator_volts_; }
    void set_regulator_volts(double volts);

    static constexpr double kMinimumWorkingVolts = 18.0;
    static constexpr double kLowVoltageVolts = 25.5;

private:
    double charge_ = 1.0;
    double regulator_volts_ = 28.0;
    double bus_volts_ = 28.0;
    double charge_amps_ = 0.0;
    double alternator_amps_ = 0.0;
    bool avionics_powered_ = true;
};

}  // namespace panel::model
