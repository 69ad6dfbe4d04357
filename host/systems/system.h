// One aircraft system of the host's simulation: the variables it owns, as
// catalogue rows, and the key events that act on it, with their effects.
//
// Each system lives in a file of its own in host/systems/, named after it,
// which defines its rows and ends with
//
//   PANEL_SYSTEM(radios) { return {"radios", kVariables, kEvents}; }
//
// The build finds every file in host/systems/ and lists it in the registry
// (host/system_registry.cpp); nothing else needs to know a system exists.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "host/systems.h"
#include "host/variables.h"

namespace panel {

struct System {
    const char* name;
    std::span<const VariableInfo> variables;
    std::span<const KeyEventInfo> events;
};

// Every system of the simulation, in the order of their file names.
std::span<const System> all_systems();

// Every system's rows of one kind (variables or events) in one table, found
// by their number. A number listed by two systems keeps its first row; the
// systems tests report the duplicate. Small numbers (every variable token)
// are found by indexing, since every gauge update looks its tokens up.
template <typename Row>
class RowTable {
public:
    RowTable(std::span<const Row> System::*rows, uint32_t Row::*number) {
        for (const System& system : all_systems()) {
            for (const Row& row : system.*rows) {
                if (index_.emplace(row.*number, rows_.size()).second) rows_.push_back(row);
            }
        }
        for (size_t i = 0; i < rows_.size(); ++i) {
            uint32_t n = rows_[i].*number;
            if (n >= kDenseNumbers) continue;
            if (dense_.size() <= n) dense_.resize(n + 1, kNone);
            dense_[n] = static_cast<int32_t>(i);
        }
    }
    std::span<const Row> rows() const { return rows_; }
    const Row* find(uint32_t number) const {
        if (number < kDenseNumbers) {
            if (number >= dense_.size() || dense_[number] == kNone) return nullptr;
            return &rows_[static_cast<size_t>(dense_[number])];
        }
        auto it = index_.find(number);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }

private:
    static constexpr uint32_t kDenseNumbers = 4096;
    static constexpr int32_t kNone = -1;
    std::vector<Row> rows_;
    std::unordered_map<uint32_t, size_t> index_;
    std::vector<int32_t> dense_;
};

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
