// The host's aircraft systems model: what each key event the panel sends
// does to the host's variables, and the catalogue of every variable and
// event the systems know. As a simulation source of its own (make_panel_
// systems), it answers every key event and moves nothing else: the panel's
// switches, knobs and radios work, nothing flies.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "host/catalogue.h"
#include "host/simulation_source.h"
#include "host/variables.h"

namespace panel {

// Every system's variables and events in one catalogue, made once.
const Catalogue& panel_catalogue();

std::span<const VariableInfo> variable_catalogue();
const VariableInfo* find_variable(uint32_t token);
std::span<const KeyEventInfo> key_event_table();
const KeyEventInfo* find_key_event(uint32_t id);

// Applies one event; an event the table does not know changes nothing.
// Returns whether the event is known.
bool apply_key_event(Variables& vars, uint32_t id, uint32_t parameter);

// The systems model alone as the panel's simulation source.
std::unique_ptr<SimulationSource> make_panel_systems();

// Binary-coded decimal radio frequencies (four digits, leading 1 implied),
// in hundredths of a megahertz: 0x2345 <-> 12345.
int32_t bcd_frequency_to_hundredths(int32_t bcd);
int32_t hundredths_to_bcd_frequency(int32_t hundredths);

// One step of a tuning knob. Whole steps move one megahertz, wrapping within
// [low_mhz, high_mhz] and keeping the fraction; fraction steps move 0.05 MHz,
// wrapping within .00 to .95 and keeping the megahertz.
int32_t step_whole_mhz(int32_t bcd, int direction, int32_t low_mhz, int32_t high_mhz);
int32_t step_fraction(int32_t bcd, int direction, int32_t low_mhz, int32_t high_mhz);

}  // namespace panel
