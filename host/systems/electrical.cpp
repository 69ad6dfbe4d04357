// The electrical system: the split master switch, the bus voltage, ammeter
// and low-voltage warning, the avionics master, the lights and pitot heat.
//
// The aircraft starts in daytime cruise: both master halves and the avionics
// on, the alternator charging the battery a little at 28 volts, beacon and
// strobes on, every other light and the pitot heat off.
#include "framework/numbers/electrical.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

// The voltage regulator's adjustment, in tenths of a volt.
constexpr double kVoltageStepsPerVolt = 10, kVoltageLow = 24, kVoltageHigh = 30;

// The split master rocker: the ALT half cannot be on with the BAT half off,
// so switching BAT off takes ALT with it and switching ALT on takes BAT.
void battery_master(Variables& vars, uint32_t) {
    bool on = vars.get(kVarBatteryMaster) == 0;
    vars.set(kVarBatteryMaster, on ? 1 : 0);
    if (!on) vars.set(kVarAlternatorMaster, 0);
}

void alternator_master(Variables& vars, uint32_t) {
    bool on = vars.get(kVarAlternatorMaster) == 0;
    vars.set(kVarAlternatorMaster, on ? 1 : 0);
    if (on) vars.set(kVarBatteryMaster, 1);
}

template <int Direction>
void regulate_voltage(Variables& vars, uint32_t) {
    double volts = step_on_raster(vars.get(kVarBusVoltage), kVoltageStepsPerVolt, Direction, kVoltageLow, kVoltageHigh);
    vars.set(kVarBusVoltage, volts);
}

constexpr VariableInfo kVariables[] = {
    {kVarAlternatorMaster, "alternator master (ALT)", VarType::Float64, "0/1", 1},
    {kVarBatteryMaster, "battery master (BAT)", VarType::Float64, "0/1", 1},
    {kVarBusVoltage, "bus voltage", VarType::Float64, "V", 28},
    {kVarAmmeter, "ammeter", VarType::Float64, "1/655.35 A, + charging", 2 * kAmmeterUnitsPerAmpere},
    {kVarLowVoltageWarning, "low-voltage warning", VarType::Float64, "0/1", 0},
    {kVarAvionicsMaster, "avionics master", VarType::Float64, "0/1", 1},
    {kVarPanelLights, "panel lights", VarType::Float64, "0/1", 0},
    {kVarStrobeLights, "strobe lights", VarType::Float64, "0/1", 1},
    {kVarPitotHeat, "pitot heat", VarType::Float64, "0/1", 0},
    {kVarLandingLights, "landing lights", VarType::Float64, "0/1", 0},
    {kVarBeaconLights, "beacon", VarType::Float64, "0/1", 1},
    {kVarTaxiLights, "taxi lights", VarType::Float64, "0/1", 0},
    {kVarNavigationLights, "navigation lights", VarType::Float64, "0/1", 0},
};

constexpr KeyEventInfo kEvents[] = {
    {kEventBatteryMaster, "master BAT on/off", battery_master},
    {kEventAlternatorMaster, "master ALT on/off", alternator_master},
    {kEventAvionicsMaster, "avionics master on/off", toggle<kVarAvionicsMaster>},
    {kEventBusVoltageInc, "voltage regulator up 0.1 V", regulate_voltage<+1>},
    {kEventBusVoltageDec, "voltage regulator down 0.1 V", regulate_voltage<-1>},
    {kEventPanelLights, "panel lights on/off", toggle<kVarPanelLights>},
    {kEventStrobeLights, "strobe lights on/off", toggle<kVarStrobeLights>},
    {kEventPitotHeat, "pitot heat on/off", toggle<kVarPitotHeat>},
    {kEventLandingLights, "landing lights on/off", toggle<kVarLandingLights>},
    {kEventBeaconLights, "beacon on/off", toggle<kVarBeaconLights>},
    {kEventTaxiLights, "taxi lights on/off", toggle<kVarTaxiLights>},
    {kEventNavigationLights, "navigation lights on/off", toggle<kVarNavigationLights>},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(electrical) { return {"electrical", panel::systems::kVariables, panel::systems::kEvents}; }
