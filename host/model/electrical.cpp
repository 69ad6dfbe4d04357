#include "host/model/electrical.h"

#include <algorithm>
#include <cmath>

namespace panel::model {
namespace {

// A 24-volt lead-acid battery of 15 ampere-hours: 25.4 volts at rest when
// full, falling evenly to 22.8 as it runs down and collapsing over its last
// tenth; its internal resistance grows as it runs down.
constexpr double kCapacityAmpHours = 15.0;
constexpr double kFullVolts = 25.4;
constexpr double kFlatVolts = 22.8;
constexpr double kCollapseVolts = 10.0;
constexpr double kInternalOhms = 0.05;
constexpr double kFlatExtraOhms = 0.25;
// A battery takes less charge the fuller it is.
constexpr double kMostChargeAmps = 40.0;
constexpr double kTrickleAmps = 0.5;

// The alternator: 60 A at and above 1200 engine rpm, nothing below 500.
constexpr double kAlternatorAmps = 60.0;
constexpr double kAlternatorCutInRpm = 500.0;
constexpr double kAlternatorFullRpm = 1200.0;
// Its field needs this much from the battery to come in.
constexpr double kExcitationVolts = 8.0;

// Loads draw their current at 28 volts; below that they draw less, as
// resistances do.
constexpr double kNominalVolts = 28.0;
// The starter motor: about 120 A from a full battery.
constexpr double kStarterOhms = 0.2;

constexpr double kRegulatorLowest = 24.0, kRegulatorHighest = 30.0;

// Its last few per cent give out altogether: the voltage and the current
// it can drive fall to nothing as the last of the charge goes.
constexpr double kExhaustedShare = 0.03;

double open_circuit_volts(double charge) {
    double volts = kFlatVolts + (kFullVolts - kFlatVolts) * charge - kCollapseVolts * std::pow(1.0 - charge, 12);
    return volts * std::clamp(charge / kExhaustedShare, 0.0, 1.0);
}
double internal_ohms(double charge) { return kInternalOhms + kFlatExtraOhms * std::pow(1.0 - charge, 4); }

}  // namespace

void ElectricalSystem::set_state_of_charge(double charge) {
    if (std::isfinite(charge)) charge_ = std::clamp(charge, 0.0, 1.0);
}

void ElectricalSystem::set_regulator_volts(double volts) {
    regulator_volts_ = std::clamp(volts, kRegulatorLowest, kRegulatorHighest);
}

void ElectricalSystem::step(const ElectricalInputs& in, double dt) {
    bool was_charging = alternator_amps_ > 0.0;
    alternator_amps_ = 0.0;
    charge_amps_ = 0.0;
    if (!in.battery_master || in.electrical_failed) {
        bus_volts_ = 0.0;
        avionics_powered_ = false;
        return;
    }
    double load_amps = in.main_bus_amps + (in.avionics_master && !in.avionics_failed ? in.avionics_amps : 0.0);
    // Everything on the bus as one conductance (amperes per volt).
    double load_siemens = load_amps / kNominalVolts + (in.starter ? 1.0 / kStarterOhms : 0.0);
    double battery_volts = open_circuit_volts(charge_);
    double battery_ohms = internal_ohms(charge_);

    double alternator_most = 0.0;
    // The field is excited from the battery until the alternator carries the
    // bus itself: an exhausted battery cannot bring it in.
    bool excited = was_charging || battery_volts >= kExcitationVolts;
    if (in.alternator_master && excited) {
        double r = (in.engine_rpm - kAlternatorCutInRpm) / (kAlternatorFullRpm - kAlternatorCutInRpm);
        alternator_most = kAlternatorAmps * std::clamp(r, 0.0, 1.0);
    }
    // The regulator holds its setting if the alternator can carry the loads
    // and what the battery takes at that voltage.
    double acceptance = kTrickleAmps + kMostChargeAmps * (1.0 - charge_);
    double held = regulator_volts_;
    double charging = std::min((held - battery_volts) / battery_ohms, acceptance);
    double needed = held * load_siemens + charging;
    if (alternator_most > 0 && needed <= alternator_most) {
        bus_volts_ = held;
        alternator_amps_ = std::max(needed, 0.0);
        charge_amps_ = charging;
    } else {
        // The alternator gives what it can; the battery makes up the rest.
        bus_volts_ = (alternator_most + battery_volts / battery_ohms) / (load_siemens + 1.0 / battery_ohms);
        bus_volts_ = std::max(bus_volts_, 0.0);
        alternator_amps_ = alternator_most;
        charge_amps_ = (bus_volts_ - battery_volts) / battery_ohms;
    }
    charge_ = std::clamp(charge_ + charge_amps_ * dt / (kCapacityAmpHours * 3600.0), 0.0, 1.0);
    avionics_powered_ = in.avionics_master && !in.avionics_failed && powered();
}

}  // namespace panel::model
