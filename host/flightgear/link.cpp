/*
 * Keeps a connection to FlightGear on a thread of its own and holds the latest value of each
 * listed property for the panel to read. The constructor spawns one coroutine on the Session's
 * io_context. It resolves the address, opens the WebSocket, sends any kept writes and the
 * addListener requests, then feeds each message to receive, which checks it and hands the number
 * to take_value. On any exception it clears the socket and retries with doubling delays. Each
 * connection also starts check_silent and refresh. Slots, status and counters sit under mutex_ for
 * the panel's calls, while set and command reach the outbox by posting onto the io_context.
 */
#include "host/flightgear/link.h"

// Boost 1.74's coroutine support uses std::exchange without including it.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <cmath>
#include <deque>
#include <map>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace panel::flightgear {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using nlohmann::json;

namespace {

// How long a connection attempt, and each reading of a property, may take.
constexpr auto kConnectTimeout = std::chrono::seconds(3);
// Reports beyond this many are counted, not printed.
constexpr uint64_t kMostReports = 20;

// A number out of a property's JSON value: a number, a boolean, or a text
// holding one ("true"/"false" too). Nothing for anything else.
std::optional<double> number_of(const json& value) {
    // Booleans count as 1 and 0, so a switch property reads like any other number.
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_number()) {
        double v = value.get<double>();
        // NaN and infinities are refused here rather than passed on to the gauges.
        if (std::isfinite(v)) return v;
        return std::nullopt;
    }
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s == "true") return 1.0;
        if (s == "false") return 0.0;
        // An empty text holds no number, and strtod would consume nothing from it.
        if (s.empty()) return std::nullopt;
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        // The whole text must be used. For example, "12.5" gives 12.5, but "12abc" stops at 'a'
        // and gives nothing, and "inf" fails isfinite.
        if (end == s.c_str() + s.size() && std::isfinite(v)) return v;
    }
    return std::nullopt;
}

}  // namespace

std::string plain_path(const std::string& path) {
    std::string p = path;
    // Every "[0]" is erased, so "/a[0]/b[0]" becomes "/a/b". Any other index, such as "[1]", stays
    // in the path.
    for (size_t at; (at = p.find("[0]")) != std::string::npos;) p.erase(at, 3);
    return p;
}

std::pair<std::string, uint16_t> parse_flightgear_address(const std::string& text) {
    std::string host = "127.0.0.1", port = text;
    // The last colon splits the text, so "[::1]:5400" gives host "[::1]" and port "5400". Text
    // with no colon is all port, and the host stays loopback.
    size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        // Brackets around an IPv6 host are stripped. A bare "[]" is too short to be stripped and
        // stays as the host.
        if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
        if (host.empty()) throw std::invalid_argument("--flightgear " + text + ": no host before the colon");
    }
    // The length and digit checks run before stoul, so stoul never sees a sign, a space or a
    // number too large for it. "0" and "65536" are refused by the range test.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
        std::stoul(port) == 0 || std::stoul(port) > 65535)
        throw std::invalid_argument("--flightgear " + text + ": the port is a number from 1 to 65535");
    return {host, static_cast<uint16_t>(std::stoul(port))};
}

// The link's thread: its I/O, one connection at a time, and the messages
// waiting to go out on the current one (written one after another).
class FlightGearLink::Session {
public:
    net::io_context ioc;
    // Null while no connection is up. send tests it to choose between queueing a message and
    // keeping a write, and the coroutines compare against it to notice that their connection was
    // replaced.
    std::shared_ptr<websocket::stream<beast::tcp_stream>> ws;
    std::deque<std::string> outbox;
    // Ensures at most one write_all per connection, since a WebSocket stream takes one async_write
    // at a time. Messages queued meanwhile are picked up by the running loop.
    bool writing = false;
    // The panel's writes made while FlightGear was away, the latest of each
    // property, sent first when it is back.
    std::map<size_t, std::string> kept;

    static net::awaitable<void> check_silent(FlightGearLink& link, tcp::resolver::results_type endpoints,
                                             std::shared_ptr<void> connection);
    static net::awaitable<void> refresh(FlightGearLink& link, std::shared_ptr<void> connection);

