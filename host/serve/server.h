// The live panel's server: HTTP for the page's files and pictures, a
// WebSocket for each page, and the update loop at 18 cycles a second, all
// on one thread (Boost.Beast on Boost.Asio, each kind of connection in a
// file of its own). Pages send the mouse and the tools' requests; every
// cycle each page gets what changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/serve/live_panel.h"
#include "host/serve/request_guard.h"

namespace panel::serve {

class Server {
public:
    // Listens on `address`:`port` (port 0: any free port), answering to
    // the loopback names, IP addresses, `address` and `allowed_hosts`, and
    // only to requests with one of `tokens` when it asks for any
    // (request_guard.h). Throws std::runtime_error naming the address when
    // it cannot.
    Server(LivePanel& panel, const std::string& address, uint16_t port,
           std::vector<std::string> allowed_hosts = {}, Tokens tokens = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    uint16_t port() const;
    // The address:port other machines open the panel at, for the codes a
    // page opened on this machine shares.
    void set_address_for_others(std::string host);
    // Runs the loop and serves until stop() (from any thread) or, with
    // `signals`, until SIGINT or SIGTERM.
    void run(bool signals);
    void stop();
    // Bytes of WebSocket messages handed to pages so far.
    uint64_t bytes_sent() const;
    // Pictures and fonts prepared and kept so far.
    size_t pictures_kept() const;
    // Pictures being made (a first page's, made after the first cycle, or asked for).
    size_t pictures_making() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace panel::serve
