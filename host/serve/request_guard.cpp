/*
 * Decides what an HTTP request may do. access reads a token from the query, or else from the
 * cookie named cookie_, and compares it with the operate and watch tokens over the whole secret.
 * host_allowed and origin_allowed check the Host and Origin headers against localhost, IP literals
 * and the configured names. The file also makes and checks tokens, and picks the address to show
 * others when the server was reached through loopback.
 */
#include "host/serve/request_guard.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <stdexcept>

namespace panel::serve {
namespace {

// The name without its port: "127.0.0.1:8080" -> "127.0.0.1", "[::1]:80" -> "[::1]".
std::string_view without_port(std::string_view host) {
    // When no ']' is found, find gives npos and npos + 1 is 0, so "[::1" yields an empty name.
    if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);
    return host.substr(0, host.find(':'));
}

bool lower_equal(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Four dotted decimal numbers up to 255, or an IPv6 address in brackets.
bool ip_literal(std::string_view name) {
    // Between the brackets only hex digits, ':' and '.' may appear, so the first other character
    // must be the closing bracket.
    if (name.size() > 2 && name.front() == '[' && name.back() == ']')
        return name.find_first_not_of("0123456789abcdefABCDEF:.", 1) == name.size() - 1;
    int parts = 0;
    size_t i = 0;
    while (i <= name.size()) {
        size_t end = name.find('.', i);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(i, end - i);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        i = end + 1;
    }
    return parts == 4;
}

// The value of `name` in "a=1; b=2" (cookies) or "a=1&b=2" (a query).
std::string_view value_in(std::string_view list, char separator, std::string_view name) {
    while (!list.empty()) {
        size_t end = list.find(separator);
        std::string_view pair = list.substr(0, end);
        while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
        // The name must be followed at once by '=' and a non-empty value, so "tokenx=1" and
        // "token=" do not match. The first match wins.
        if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=')
            return pair.substr(name.size() + 1);
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace

// Returns 32 hex digits from four 32-bit draws, each written lowest nibble first.
std::string new_token() {
    std::random_device random;  // the kernel's random source
    static const char kDigits[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 4; ++i) {
        uint32_t bits = random();
        for (int d = 0; d < 8; ++d, bits >>= 4) token += kDigits[bits & 15];
    }
    return token;
}

void check_token(const std::string& token, const char* option) {
    bool plain = std::all_of(token.begin(), token.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    // Throws invalid_argument naming the option for a token shorter than 16 characters or with any
    // other character.
    if (token.size() < 16 || !plain)
        throw std::invalid_argument(std::string(option) + " needs at least 16 letters, digits, - or _");
}

bool same_secret(std::string_view given, std::string_view secret) {
    // Every byte of the secret is looked at, whatever differs first.
    unsigned char differ = given.size() != secret.size();
    for (size_t i = 0; i < secret.size(); ++i)
        differ |= static_cast<unsigned char>((i < given.size() ? given[i] : 0) ^ secret[i]);
    return differ == 0;
}

std::string_view RequestGuard::query_token(std::string_view target) {
    size_t query = target.find('?');
    if (query == std::string_view::npos) return {};
    return value_in(target.substr(query + 1), '&', "token");
}

std::string_view RequestGuard::address_for_others(std::string_view host) const {
    const std::string_view name = without_port(host);
    // localhost in any case, 127.*, and [::1] are replaced by for_others_ when one is set. Any
    // other host is returned as given, port included.
    const bool loopback = lower_equal(name, "localhost") || name.substr(0, 4) == "127." || name == "[::1]";
    return loopback && !for_others_.empty() ? std::string_view(for_others_) : host;
}

std::string RequestGuard::cookie_name(uint16_t port) { return "panel-token-" + std::to_string(port); }

Access RequestGuard::access(std::string_view target, std::string_view cookies) const {
    // With no token required, read_only alone chooses between watching and operating.
    if (!tokens_.required()) return tokens_.read_only ? Access::Watch : Access::Operate;
    std::string_view token = query_token(target);
    if (token.empty()) token = value_in(cookies, ';', cookie_);
    if (token.empty()) return Access::None;
    // The operate token is checked first and never under read_only, so a token equal to both
    // secrets operates.
    if (!tokens_.read_only && !tokens_.operate.empty() && same_secret(token, tokens_.operate)) return Access::Operate;
    if (!tokens_.watch.empty() && same_secret(token, tokens_.watch)) return Access::Watch;
    return Access::None;
}

bool RequestGuard::host_allowed(std::string_view host) const {
    // A request without a Host header is let through.
    if (host.empty()) return true;
    std::string_view name = without_port(host);
    if (lower_equal(name, "localhost") || ip_literal(name)) return true;
    return std::any_of(names_.begin(), names_.end(), [&](const std::string& n) { return lower_equal(name, n); });
}

bool RequestGuard::origin_allowed(std::string_view origin, std::string_view host) {
    if (origin.empty()) return true;
    return !host.empty() && origin.substr(0, 7) == "http://" && lower_equal(origin.substr(7), host);
}

}  // namespace panel::serve