    void start_writing() {
        // Does nothing while a writer runs (its loop drains what is added), with no connection, or
        // with nothing queued.
        if (writing || !ws || outbox.empty()) return;
        writing = true;
        net::co_spawn(ioc, write_all(ws), net::detached);
    }

    net::awaitable<void> write_all(std::shared_ptr<websocket::stream<beast::tcp_stream>> stream) {
        try {
            // The loop stops once ws points to another stream, so messages queued for a new
            // connection are not sent on an old one. Each message is moved out first so its buffer
            // outlives the await.
            while (stream == ws && !outbox.empty()) {
                std::string message = std::move(outbox.front());
                outbox.pop_front();
                co_await stream->async_write(net::buffer(message), net::use_awaitable);
            }
        } catch (const std::exception&) {
            // The reading side sees the connection go and says so.
        }
        // Only the writer of the current connection clears the flag. A late-ending writer of an
        // old stream must not let a second writer start on the new one, whose flag the reconnect
        // already reset.
        if (stream == ws) writing = false;
    }
};

// Every property asked for again, now and then, for as long as the
// connection lasts: FlightGear answers each `get` with its value, as it
// sends a change.
net::awaitable<void> FlightGearLink::Session::refresh(FlightGearLink& l, std::shared_ptr<void> connection) {
    // The timer is waited on before the first round, so the first re-ask comes one interval after
    // listening starts.
    net::steady_timer timer(co_await net::this_coro::executor);
    for (;;) {
        timer.expires_after(l.options_.refresh);
        co_await timer.async_wait(net::use_awaitable);
        // The connection token is compared by pointer with the current socket, so a lost or
        // replaced connection ends this loop at its next tick.
        if (l.session_->ws != connection) co_return;
        for (const std::string& path : l.paths_)
            l.session_->outbox.push_back(json{{"command", "get"}, {"node", path}}.dump());
        l.session_->start_writing();
    }
}

net::awaitable<void> FlightGearLink::Session::check_silent(FlightGearLink& l, tcp::resolver::results_type endpoints,
                                                           std::shared_ptr<void> connection) {
    auto ex = co_await net::this_coro::executor;
    net::steady_timer timer(ex);
    // Waits `settle` so that listening has had time to push each value before silence is judged.
    timer.expires_after(l.options_.settle);
    co_await timer.async_wait(net::use_awaitable);
    std::vector<size_t> silent;
    {
        std::lock_guard lock(l.mutex_);
        for (size_t i = 0; i < l.slots_.size(); ++i)
            if (l.slots_[i].heard_in != l.status_.connections && !l.slots_[i].missing) silent.push_back(i);
    }
    // With nothing silent, or the WebSocket gone or replaced during the wait, no HTTP connection
    // is opened.
    if (silent.empty() || l.session_->ws != connection) co_return;
    try {
        // A separate TCP connection is kept alive and reused for every request in turn.
        beast::tcp_stream stream(ex);
        stream.expires_after(kConnectTimeout);
        co_await stream.async_connect(endpoints, net::use_awaitable);
        beast::flat_buffer buffer;
        for (size_t i : silent) {
            http::request<http::empty_body> request{http::verb::get, "/json" + l.paths_[i], 11};
            request.set(http::field::host, l.address_);
            request.keep_alive(true);
            // Each request and its answer may take `settle` plus the connect timeout before the
            // stream's expiry throws.
            stream.expires_after(l.options_.settle + kConnectTimeout);
            co_await http::async_write(stream, request, net::use_awaitable);
            http::response_parser<http::string_body> parser;
            // A body over largest_message throws, which the catch below reports, and the remaining
            // silent properties go unread.
            parser.body_limit(l.options_.largest_message);
            co_await http::async_read(stream, buffer, parser, net::use_awaitable);
            const auto& response = parser.get();
            // A non-200 answer or an unparsable body becomes a null node, which has no value.
            json node = response.result() == http::status::ok ? json::parse(response.body(), nullptr, false) : json();
            std::optional<double> v;
            if (node.is_object() && node.contains("value")) v = number_of(node["value"]);
            if (v) {
                l.take_value(i, *v);
            } else if (response.result() == http::status::not_found || (node.is_object() && !node.contains("value"))) {
                std::lock_guard lock(l.mutex_);
                l.slots_[i].missing = true;
                if (!l.reported_missing_[i]) {
                    l.reported_missing_[i] = true;
                    l.status_.missing.push_back(l.paths_[i]);
                    if (l.options_.report) l.options_.report("FlightGear has no property " + l.paths_[i]);
                }
            } else {
                // Other statuses, and a 200 whose value is no number, are counted as skipped
                // through report.
                l.report("FlightGear answered " + std::to_string(response.result_int()) + " for " + l.paths_[i]);
            }
            // When FlightGear closes the connection, the rest of the silent list waits for the
            // next connection.
            if (!response.keep_alive()) break;
        }
        beast::error_code ignored;
        // Shutdown errors are ignored, since the stream is dropped either way.
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    } catch (const std::exception& e) {
        l.report(std::string("reading FlightGear's properties over HTTP: ") + e.what());
    }
}

