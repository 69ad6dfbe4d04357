#include "host/variables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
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

// Every system's variables in one catalogue, made once.
const RowTable<VariableInfo>& catalogue() {
    static const RowTable<VariableInfo> table(&System::variables, &VariableInfo::token);
    return table;
}

}  // namespace

std::span<const VariableInfo> variable_catalogue() { return catalogue().rows(); }

const VariableInfo* find_variable(uint32_t token) { return catalogue().find(token); }

Variables::Variables() : dense_(kDense, 0.0) {
    for (const auto& info : variable_catalogue()) set(info.token, info.initial);
}

double Variables::get(uint32_t token) const {
    if (token < kDense) return dense_[token];
    auto it = values_.find(token);
    return it == values_.end() ? 0.0 : it->second;
}

int32_t Variables::get_integer(uint32_t token) const { return to_int32(get(token)); }

void Variables::set(uint32_t token, double value) {
    const VariableInfo* info = find_variable(token);
    if (info != nullptr && info->type != VarType::Float64) value = to_int32(value);
    if (token < kDense) {
        dense_[token] = value;
    } else {
        values_[token] = value;
    }
}

double Variables::fill(MODULE_VAR& var) const {
    const VariableInfo* info = find_variable(var.token);
    var.value.raw = 0;
    if (info == nullptr) return 0.0;
    var.host_type = static_cast<uint32_t>(info->type) + 1;
    if (info->type == VarType::Float64) {
        var.value.number = get(var.token);
        return var.value.number;
    }
    var.value.integer = get_integer(var.token);
    return var.value.integer;
}

double var_number(const MODULE_VAR& var) {
    const VariableInfo* info = find_variable(var.token);
    if (info == nullptr) return 0.0;
    return info->type == VarType::Float64 ? var.value.number : var.value.integer;
}

namespace {

bool unit_starts(const VariableInfo* info, const char* prefix) {
    return info != nullptr && std::strncmp(info->unit, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

double angle_in_radians(uint32_t token, double value) {
    const VariableInfo* info = find_variable(token);
    bool degrees = unit_starts(info, "degrees") || unit_starts(info, "compass degrees");
    return degrees ? value * (std::numbers::pi / 180) : value;
}

double sprite_turn(uint32_t token, double value) {
    double turn = angle_in_radians(token, value);
    return unit_starts(find_variable(token), "compass degrees") ? -turn : turn;
}

}  // namespace panel
