// Who may reach the live panel. A browser sends every request with the
// name it used for the server (Host) and every WebSocket with the page it
// comes from (Origin): a page of another site must not operate the panel
// (cross-site WebSocket hijacking), nor a site whose name was made to point
// here reach it under that name (DNS rebinding). A server other machines
// can reach also wants a secret: the token in the address it prints, which
// the page then carries in a cookie.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace panel::serve {

// What a request may do with the panel.
enum class Access { None, Watch, Operate };

// The tokens a server asks for; an empty one is not asked for.
struct Tokens {
    std::string operate;
    std::string watch;
    // No page operates, whatever it carries.
    bool read_only = false;

    bool required() const { return !operate.empty() || !watch.empty(); }
};

// A fresh secret: 128 random bits as 32 hexadecimal digits.
std::string new_token();
// A token the user gave: at least 16 of A-Z a-z 0-9 - _ (it goes into
// addresses and cookies as it is). Throws std::invalid_argument naming `option`.
void check_token(const std::string& token, const char* option);
// Equal, in a time that does not depend on where they differ.
bool same_secret(std::string_view given, std::string_view secret);

class RequestGuard {
public:
    // The names the server answers to beside the loopback names and IP
    // addresses: the address it listens on, and names the user allowed.
    explicit RequestGuard(std::vector<std::string> names = {}, Tokens tokens = {})
        : names_(std::move(names)), tokens_(std::move(tokens)) {}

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

    // What a request may do: by the token in its target's query
    // ("?token=..."), else by the one in its cookie. A server that asks for
    // no token lets everyone operate (or watch, when read-only).
    Access access(std::string_view target, std::string_view cookies) const;
    // The token in a target's query, if any.
    static std::string_view query_token(std::string_view target);
    // The cookie that keeps a page's token for the server on `port`
    // (browsers keep cookies by name, not port: two servers on one machine
    // keep theirs apart).
    static std::string cookie_name(uint16_t port);
    void set_port(uint16_t port) { cookie_ = cookie_name(port); }
    // The name other machines reach the server by (address:port), for the
    // addresses a page shares: a page opened under a loopback name would
    // otherwise share an address only this machine can open.
    void set_address_for_others(std::string host) { for_others_ = std::move(host); }
    std::string_view address_for_others(std::string_view host) const;
    const Tokens& tokens() const { return tokens_; }

private:
    std::vector<std::string> names_;
    Tokens tokens_;
    std::string cookie_ = cookie_name(0);
    std::string for_others_;
};

}  // namespace panel::serve
