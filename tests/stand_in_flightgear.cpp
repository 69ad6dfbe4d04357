/*
 * A loopback HTTP and WebSocket server that plays FlightGear's property tree for the tests,
 * running its coroutines on one io_context on a thread of its own. Every connection starts as HTTP
 * in serve, which answers GETs from the tree or hands an upgrade request to listen, which handles
 * WebSocket commands. The tree and the command log sit behind a mutex so the test's thread can
 * read and write them directly. The listener and stream lists are touched only on the server's
 * thread, so public methods that need them post there through on_thread and wait.
 */
#include "tests/stand_in_flightgear.h"

// Boost 1.74's coroutine support uses std::exchange without including it.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "host/flightgear/link.h"

namespace panel::test {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using nlohmann::json;

namespace {

// One WebSocket client: the plain paths it listens to, and its queued messages waiting to be
// written.
struct Listener {
    std::shared_ptr<websocket::stream<beast::tcp_stream>> ws;
    std::set<std::string> paths;
    std::deque<std::string> outbox;
    bool writing = false;
};

}  // namespace

struct StandInFlightGear::State {
    net::io_context ioc;
    tcp::acceptor acceptor{ioc};
    std::thread thread;
    mutable std::mutex mutex;  // the tree and the commands, read from the test's thread
    std::map<std::string, json> tree;
    std::vector<json> commands;
    std::vector<std::shared_ptr<Listener>> listeners;  // on the server's thread only
    std::vector<std::shared_ptr<beast::tcp_stream>> http_streams;

    // Queues text and starts one writer coroutine only if none is running, because a WebSocket
    // stream must have one write outstanding at a time. The writer drains the queue, including
    // messages queued while it waits, and a failed write ends it quietly.
    void push(const std::shared_ptr<Listener>& l, std::string text) {
        l->outbox.push_back(std::move(text));
        if (l->writing) return;
        l->writing = true;
        net::co_spawn(ioc, [this, l]() -> net::awaitable<void> {
            try {
                while (!l->outbox.empty()) {
                    std::string m = std::move(l->outbox.front());
                    l->outbox.pop_front();
                    co_await l->ws->async_write(net::buffer(m), net::use_awaitable);
                }
            } catch (const std::exception&) {
            }
            l->writing = false;
        }, net::detached);
    }

    // Matches on the plain path, so any spelling that reduces to the same key reaches a listener;
    // the message echoes the path as given and always says "double".
    void changed(const std::string& path, const json& value) {
        std::string plain = flightgear::plain_path(path);
        for (auto& l : listeners)
            if (l->paths.count(plain)) push(l, json{{"path", path}, {"value", value}, {"type", "double"}}.dump());
    }

    net::awaitable<void> serve(tcp::socket socket) {
        auto stream = std::make_shared<beast::tcp_stream>(std::move(socket));
        http_streams.push_back(stream);
        beast::flat_buffer buffer;
        try {
            for (;;) {
                http::request<http::string_body> request;
                co_await http::async_read(*stream, buffer, request, net::use_awaitable);
                if (websocket::is_upgrade(request)) {
                    co_await listen(stream, std::move(request));
                    // The connection now belongs to the WebSocket, so this HTTP loop must stop
                    // here.
                    co_return;
                }
                http::response<http::string_body> response{http::status::ok, request.version()};
                std::string target(request.target());
                // A target that starts with "/json" loses those five characters, so "/json/a/b"
                // looks up "/a/b". Any other target becomes the empty path.
                std::string path = target.rfind("/json", 0) == 0 ? target.substr(5) : "";
                {
                    std::lock_guard lock(mutex);
                    auto it = tree.find(flightgear::plain_path(path));
                    if (it == tree.end()) {
                        response.result(http::status::not_found);
                        response.body() = "not found";
                    } else {
                        response.body() = json{{"path", path}, {"value", it->second}}.dump();
                    }
                }
                response.keep_alive(request.keep_alive());
                response.prepare_payload();
                co_await http::async_write(*stream, response, net::use_awaitable);
                // A client that asked not to keep the connection alive gets one answer, then the
                // coroutine ends.
                if (!request.keep_alive()) co_return;
            }
        } catch (const std::exception&) {
        }
    }

