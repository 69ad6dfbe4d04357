// Who may reach the live panel. A browser sends every request with the
// name it used for the server (Host) and every WebSocket with the page it
// comes from (Origin): a page of another site must not operate the panel
// (cross-site WebSocket hijacking), nor a site whose name was made to point
// here reach it under that name (DNS rebinding).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace panel::serve {

class RequestGuard {
public:
    // The names the server answers to beside the loopback names and IP
    // addresses: the address it listens on, and names the user allowed.
    explicit RequestGuard(std::vector<std::string> names = {}) : names_(std::move(names)) {}

    // A request's Host (with or without its port): a loopback name
    // (localhost, 127.0.0.1, [::1]), any IP address written as one (a
    // tablet opens the server's own address; rebinding needs a name), or
    // one of the allowed names. No Host at all (a program, not a browser)
    // is let in.
    bool host_allowed(std::string_view host) const;
    // A WebSocket upgrade's Origin: the page's own, http://HOST exactly, for
    // the request's Host. No Origin (a program, not a browser) is let in;
    // "null" (a sandboxed page, a file) is not.
    static bool origin_allowed(std::string_view origin, std::string_view host);

private:
    std::vector<std::string> names_;
};

}  // namespace panel::serve
