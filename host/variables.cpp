#include "host/variables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/systems/system.h"

namespace panel {
namespace {

int32_t to_int32(double value) {
    double t = std::trunc(value);
    if (!(t >= -2147483648.0)) return INT32_MIN;
    if (t > 4294967295.0) return INT32_MAX;
    // Values up to 2^32 - 1 wrap as unsigned bit patterns (0xFFFFFFFF is -1).
    if (t > 2147483647.0) return static_cast<int32_t>(static_cast<uint32_t>(t));
    return static_cast<int32_t>(t);
}

// Every system's variables in one catalogue, made once, with an index by token.
struct Catalogue {
    std::vector<VariableInfo> rows;
    std::unordered_map<uint32_t, size_t> index;
};

const Catalogue& catalogue() {
    static const Catalogue made = [] {
        Catalogue c;
        for (const System& system : all_systems()) {
            for (const VariableInfo& info : system.variables) {
                // A token listed by two systems keeps its first row; the
                // systems tests report the duplicate.
                if (c.index.emplace(info.token, c.rows.size()).second) c.rows.push_back(info);
            }
        }
        return c;
    }();
    return made;
}

}  // namespace

std::span<const VariableInfo> variable_catalogue() { return catalogue().rows; }

const VariableInfo* find_variable(uint32_t token) {
    const Catalogue& c = catalogue();
    auto it = c.index.find(token);
    return it == c.index.end() ? nullptr : &c.rows[it->second];
}

Variables::Variables() {
    for (const auto& info : variable_catalogue()) values_[info.token] = info.initial;
}

double Variables::get(uint32_t token) const {
    auto it = values_.find(token);
    return it == values_.end() ? 0.0 : it->second;
}

int32_t Variables::get_integer(uint32_t token) const { return to_int32(get(token)); }

void Variables::set(uint32_t token, double value) {
    const VariableInfo* info = find_variable(token);
    if (info != nullptr && info->type != VarType::Float64) value = to_int32(value);
    values_[token] = value;
}

void Variables::fill(MODULE_VAR& var) const {
    const VariableInfo* info = find_variable(var.token);
    var.value.raw = 0;
    if (info == nullptr) return;
    if (info->type == VarType::Float64) {
        var.value.number = get(var.token);
    } else {
        var.value.integer = get_integer(var.token);
    }
    var.host_type = static_cast<uint32_t>(info->type) + 1;
}

double var_number(const MODULE_VAR& var) {
    const VariableInfo* info = find_variable(var.token);
    if (info == nullptr) return 0.0;
    return info->type == VarType::Float64 ? var.value.number : var.value.integer;
}

}  // namespace panel