    net::awaitable<void> listen(std::shared_ptr<beast::tcp_stream> stream, http::request<http::string_body> request) {
        auto l = std::make_shared<Listener>();
        // The TCP stream is moved into the WebSocket stream, which then carries the connection.
        l->ws = std::make_shared<websocket::stream<beast::tcp_stream>>(std::move(*stream));
        co_await l->ws->async_accept(request, net::use_awaitable);
        listeners.push_back(l);
        beast::flat_buffer buffer;
        try {
            for (;;) {
                // Empties the buffer so each read parses only the newest message.
                buffer.consume(buffer.size());
                co_await l->ws->async_read(buffer, net::use_awaitable);
                // Parsing without exceptions gives a discarded value for bad text, so malformed
                // messages are skipped by the next check rather than ending the connection.
                json m = json::parse(beast::buffers_to_string(buffer.data()), nullptr, false);
                if (!m.is_object()) continue;
                std::string command = m.value("command", "");
                std::string node = m.value("node", "");
                if (command == "get") {
                    std::lock_guard lock(mutex);
                    auto it = tree.find(flightgear::plain_path(node));
                    if (it != tree.end()) push(l, json{{"path", node}, {"value", it->second}}.dump());
                } else if (command == "addListener") {
                    // The current value is pushed right away, if the tree has it, so a new
                    // listener starts with the property's state.
                    l->paths.insert(flightgear::plain_path(node));
                    std::lock_guard lock(mutex);
                    auto it = tree.find(flightgear::plain_path(node));
                    if (it != tree.end()) push(l, json{{"path", node}, {"value", it->second}}.dump());
                } else if (command == "set" || command == "exec") {
                    {
                        std::lock_guard lock(mutex);
                        commands.push_back(m);
                        if (command == "set") tree[flightgear::plain_path(node)] = m["value"];
                    }
                    // Listeners are told after the lock is released; every listener of that path
                    // hears the change, the sender too.
                    if (command == "set") changed(node, m["value"]);
                }
            }
        } catch (const std::exception&) {
        }
        // Reached when a read fails or the socket is closed, so the listener stops receiving
        // pushes.
        std::erase(listeners, l);
    }

    // Runs until the acceptor is closed; quit closes it.
    net::awaitable<void> accept() {
        try {
            for (;;) {
                tcp::socket socket = co_await acceptor.async_accept(net::use_awaitable);
                net::co_spawn(ioc, serve(std::move(socket)), net::detached);
            }
        } catch (const std::exception&) {
        }
    }

    // Runs f on the server's thread and blocks until it is done, which lets f capture the caller's
    // locals by reference. It must not be called from the server's thread, because the posted work
    // could never run while that thread waits.
    template <typename F>
    void on_thread(F f) {
        std::promise<void> done;
        net::post(ioc, [&] {
            f();
            done.set_value();
        });
        done.get_future().wait();
    }
};

StandInFlightGear::StandInFlightGear(uint16_t port) : state_(std::make_shared<State>()) {
    tcp::endpoint at{net::ip::make_address("127.0.0.1"), port};
    state_->acceptor.open(at.protocol());
    state_->acceptor.set_option(net::socket_base::reuse_address(true));
    state_->acceptor.bind(at);
    state_->acceptor.listen();
    net::co_spawn(state_->ioc, state_->accept(), net::detached);
    // The thread keeps its own copy of the shared state, so the state outlives anything still
    // running on it.
    state_->thread = std::thread([s = state_] { s->ioc.run(); });
}

StandInFlightGear::~StandInFlightGear() {
    // quit comes before stop, since on_thread needs the io_context still running to close the
    // sockets.
    quit();
    state_->ioc.stop();
    state_->thread.join();
}

// With port 0 this reports the port the system actually chose.
uint16_t StandInFlightGear::port() const { return state_->acceptor.local_endpoint().port(); }

void StandInFlightGear::set(const std::string& path, const json& value) {
    set_unheard(path, value);
    // Listeners live on the server's thread, so the notification is posted there after the tree is
    // written.
    state_->on_thread([&] { state_->changed(path, value); });
}

void StandInFlightGear::set_unheard(const std::string& path, const json& value) {
    std::lock_guard lock(state_->mutex);
    state_->tree[flightgear::plain_path(path)] = value;
}

json StandInFlightGear::get(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->tree.find(flightgear::plain_path(path));
    return it == state_->tree.end() ? json() : it->second;
}

void StandInFlightGear::send_raw(const std::string& text) {
    state_->on_thread([&] {
        for (auto& l : state_->listeners) state_->push(l, text);
    });
}

std::vector<json> StandInFlightGear::commands() const {
    std::lock_guard lock(state_->mutex);
    return state_->commands;
}

void StandInFlightGear::clear_commands() {
    std::lock_guard lock(state_->mutex);
    state_->commands.clear();
}

size_t StandInFlightGear::listened() const {
    size_t n = 0;
    state_->on_thread([&] {
        for (auto& l : state_->listeners) n += l->paths.size();
    });
    return n;
}

void StandInFlightGear::quit() {
    state_->on_thread([&] {
        beast::error_code ignored;
        state_->acceptor.close(ignored);
        for (auto& l : state_->listeners) beast::get_lowest_layer(*l->ws).socket().close(ignored);
        // Closing every socket makes each pending read or write fail, which ends the serve and
        // listen coroutines.
        for (auto& s : state_->http_streams) s->socket().close(ignored);
        state_->listeners.clear();
        state_->http_streams.clear();
    });
}

}  // namespace panel::test