FlightGearLink::FlightGearLink(std::string host, uint16_t port, std::vector<std::string> paths, LinkOptions options)
    : host_(std::move(host)),
      port_(port),
      address_((host_.find(':') != std::string::npos ? "[" + host_ + "]" : host_) + ":" + std::to_string(port)),
      paths_(std::move(paths)),
      options_(std::move(options)),
      slots_(paths_.size()),
      reported_missing_(paths_.size(), false),
      session_(std::make_unique<Session>()) {
    // Keys are the plain form of each path, matching the paths FlightGear sends back. If two paths
    // share a plain form, emplace keeps the first index.
    for (size_t i = 0; i < paths_.size(); ++i) index_.emplace(plain_path(paths_[i]), i);
    status_.text = "waiting for FlightGear at " + address_;
    net::co_spawn(session_->ioc, [this]() -> net::awaitable<void> {
        auto retry = options_.first_retry;
        net::steady_timer timer(session_->ioc);
        for (;;) {
            // Records that TCP got through, so a later handshake failure is not treated as
            // FlightGear being absent.
            bool reached = false;
            std::string cause;
            try {
                auto ex = co_await net::this_coro::executor;
                tcp::resolver resolver(ex);
                auto endpoints = co_await resolver.async_resolve(host_, std::to_string(port_), net::use_awaitable);

                // The pushed changes: FlightGear sends each property's value
                // when listening starts, then every change.
                auto ws = std::make_shared<websocket::stream<beast::tcp_stream>>(ex);
                // The connect timeout covers both the connect and the WebSocket handshake, and it
                // is lifted after the handshake for Beast's suggested client timeouts.
                beast::get_lowest_layer(*ws).expires_after(kConnectTimeout);
                co_await beast::get_lowest_layer(*ws).async_connect(endpoints, net::use_awaitable);
                reached = true;
                co_await ws->async_handshake(address_, "/PropertyListener", net::use_awaitable);
                beast::get_lowest_layer(*ws).expires_never();
                ws->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
                // The read cap is 64 times largest_message, and at least 1 MiB: the default 16 KiB
                // gives exactly 1 MiB. Messages between the two limits are read and then skipped
                // by receive instead of breaking the connection.
                ws->read_message_max(std::max<size_t>(options_.largest_message * 64, 1 << 20));
                session_->ws = ws;
                // Whatever was queued for the previous connection is dropped. writing is reset
                // because the old writer cannot clear it for a new stream.
                session_->outbox.clear();
                session_->writing = false;
                // The kept writes go before listening starts, so that the
                // values FlightGear sends first are the panel's.
                const size_t kept = session_->kept.size();
                // The map is cleared after the moves, since moved-from strings remain in it.
                for (auto& [property, write] : session_->kept) session_->outbox.push_back(std::move(write));
                session_->kept.clear();
                for (const std::string& path : paths_)
                    session_->outbox.push_back(json{{"command", "addListener"}, {"node", path}}.dump());
                session_->start_writing();
                // Whatever sent nothing by then is looked up over HTTP.
                net::co_spawn(ex, Session::check_silent(*this, endpoints, ws), net::detached);
                if (options_.refresh.count() > 0) net::co_spawn(ex, Session::refresh(*this, ws), net::detached);
                {
                    std::lock_guard lock(mutex_);
                    status_.state = LinkStatus::State::Connected;
                    status_.text = "connected to FlightGear at " + address_;
                    // The count after this increment is what take_value stamps into heard_in, and
                    // what check_silent compares against.
                    ++status_.connections;
                }
                if (options_.report) {
                    options_.report("connected to FlightGear at " + address_);
                    if (kept) options_.report("sent FlightGear " + std::to_string(kept) + " of the panel's writes made while it was away");
                }
                // A successful connection resets the backoff, so a reconnection after loss starts
                // at first_retry.
                retry = options_.first_retry;
                beast::flat_buffer message;
                for (;;) {
                    // async_read appends to the buffer, so it is emptied before each message.
                    message.consume(message.size());
                    co_await ws->async_read(message, net::use_awaitable);
                    // Only an exception leaves this loop, whether a close, a timeout or a read
                    // error.
                    receive(beast::buffers_to_string(message.data()));
                }
            } catch (const std::exception& e) {
                cause = e.what();
            }
            // Clearing the socket ends refresh and check_silent at their next check and stops
            // write_all, and it makes send keep writes until the next connection.
            session_->ws.reset();
            session_->outbox.clear();
            {
                std::lock_guard lock(mutex_);
                // A loss is reported once. The state stays Lost through the retries, so later
                // failures pass silently until a reconnection.
                if (status_.state == LinkStatus::State::Connected) {
                    status_.state = LinkStatus::State::Lost;
                    status_.text = "lost FlightGear at " + address_ + " (" + cause + "); reconnecting";
                    if (options_.report) options_.report(status_.text);
                } else if (status_.state == LinkStatus::State::Waiting && status_.connections == 0 && !reached &&
                           retry == options_.first_retry && options_.report) {
                    options_.report(status_.text + " (" + cause + "); retrying");
                }
            }
            timer.expires_after(retry);
            co_await timer.async_wait(net::use_awaitable);
            // With the defaults the waits run 250, 500, 1000, 2000, then 4000 ms for each later
            // try.
            retry = std::min(retry * 2, options_.longest_retry);
        }
    }, net::detached);
    // The thread starts last, after every member and the connect coroutine exist.
    thread_ = std::thread([this] { run(); });
}

