// The link to a running FlightGear: its built-in HTTP server (fgfs
// --httpd=PORT), whose WebSocket at /PropertyListener pushes the value of
// each property listened to, then every change of it, and takes writes and
// commands; a property that pushed nothing after a while is read once under
// /json/PATH, which tells the ones this FlightGear lacks. (FlightGear answers
// its HTTP server once a frame: reading every property that way would take
// as many frames.) The link runs on a
// thread of its own: it retries with backoff while FlightGear is absent and
// reconnects when it quits; the latest value of every property stays with
// the link meanwhile, so that the gauges hold theirs. Malformed, unexpected
// or oversized messages are reported and skipped.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace panel::flightgear {

struct LinkStatus {
    enum class State { Waiting, Connected, Lost };
    State state = State::Waiting;
    // "waiting for FlightGear at 127.0.0.1:5400", "connected to ...",
    // "lost FlightGear at ...: end of stream; reconnecting".
    std::string text;
    // Mean time from a change arriving to the update that took it, ms.
    double delay_ms = 0;
    uint64_t changes = 0;   // property changes received
    uint64_t skipped = 0;   // messages reported and skipped
    uint64_t connections = 0;
    std::vector<std::string> missing;  // properties this FlightGear lacks
};

// One property's latest value, for whoever reads the link.
struct PropertyChange {
    size_t property;
    double value;
    // Whether FlightGear sent it (else the panel wrote it), and when it came.
    bool from_flightgear;
    std::chrono::steady_clock::time_point arrived;
};

struct LinkOptions {
    std::chrono::milliseconds first_retry{250};
    std::chrono::milliseconds longest_retry{4000};
    // A message from FlightGear longer than this is reported and skipped.
    size_t largest_message = 16 * 1024;
    // How long after listening starts a property that sent nothing is read
    // over HTTP.
    std::chrono::milliseconds settle{2000};
    // How often every property's value is asked for again: a busy FlightGear
    // now and then leaves a change untold to a listener, and a value that
    // changes once would stay stale. 0: never.
    std::chrono::milliseconds refresh{5000};
    // Each report, on the link's thread (the serve command prints them).
    std::function<void(const std::string&)> report;
};

class FlightGearLink {
public:
    // `host` is a name or address (loopback unless the user names another),
    // `paths` the properties to read and subscribe to, by index.
    FlightGearLink(std::string host, uint16_t port, std::vector<std::string> paths, LinkOptions options = {});
    ~FlightGearLink();
    FlightGearLink(const FlightGearLink&) = delete;
    FlightGearLink& operator=(const FlightGearLink&) = delete;

    const std::string& address() const { return address_; }
    const std::vector<std::string>& paths() const { return paths_; }

    // The properties whose value changed after `seen` (a reader's count,
    // 0 at first: every property with a value), latest value each;
    // returns the count to give next time.
    uint64_t changes_since(uint64_t seen, std::vector<PropertyChange>& out);
    // Whether FlightGear was found to lack a property.
    bool missing(size_t property) const;
    // The latest value known of a property, if any.
    std::optional<double> value(size_t property) const;

    // A property write to FlightGear. It is the property's latest value at
    // once (the panel wrote last); a change FlightGear sends later wins.
    // Made while FlightGear is away, it is sent when FlightGear is back.
    void set(size_t property, double value);
    // A FlightGear command, without arguments.
    void command(const std::string& name);

    // Records how long changes waited for the update that took them.
    void note_delay(double ms);
    LinkStatus status() const;

private:
    struct Slot {
        double value = 0;
        uint64_t seq = 0;  // 0: no value yet
        bool missing = false;
        bool from_flightgear = false;
        uint64_t heard_in = 0;  // the connection FlightGear last sent it on
        std::chrono::steady_clock::time_point arrived;
    };
    class Session;

    void run();
    void receive(const std::string& message);
    void take_value(size_t property, double value);
    void report(const std::string& text);
    // `write`: the property a set writes, kept while FlightGear is away.
    void send(std::string message, std::optional<size_t> write = std::nullopt);

    const std::string host_;
    const uint16_t port_;
    const std::string address_;
    const std::vector<std::string> paths_;
    const LinkOptions options_;
    std::unordered_map<std::string, size_t> index_;

    mutable std::mutex mutex_;
    std::vector<Slot> slots_;
    uint64_t seq_ = 0;
    LinkStatus status_;
    std::vector<bool> reported_missing_;
    double delay_sum_ = 0;
    uint64_t delay_count_ = 0;
    uint64_t reports_ = 0;

    std::unique_ptr<Session> session_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// "HOST:PORT" or "PORT" (loopback) -> host and port; throws
// std::invalid_argument naming the fault.
std::pair<std::string, uint16_t> parse_flightgear_address(const std::string& text);

// A property path as FlightGear names it back: "[0]" left out.
std::string plain_path(const std::string& path);

}  // namespace panel::flightgear
