// The lines of a panel configuration as its section readers see them: a
// `key=value` line with its file and line, and the numbers it holds, each
// fault thrown as a ConfigError naming the file and line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/panel_config.h"

namespace panel::config {

std::string trim(const std::string& s);

// "NN" after a fixed prefix, as a number; -1 when the rest is not digits.
int numbered(const std::string& name, const std::string& prefix);

[[noreturn]] void fail(const std::string& path, int line, const std::string& what);

// One number of a list, its name as messages give it and its range.
struct Field {
    const char* name;
    int64_t least;
    int64_t most;
};

// One `key=value` line, as the reader of its key sees it.
struct KeyLine {
    const std::string& path;
    int line;
    std::string key;
    std::string value;

    [[noreturn]] void fail(const std::string& what) const { config::fail(path, line, what); }

    int64_t integer(const std::string& text, const Field& field) const;

    // A list of numbers separated by commas, one field each, at least `least`
    // of them; an empty part (a trailing comma) is a missing number.
    std::vector<int32_t> integers(const std::string& text, const std::vector<Field>& fields, size_t least,
                                  const std::string& what) const;
};

}  // namespace panel::config
