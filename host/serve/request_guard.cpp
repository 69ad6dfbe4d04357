#include "host/serve/request_guard.h"

#include <algorithm>
#include <cctype>

namespace panel::serve {
namespace {

// The name without its port: "127.0.0.1:8080" -> "127.0.0.1", "[::1]:80" -> "[::1]".
std::string_view without_port(std::string_view host) {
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

}  // namespace

bool RequestGuard::host_allowed(std::string_view host) const {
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