// The properties that sent no value since listening began, read over HTTP:
// a value is taken; a property FlightGear answers 404 for, or holds without
// a value (listening makes an empty node), it lacks, and that is reported
// once by name.
FlightGearLink::~FlightGearLink() {
    // stopping_ is set before stop so that run's loop does not call run again. stop makes run
    // return, and join waits for the thread.
    stopping_ = true;
    session_->ioc.stop();
    thread_.join();
}

void FlightGearLink::run() {
    // The connect coroutine never ends, so run returns only on stop. An exception escaping a
    // handler is reported, and run is entered again to keep the link going.
    while (!stopping_) {
        try {
            session_->ioc.run();
            return;
        } catch (const std::exception& e) {
            report(std::string("the FlightGear link's thread: ") + e.what());
        }
    }
}

void FlightGearLink::report(const std::string& text) {
    std::lock_guard lock(mutex_);
    // Every report counts as skipped, but only the first kMostReports over the link's life reach
    // options_.report.
    ++status_.skipped;
    if (++reports_ <= kMostReports && options_.report) options_.report(text);
}

void FlightGearLink::receive(const std::string& message) {
    // Size is checked first, so an oversized text is never parsed.
    if (message.size() > options_.largest_message) {
        report("skipped an oversized message from FlightGear (" + std::to_string(message.size()) + " bytes)");
        return;
    }
    // The non-throwing parse returns a discarded value for bad JSON instead of throwing.
    json m = json::parse(message, nullptr, false);
    if (m.is_discarded()) {
        report("skipped a malformed message from FlightGear: " + message.substr(0, 80));
        return;
    }
    if (!m.is_object() || !m.contains("path") || !m["path"].is_string() || !m.contains("value")) {
        report("skipped an unexpected message from FlightGear: " + message.substr(0, 80));
        return;
    }
    // The path is looked up in its plain form, so "/a[0]/b" and "/a/b" find the same index.
    auto it = index_.find(plain_path(m["path"].get<std::string>()));
    if (it == index_.end()) {
        report("skipped a change of a property not asked for: " + m["path"].get<std::string>().substr(0, 80));
        return;
    }
    std::optional<double> v = number_of(m["value"]);
    if (!v) {
        report("skipped a value that is no number for " + paths_[it->second] + ": " + m["value"].dump().substr(0, 40));
        return;
    }
    take_value(it->second, *v);
}

