/*
 * Turns number text into checked values and throws NumberError with the field's name when the text
 * is malformed or out of range. `parse` is the single grammar check: an optional minus, then
 * either 0x and hexadecimal digits or decimal digits with an optional fraction and exponent.
 * `read_integer` and `read_number` both call it and then apply their own range rules. `bad` words
 * the message for malformed text, and `number_text` writes the range bounds into the range
 * messages.
 */
#include "host/number_text.h"

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace panel {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool hex_digit(char c) { return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Empty text gets its own message. Otherwise at most 40 characters are shown, control bytes as
// \xNN and "..." after longer text, so "1\t2" shows as "1\x092".
[[noreturn]] void bad(std::string_view text, std::string_view field) {
    if (text.empty()) throw NumberError("missing number for " + std::string(field));
    std::string shown;
    for (char c : text.substr(0, 40)) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    if (text.size() > 40) shown += "...";
    throw NumberError("bad number \"" + shown + "\" for " + std::string(field));
}

std::string number_text(double v) {
    // Whole values below 1e15 print as integers, so 4294967295 is not written in exponent form.
    // Every other value prints with 10 significant digits.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
    std::ostringstream s;
    s << std::setprecision(10) << v;
    return s.str();
}

// The value of a number of either form; hexadecimal values beyond 2^53
// lose nothing that matters, since every range lies far inside that, and
// values beyond a double are infinite, outside every range.
struct Parsed {
    double value;
    // Also true for an infinity, since trunc leaves it unchanged.
    bool whole;
};

Parsed parse(std::string_view text, std::string_view field) {
    bool negative = !text.empty() && text[0] == '-';
    std::string_view body = negative ? text.substr(1) : text;
    // At least one character must follow 0x. A bare "0x" falls to the decimal branch, where the
    // 'x' is left unread and the text is refused.
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        std::string_view digits = body.substr(2);
        for (char c : digits) {
            if (!hex_digit(c)) bad(text, field);
        }
        size_t first = digits.find_first_not_of('0');
        // Leading zeros are skipped first. More than 15 significant digits (over 60 bits) counts
        // as infinite, so 0x1000000000000000 is out of every range.
        if (first != std::string_view::npos && digits.size() - first > 15)
            return {negative ? -HUGE_VAL : HUGE_VAL, true};  // beyond every range
        uint64_t v = 0;
        // At most 15 hex digits reach here, so from_chars cannot overflow. All zeros leaves v at
        // 0.
        if (first != std::string_view::npos) std::from_chars(digits.data() + first, digits.data() + digits.size(), v, 16);
        double d = static_cast<double>(v);
        return {negative ? -d : d, true};
    }
    // Decimal: digits, an optional fraction, an optional exponent.
    size_t i = 0, n = body.size();
    size_t integer_digits = 0, fraction_digits = 0;
    while (i < n && digit(body[i])) ++i, ++integer_digits;
    if (i < n && body[i] == '.') {
        ++i;
        while (i < n && digit(body[i])) ++i, ++fraction_digits;
    }
    // Refuses "", "-", "." and "e5". Accepts "5." and ".5". A leading '+' also lands here, because
    // no digit is read.
    if (integer_digits + fraction_digits == 0) bad(text, field);
    if (i < n && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < n && (body[i] == '+' || body[i] == '-')) ++i;
        size_t exponent_digits = 0;
        while (i < n && digit(body[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) bad(text, field);
    }
    // Anything left over is refused, including spaces and a second sign.
    if (i != n) bad(text, field);
    // The grammar is checked: strtod reads exactly this text ("C" locale).
    // Beyond a double's range it gives an infinity, beyond every range, or 0.
    std::string copy(text);
    double v = std::strtod(copy.c_str(), nullptr);
    // "3e2" is whole (300) and "2.5" is not.
    return {v, v == std::trunc(v)};
}

}  // namespace

// Only the prefix is tested; the digits are checked by parse.
bool is_hexadecimal(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

int64_t read_integer(std::string_view text, std::string_view field, int64_t least, int64_t most) {
    Parsed p = parse(text, field);
    // Infinite values skip this test, so "1e400" is reported as out of range rather than as not
    // whole.
    if (!p.whole && std::isfinite(p.value)) throw NumberError(std::string(field) + " " + std::string(text) + " is not a whole number");
    if (!(p.value >= static_cast<double>(least) && p.value <= static_cast<double>(most)))
        throw NumberError(std::string(field) + " " + std::string(text) + " is out of range (" + std::to_string(least) +
                          " to " + std::to_string(most) + ")");
    return static_cast<int64_t>(p.value);
}

double read_number(std::string_view text, std::string_view field, double least, double most, bool least_excluded) {
    double v = parse(text, field).value;
    // Unlike read_integer, an infinity is refused with its own message before the range test.
    if (std::isinf(v)) throw NumberError(std::string(field) + " " + std::string(text) + " is beyond a 64-bit float");
    // With least 0 excluded and most 10, "0" is refused and "0.001" is accepted, and the message
    // reads "above 0, at most 10".
    if (!(v >= least && v <= most) || (least_excluded && v == least)) {
        std::string range = least_excluded ? "above " + number_text(least) + ", at most " + number_text(most)
                                           : number_text(least) + " to " + number_text(most);
        throw NumberError(std::string(field) + " " + std::string(text) + " is out of range (" + range + ")");
    }
    return v;
}

}  // namespace panel
