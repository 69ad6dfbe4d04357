// How one FlightGear aircraft's property tree stands for the panel's
// variables and events: read from a mapping file (aircraft/flightgear/*.map,
// its format in README.md, "Flying with FlightGear"). Every variable of the
// catalogue has a row that names the property it comes from and how its value
// converts, or says the host's own model keeps it and why; every key event a
// row that names the property write it becomes, or says the host keeps it;
// every failure key the property that fails that system, or the host.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/catalogue.h"

namespace panel::flightgear {

// A malformed mapping file: "FILE:LINE: cause".
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// From a property's value to a variable's, and back where a write needs it.
struct Conversion {
    enum class Kind {
        Linear,  // value * scale + offset, within [min, max]
        Mhz,     // a frequency in MHz as four BCD digits, the leading 1 implied
        Bcd,     // a whole number as BCD digits (the transponder code, kHz)
        Table,   // an enumeration: the row of the nearest whole number
        Flags,   // the value of the first of several properties that is true
    };
    Kind kind = Kind::Linear;
    double scale = 1;
    double offset = 0;
    std::optional<double> min, max;
    // Table: property value -> variable value.
    std::vector<std::pair<double, double>> table;
    // Flags: (property, value when it is true), in order; none true gives 0.
    std::vector<std::pair<size_t, double>> flags;
    // (property, value): while that boolean property is true the variable
    // reads the value, and writing the value sets it (the key held at START
    // while the starter cranks); written false for any other value.
    std::optional<std::pair<size_t, double>> while_true;

    // The variable's value for `property` (a property's value; for Flags, ignored).
    double to_variable(double property) const;
    // The property's value for a variable's value; nothing for Flags.
    std::optional<double> to_property(double variable) const;
};

// A variable FlightGear supplies, or the host keeps (`property` absent).
struct VariableRow {
    uint32_t token = 0;
    std::optional<size_t> property;  // index into PropertyMap::paths
    Conversion conversion;
    std::string host_reason;
    int line = 0;
};

// What a key event becomes in FlightGear.
struct EventRow {
    enum class Action {
        Host,     // the host's systems model keeps it
        Write,    // after the host's effect, the variable's new value to its property
        Toggle,   // the property's boolean turned over
        Set,      // the property set to a value
        Step,     // the property stepped by `amount`, held within or wrapped around [min, max]
        Command,  // a FlightGear command run
    };
    uint32_t id = 0;
    Action action = Action::Host;
    uint32_t variable = 0;  // Write
    size_t property = 0;    // Toggle, Set, Step
    double amount = 0, min = 0, max = 0;
    bool wrap = false;
    std::string command;  // Command
    std::string host_reason;
    int line = 0;
};

// A failure key and the boolean property that says the system works.
struct FailureRow {
    uint32_t key = 0;
    std::optional<size_t> property;
    std::string host_reason;
    int line = 0;
};

struct PropertyMap {
    std::string file;
    std::string aircraft;  // the FlightGear aircraft it is for (`aircraft NAME`)
    std::vector<std::string> paths;  // every property named, each once
    std::vector<VariableRow> variables;
    std::vector<EventRow> events;
    std::vector<FailureRow> failures;

    const VariableRow* variable(uint32_t token) const;
    const EventRow* event(uint32_t id) const;
};

// Reads a mapping against the catalogue: every variable, event and failure
// key needs exactly one row. Throws MapError naming file, line and cause.
PropertyMap parse_property_map(const std::string& text, const std::string& file, const Catalogue& catalogue);
PropertyMap read_property_map(const std::string& path, const Catalogue& catalogue);

}  // namespace panel::flightgear