void FlightGearLink::take_value(size_t property, double value) {
    std::lock_guard lock(mutex_);
    // A property that had no value when looked up (FlightGear still
    // starting) has one now.
    if (slots_[property].missing) {
        // Clearing missing also removes the path from the status list, so a property that appeared
        // late stops being shown as lacking.
        slots_[property].missing = false;
        std::erase(status_.missing, paths_[property]);
    }
    slots_[property].value = value;
    // Every new value takes the next global sequence number, which changes_since uses to find what
    // changed.
    slots_[property].seq = ++seq_;
    slots_[property].arrived = std::chrono::steady_clock::now();
    slots_[property].from_flightgear = true;
    slots_[property].heard_in = status_.connections;
    ++status_.changes;
}

uint64_t FlightGearLink::changes_since(uint64_t seen, std::vector<PropertyChange>& out) {
    std::lock_guard lock(mutex_);
    // Nothing has changed since `seen`, so the slots are not scanned. For example, with seen 5 and
    // slot numbers 3, 6 and 7, two changes are appended and 7 is returned. A property changed
    // twice appears once, with its latest value. `out` is appended to, not cleared.
    if (seq_ == seen) return seen;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].seq > seen) out.push_back({i, slots_[i].value, slots_[i].from_flightgear, slots_[i].arrived});
    return seq_;
}

bool FlightGearLink::missing(size_t property) const {
    std::lock_guard lock(mutex_);
    return slots_[property].missing;
}

std::optional<double> FlightGearLink::value(size_t property) const {
    std::lock_guard lock(mutex_);
    // A sequence number of 0 means neither FlightGear nor the panel has given a value yet.
    if (slots_[property].seq == 0) return std::nullopt;
    return slots_[property].value;
}

void FlightGearLink::set(size_t property, double value) {
    {
        std::lock_guard lock(mutex_);
        // arrived and heard_in stay unchanged, so a written property that FlightGear has not sent
        // on this connection still counts as silent to check_silent.
        slots_[property].value = value;
        slots_[property].seq = ++seq_;
        slots_[property].from_flightgear = false;
    }
    // The property index makes the write kept if FlightGear is away.
    send(json{{"command", "set"}, {"node", paths_[property]}, {"value", value}}.dump(), property);
}

// No write index is passed, so a command made while disconnected is dropped.
void FlightGearLink::command(const std::string& name) { send(json{{"command", "exec"}, {"fgcommand", name}}.dump()); }

void FlightGearLink::send(std::string message, std::optional<size_t> write) {
    // The outbox and kept writes are touched from the io_context's thread, which this post reaches
    // from any caller.
    net::post(session_->ioc, [this, message = std::move(message), write]() mutable {
        // Not connected: a property write is kept for the next connection
        // (the panel wrote last); a command is for the flight that was.
        if (!session_->ws) {
            if (write) session_->kept[*write] = std::move(message);
            return;
        }
        session_->outbox.push_back(std::move(message));
        session_->start_writing();
    });
}

void FlightGearLink::note_delay(double ms) {
    std::lock_guard lock(mutex_);
    delay_sum_ += ms;
    ++delay_count_;
    // A running mean over about the last hundred.
    if (delay_count_ > 100) {
        // Beyond 100 samples the sum is scaled to count 100, so each new sample weighs about a
        // hundredth. For example, a sum of 1010 over 101 becomes 1000 over 100, still a mean of
        // 10.
        delay_sum_ *= 100.0 / static_cast<double>(delay_count_);
        delay_count_ = 100;
    }
    status_.delay_ms = delay_sum_ / static_cast<double>(delay_count_);
}

LinkStatus FlightGearLink::status() const {
    std::lock_guard lock(mutex_);
    // A copy is returned under the lock, so the caller holds a consistent snapshot.
    return status_;
}

}  // namespace panel::flightgear
