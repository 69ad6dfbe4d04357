// The host's simulation variables: the store that holds the current value
// of every token of the catalogue it was made with (and of any other token
// set, untyped).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/gauge.h"
#include "host/catalogue.h"

namespace panel {

// Current values. Integer-typed variables hold whole numbers within 32 bits.
class Variables {
public:
    // Every variable of the catalogue at its starting value. The catalogue
    // outlives the store.
    explicit Variables(const Catalogue& catalogue);

    const Catalogue& catalogue() const { return *catalogue_; }

    double get(uint32_t token) const;
    int32_t get_integer(uint32_t token) const;
    // Stores `value` as the variable's type holds it (integers truncate toward zero).
    void set(uint32_t token, double value);

    // Writes the current value into a module's variable record, typed as the
    // host types that token; an unknown token reads 0. Returns the value as
    // a number.
    double fill(MODULE_VAR& var) const;

private:
    // Tokens below kDense (every token of the catalogue) are held by index,
    // since every gauge update reads them; any other in the map.
    static constexpr uint32_t kDense = 4096;
    const Catalogue* catalogue_;
    std::vector<double> dense_;
    std::unordered_map<uint32_t, double> values_;
};

}  // namespace panel
