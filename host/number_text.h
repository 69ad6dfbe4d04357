// The one reader of numbers written as text, for the command line, panel
// scripts and panel configurations alike. A number is decimal (-12.5, 3e2)
// or a hexadecimal whole number after 0x (0x2345, -0x10), and nothing else:
// no spaces, no trailing characters, no infinities. Every field gives its
// range, and a number outside it is refused in words.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace panel {

// A number that is malformed or out of its field's range. The message names
// the field: `bad number "1x" for --scale`, `--window 4294967296 is out of
// range (0 to 4294967295)`.
struct NumberError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// A whole number within least..most (both included).
int64_t read_integer(std::string_view text, std::string_view field, int64_t least, int64_t most);

// A number within least..most; with `least_excluded`, above least.
double read_number(std::string_view text, std::string_view field, double least, double most,
                   bool least_excluded = false);

// Whether the text is a hexadecimal number ("0x..." or "-0x...").
bool is_hexadecimal(std::string_view text);

}  // namespace panel
