// The catalogue of what the panel and its host speak of: every variable
// token the panel reads (name, type, unit, starting value) and every key
// event it sends (name, and its effect on the variables where the host's own
// systems answer it). Whatever moves the aircraft supplies one (see
// simulation_source.h); the host, its scripts and its pages read it.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace panel {

class Variables;

enum class VarType {
    Float64,  // handed to modules as a 64-bit float
    Int32,    // a 32-bit integer
    Bcd,      // a 32-bit integer holding binary-coded decimal digits
};

struct VariableInfo {
    uint32_t token;
    const char* name;
    VarType type;
    const char* unit;
    double initial;
};

struct KeyEventInfo {
    uint32_t id;
    const char* name;
    // What the event does to the variables (the systems model's effect).
    void (*apply)(Variables& vars, uint32_t parameter);
};

// Rows found by their number. A number listed twice keeps its first row.
// Small numbers (every variable token) are found by indexing, since every
// gauge update looks its tokens up.
template <typename Row>
class RowTable {
public:
    RowTable(std::vector<Row> rows, uint32_t Row::*number) {
        for (const Row& row : rows) {
            if (index_.emplace(row.*number, rows_.size()).second) rows_.push_back(row);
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

class Catalogue {
public:
    Catalogue(std::vector<VariableInfo> variables, std::vector<KeyEventInfo> events)
        : variables_(std::move(variables), &VariableInfo::token), events_(std::move(events), &KeyEventInfo::id) {}

    std::span<const VariableInfo> variables() const { return variables_.rows(); }
    std::span<const KeyEventInfo> events() const { return events_.rows(); }
    const VariableInfo* variable(uint32_t token) const { return variables_.find(token); }
    const KeyEventInfo* event(uint32_t id) const { return events_.find(id); }

private:
    RowTable<VariableInfo> variables_;
    RowTable<KeyEventInfo> events_;
};

// An angle read from a variable, in radians: the catalogue's unit says
// whether the variable counts degrees (a unit starting "degrees" or "compass
// degrees") or radians. No row: the value as it is.
double angle_in_radians(const VariableInfo* info, double value);

// The turn the host gives a sprite for `value` of its rotation variable, in
// radians, clockwise on screen. A unit in "compass degrees" is a direction
// counted clockwise from north (a heading, a course, an ADF card setting);
// the picture it turns is a compass card, which turns the other way, so that
// the direction under the lubber line at the top is the value.
double sprite_turn(const VariableInfo* info, double value);

}  // namespace panel
