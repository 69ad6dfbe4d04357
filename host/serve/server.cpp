#include "host/serve/server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <iostream>
#include <set>

namespace panel::serve {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using nlohmann::json;
using Message = std::shared_ptr<const std::string>;

namespace {
// 18 cycles a second.
constexpr auto kCycle = std::chrono::nanoseconds(1'000'000'000 / 18);
// A request must arrive whole within this.
constexpr auto kRequestTime = std::chrono::seconds(30);

class LiveSession;
}  // namespace

struct Server::Impl {
    Impl(LivePanel& p, const std::string& address, uint16_t port)
        : panel(p), ioc(1), acceptor(ioc), timer(ioc), signals(ioc) {
        boost::system::error_code ec;
        auto ip = net::ip::make_address(address, ec);
        if (ec) throw std::runtime_error("\"" + address + "\" is not an IP address");
        tcp::endpoint endpoint(ip, port);
        acceptor.open(endpoint.protocol(), ec);
        if (!ec) acceptor.set_option(net::socket_base::reuse_address(true), ec);
        if (!ec) acceptor.bind(endpoint, ec);
        if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
        if (ec) throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message());
    }
    void accept();
    void tick();
    void cycle();

    LivePanel& panel;
    // The open pages. Declared before the loop, so that it outlives the
    // sessions the loop's handlers still hold when the loop goes.
    std::set<LiveSession*> sessions;
    std::atomic<uint64_t> bytes_sent{0};
    std::chrono::steady_clock::time_point next;
    net::io_context ioc;
    tcp::acceptor acceptor;
    net::steady_timer timer;
    net::signal_set signals;
};

namespace {

std::string error_message(const std::string& text) { return json{{"type", "error"}, {"message", text}}.dump(); }

// One page's WebSocket.
class LiveSession : public std::enable_shared_from_this<LiveSession> {
public:
    LiveSession(tcp::socket&& socket, Server::Impl& server) : ws_(std::move(socket)), server_(server) {}
    ~LiveSession() { server_.sessions.erase(this); }

    void start(http::request<http::empty_body> request) {
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.read_message_max(kMessageBytes);
        ws_.async_accept(request, beast::bind_front_handler(&LiveSession::on_accept, shared_from_this()));
    }

    // Queues a message; a page that fell behind loses what waits and gets
    // the whole panel anew once it has caught up.
    void send(Message message) {
        if (closing_ || behind_) return;
        if (queue_.size() >= kQueuedMessages) {
            queue_.erase(queue_.begin() + 1, queue_.end());
            behind_ = true;
            return;
        }
        queue_.push_back(std::move(message));
        if (queue_.size() == 1) write();
    }

    Watch& watch() { return watch_; }
    bool open() const { return opened_ && !closing_; }

private:
    void on_accept(beast::error_code ec) {
        if (ec) return;
        opened_ = true;
        server_.sessions.insert(this);
        send(std::make_shared<const std::string>(server_.panel.hello()));
        send(std::make_shared<const std::string>(server_.panel.full_frame()));
        read();
    }

    void read() { ws_.async_read(buffer_, beast::bind_front_handler(&LiveSession::on_read, shared_from_this())); }

    void on_read(beast::error_code ec, size_t) {
        // A message over the limit fails the read and Beast closes the
        // connection (code 1009, too big); a page that went away ends here too.
        if (ec) {
            closing_ = true;
            server_.sessions.erase(this);
            return;
        }
        if (!ws_.got_text()) {
            buffer_.consume(buffer_.size());
            return fail("messages are JSON text");
        }
        std::string text = beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        json message = json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (message.is_discarded()) return fail("a message must be JSON");
        try {
            if (auto reply = server_.panel.handle(message, watch_)) send(std::make_shared<const std::string>(*reply));
            if (auto values = server_.panel.vars(watch_)) send(std::make_shared<const std::string>(*values));
        } catch (const MessageError& e) {
            if (e.fatal) return fail(e.message);
            send(std::make_shared<const std::string>(error_message(e.message)));
        } catch (const std::exception& e) {
            send(std::make_shared<const std::string>(error_message(e.what())));
        }
        read();
    }

    // A malformed message: the page is told why, then the connection closes.
    void fail(const std::string& why) {
        behind_ = false;
        queue_.push_back(std::make_shared<const std::string>(error_message(why)));
        closing_ = true;
        server_.sessions.erase(this);
        if (queue_.size() == 1) write();
    }

    void write() {
        ws_.text(true);
        server_.bytes_sent += queue_.front()->size();
        ws_.async_write(net::buffer(*queue_.front()), beast::bind_front_handler(&LiveSession::on_write, shared_from_this()));
    }

    void on_write(beast::error_code ec, size_t) {
        if (ec) {
            closing_ = true;
            queue_.clear();
            server_.sessions.erase(this);
            return;
        }
        queue_.pop_front();
        if (queue_.empty() && behind_ && !closing_) {
            behind_ = false;
            watch_.sent.clear();
            queue_.push_back(std::make_shared<const std::string>(server_.panel.full_frame()));
        }
        if (!queue_.empty()) return write();
        if (closing_)
            ws_.async_close(websocket::close_code::policy_error,
                            [self = shared_from_this()](beast::error_code) {});
    }

