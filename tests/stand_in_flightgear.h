// A stand-in FlightGear for the tests: its HTTP server's two doors as the
// panel uses them, on a free loopback port and a thread of its own.
// GET /json/PATH answers {"path","name","value"} or 404 for a property it
// lacks; the WebSocket at /PropertyListener takes addListener, set and exec
// commands and pushes {"path","value"} for every change of a property
// listened to (the current value first, when listening starts).
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace panel::test {

class StandInFlightGear {
public:
    // Listens on `port` (0: any free one).
    explicit StandInFlightGear(uint16_t port = 0);
    ~StandInFlightGear();

    uint16_t port() const;
    // A property changes (made when new), and every listener hears it.
    void set(const std::string& path, const nlohmann::json& value);
    // A change FlightGear makes and does not tell its listeners of (a real
    // one, busy, sometimes does not).
    void set_unheard(const std::string& path, const nlohmann::json& value);
    nlohmann::json get(const std::string& path) const;
    // Text sent as it is to every listener.
    void send_raw(const std::string& text);
    // The set and exec commands the panel sent, in order.
    std::vector<nlohmann::json> commands() const;
    void clear_commands();
    // How many properties are listened to now.
    size_t listened() const;
    // Waits up to `timeout` for `done`, polling.
    template <typename Done>
    static bool wait_for(Done done, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // FlightGear quits: every connection closes and nobody listens any more.
    void quit();

private:
    struct State;
    std::shared_ptr<State> state_;
};

template <typename Done>
bool StandInFlightGear::wait_for(Done done, std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

}  // namespace panel::test
