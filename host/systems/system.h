// One aircraft system of the host's simulation: the variables it owns, as
// catalogue rows, and the key events that act on it, with their effects.
//
// Each system lives in a file of its own in host/systems/, named after it,
// which defines its rows and ends with
//
//   PANEL_SYSTEM(radios) { return {"radios", kVariables, kEvents}; }
//
// The build finds every file in host/systems/ that defines a system and
// lists it in the registry (registry.cpp); nothing else needs to know a
// system exists.
#pragma once

#include <span>

#include "host/systems/systems.h"
#include "host/variables.h"

namespace panel {

struct System {
    const char* name;
    std::span<const VariableInfo> variables;
    std::span<const KeyEventInfo> events;
};

// Every system of the simulation, in the order of their file names.
std::span<const System> all_systems();

namespace systems {

// A 0/1 switch variable flipped by its event.
template <uint32_t Token>
void toggle(Variables& vars, uint32_t) {
    vars.set(Token, vars.get(Token) != 0 ? 0 : 1);
}

// A setting that moves in steps of 1/per_unit and stops at its ends: one
// step takes it to the next point of its raster in the direction turned
// (from a value off the raster, the nearest point that way), held within
// [low, high].
double step_on_raster(double value, double per_unit, int direction, double low, double high);

// A bearing turned by `degrees`, kept within 0 to 360 (360 itself reads 0).
double turn_degrees(double bearing, double degrees);

}  // namespace systems
}  // namespace panel

// Defines the system of one file: PANEL_SYSTEM(name) { return {...}; }
#define PANEL_SYSTEM(id) ::panel::System panel_system_##id()