    websocket::stream<beast::tcp_stream> ws_;
    Server::Impl& server_;
    beast::flat_buffer buffer_;
    std::deque<Message> queue_;
    Watch watch_;
    bool opened_ = false;
    bool closing_ = false;
    bool behind_ = false;
};

// One HTTP connection: requests for the page's files, or the upgrade to a page's WebSocket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket&& socket, Server::Impl& server) : stream_(std::move(socket)), server_(server) {}

    void read() {
        parser_.emplace();
        parser_->header_limit(kRequestHeaderBytes);
        stream_.expires_after(kRequestTime);
        http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&HttpSession::on_read, shared_from_this()));
    }

private:
    void on_read(beast::error_code ec, size_t) {
        if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == net::error::eof ||
            ec == net::error::connection_reset || ec == net::error::operation_aborted)
            return close();
        if (ec == http::error::header_limit) return respond(http::status::request_header_fields_too_large, "request header too large\n", false);
        if (ec) return respond(http::status::bad_request, "malformed request: " + ec.message() + "\n", false);

        http::request<http::empty_body> request = parser_->release();
        std::string target(request.target());
        if (websocket::is_upgrade(request)) {
            if (target != "/live") return respond(http::status::not_found, "no WebSocket at " + target + "\n", false);
            if (server_.sessions.size() >= kMostPages)
                return respond(http::status::service_unavailable, "too many pages at once\n", false);
            stream_.expires_never();
            std::make_shared<LiveSession>(stream_.release_socket(), server_)->start(std::move(request));
            return;
        }
        if (request.method() != http::verb::get && request.method() != http::verb::head)
            return respond(http::status::method_not_allowed, "only GET\n", false);
        std::optional<Resource> resource;
        try {
            resource = server_.panel.resource(target);
        } catch (const std::exception& e) {
            return respond(http::status::internal_server_error, std::string(e.what()) + "\n", false);
        }
        if (!resource) return respond(http::status::not_found, "no " + target + " here\n", request.keep_alive());
        bool head = request.method() == http::verb::head;
        send(http::status::ok, std::move(resource->body), resource->content_type,
             resource->immutable ? "max-age=86400" : "no-cache", request.keep_alive(), head);
    }

    void respond(http::status status, std::string text, bool keep_alive) {
        send(status, std::move(text), "text/plain; charset=utf-8", "no-cache", keep_alive, false);
    }

    void send(http::status status, std::string body, const std::string& type, const char* cache, bool keep_alive,
              bool head) {
        auto response = std::make_shared<http::response<http::string_body>>(status, 11);
        response->set(http::field::server, "panelhost");
        response->set(http::field::content_type, type);
        response->set(http::field::cache_control, cache);
        response->set("X-Content-Type-Options", "nosniff");
        response->keep_alive(keep_alive);
        size_t length = body.size();
        if (!head) response->body() = std::move(body);
        response->prepare_payload();
        if (head) response->content_length(length);
        response_ = response;
        http::async_write(stream_, *response,
                          [self = shared_from_this(), response](beast::error_code ec, size_t) {
                              if (ec || !response->keep_alive()) return self->close();
                              self->read();
                          });
    }

    void close() {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    }

    beast::tcp_stream stream_;
    Server::Impl& server_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    std::shared_ptr<void> response_;
};

}  // namespace

void Server::Impl::accept() {
    acceptor.async_accept(ioc, [this](beast::error_code ec, tcp::socket socket) {
        if (!acceptor.is_open()) return;
        if (!ec) std::make_shared<HttpSession>(std::move(socket), *this)->read();
        accept();
    });
}

void Server::Impl::tick() {
    next += kCycle;
    // After a long stall (a scenario flown at once) the loop goes on from
    // now rather than hurrying to catch up.
    auto now = std::chrono::steady_clock::now();
    if (now - next > std::chrono::seconds(1)) next = now + kCycle;
    timer.expires_at(next);
    timer.async_wait([this](beast::error_code ec) {
        if (ec) return;
        cycle();
        tick();
    });
}

void Server::Impl::cycle() {
    try {
        panel.cycle();
        if (auto frame = panel.frame()) {
            Message message = std::make_shared<const std::string>(std::move(*frame));
            for (LiveSession* s : sessions) s->send(message);
        }
        for (LiveSession* s : sessions)
            if (auto values = panel.vars(s->watch())) s->send(std::make_shared<const std::string>(std::move(*values)));
    } catch (const std::exception& e) {
        std::cerr << "panelhost serve: " << e.what() << "\n";
    }
}

Server::Server(LivePanel& panel, const std::string& address, uint16_t port)
    : impl_(std::make_unique<Impl>(panel, address, port)) {}

Server::~Server() = default;

uint16_t Server::port() const { return impl_->acceptor.local_endpoint().port(); }

uint64_t Server::bytes_sent() const { return impl_->bytes_sent; }

void Server::run(bool signals) {
    if (signals) {
        impl_->signals.add(SIGINT);
        impl_->signals.add(SIGTERM);
        impl_->signals.async_wait([this](beast::error_code, int) { stop(); });
    }
    impl_->accept();
    impl_->next = std::chrono::steady_clock::now();
    impl_->tick();
    impl_->ioc.run();
}

void Server::stop() {
    net::post(impl_->ioc, [impl = impl_.get()] {
        beast::error_code ec;
        impl->acceptor.close(ec);
        impl->ioc.stop();
    });
}

}  // namespace panel::serve
