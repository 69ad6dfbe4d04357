/*
 * Holds each token's current value, in a dense vector for tokens below kDense and a map for the
 * rest; set converts values of integer-typed catalogue variables to 32-bit integers, and fill
 * copies a value into a module's record with its type.
 */
#include "host/variables.h"

#include <cmath>

namespace panel {
namespace {

int32_t to_int32(double value) {
    double t = std::trunc(value);
    // NaN fails this test and reads as INT32_MIN; values above 2^32 - 1 clamp to INT32_MAX, and
    // 3000000000 wraps to -1294967296.
    if (!(t >= -2147483648.0)) return INT32_MIN;
    if (t > 4294967295.0) return INT32_MAX;
    // Values up to 2^32 - 1 wrap as unsigned bit patterns (0xFFFFFFFF is -1).
    if (t > 2147483647.0) return static_cast<int32_t>(static_cast<uint32_t>(t));
    return static_cast<int32_t>(t);
}

}  // namespace

Variables::Variables(const Catalogue& catalogue) : catalogue_(&catalogue), dense_(kDense, 0.0) {
    for (const auto& info : catalogue.variables()) set(info.token, info.initial);
}

double Variables::get(uint32_t token) const {
    if (token < kDense) return dense_[token];
    auto it = values_.find(token);
    // A token above the dense range that was never set reads 0.
    return it == values_.end() ? 0.0 : it->second;
}

int32_t Variables::get_integer(uint32_t token) const { return to_int32(get(token)); }

void Variables::set(uint32_t token, double value) {
    const VariableInfo* info = catalogue_->variable(token);
    if (info != nullptr && info->type != VarType::Float64) value = to_int32(value);
    if (token < kDense) {
        dense_[token] = value;
    } else {
        values_[token] = value;
    }
}

double Variables::fill(MODULE_VAR& var) const {
    const VariableInfo* info = catalogue_->variable(var.token);
    var.value.raw = 0;
    if (info == nullptr) return 0.0;
    // The record's type code is one more than the catalogue's VarType value.
    var.host_type = static_cast<uint32_t>(info->type) + 1;
    if (info->type == VarType::Float64) {
        var.value.number = get(var.token);
        return var.value.number;
    }
    var.value.integer = get_integer(var.token);
    return var.value.integer;
}

}  // namespace panel
