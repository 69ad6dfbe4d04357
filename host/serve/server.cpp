#include "host/serve/server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <iostream>

#include "host/serve/http_session.h"
#include "host/serve/server_core.h"

namespace panel::serve {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {
// 18 cycles a second.
constexpr auto kCycle = std::chrono::nanoseconds(1'000'000'000 / 18);
// How long the server waits after an accept failed before it tries again.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
}  // namespace

namespace {

// The names the server answers to: the allowed ones and the one it listens on.
RequestGuard guard_of(const std::string& address, std::vector<std::string> allowed, Tokens tokens) {
    allowed.push_back(address);
    return RequestGuard(std::move(allowed), std::move(tokens));
}

}  // namespace

struct Server::Impl {
    Impl(LivePanel& p, const std::string& address, uint16_t port, std::vector<std::string> allowed, Tokens tokens)
        : core(p.loop, p.protocol, p.files, guard_of(address, std::move(allowed), std::move(tokens))), ioc(1),
          acceptor(ioc), accept_pause(ioc), timer(ioc), signals(ioc) {
        boost::system::error_code ec;
        auto ip = net::ip::make_address(address, ec);
        if (ec) throw std::runtime_error("\"" + address + "\" is not an IP address");
        tcp::endpoint endpoint(ip, port);
        acceptor.open(endpoint.protocol(), ec);
        if (!ec) acceptor.set_option(net::socket_base::reuse_address(true), ec);
        if (!ec) acceptor.bind(endpoint, ec);
        if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
        if (ec) throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message());
        core.guard.set_port(acceptor.local_endpoint().port());
        // Pictures made on their own thread come back to this one.
        core.files.set_post([this](std::function<void()> reply) { net::post(ioc, std::move(reply)); });
    }
    ~Impl() { core.files.set_post(nullptr); }
    void accept();
    void tick();
    void cycle();

    // The panel and its open pages. Declared before the loop, so that it
    // outlives the pages the loop's handlers still hold when the loop goes.
    ServerCore core;
    std::chrono::steady_clock::time_point next;
    net::io_context ioc;
    tcp::acceptor acceptor;
    net::steady_timer accept_pause;
    net::steady_timer timer;
    net::signal_set signals;
};

void Server::Impl::accept() {
    acceptor.async_accept(ioc, [this](boost::system::error_code ec, tcp::socket socket) {
        if (!acceptor.is_open()) return;
        if (!ec) {
            serve_http(std::move(socket), core);
            return accept();
        }
        // A failed accept (out of file descriptors, most likely) fails again
        // at once: the server waits a little before it tries, instead of
        // spinning, and serves what it holds meanwhile.
        accept_pause.expires_after(kAcceptPause);
        accept_pause.async_wait([this](boost::system::error_code wait) {
            if (!wait) accept();
        });
    });
}

void Server::Impl::tick() {
    next += kCycle;
    // After a long stall (a scenario flown at once) the loop goes on from
    // now rather than hurrying to catch up.
    auto now = std::chrono::steady_clock::now();
    if (now - next > std::chrono::seconds(1)) next = now + kCycle;
    timer.expires_at(next);
    timer.async_wait([this](boost::system::error_code ec) {
        if (ec) return;
        cycle();
        tick();
    });
}

void Server::Impl::cycle() {
    try {
        core.loop.cycle();
        // After the first cycle every gauge has its drawing.
        core.files.warm_up();
        if (auto frame = core.protocol.frame()) {
            Message message = std::make_shared<const std::string>(std::move(*frame));
            for (PageLink* page : core.pages)
                if (!page->hidden()) page->send(message);
        }
        if (core.pages.size() != core.pages_told) {
            core.pages_told = core.pages.size();
            Message count = pages_message(core.pages_told);
            for (PageLink* page : core.pages) page->send(count);
        }
        for (PageLink* page : core.pages) {
            if (page->hidden()) continue;
            if (auto values = core.protocol.vars(page->watch()))
                page->send(std::make_shared<const std::string>(std::move(*values)));
        }
    } catch (const std::exception& e) {
        std::cerr << "panelhost serve: " << e.what() << "\n";
    }
}

Server::Server(LivePanel& panel, const std::string& address, uint16_t port, std::vector<std::string> allowed_hosts,
               Tokens tokens)
    : impl_(std::make_unique<Impl>(panel, address, port, std::move(allowed_hosts), std::move(tokens))) {}

Server::~Server() = default;

uint16_t Server::port() const { return impl_->acceptor.local_endpoint().port(); }

uint64_t Server::bytes_sent() const { return impl_->core.bytes_sent; }
void Server::set_address_for_others(std::string host) { impl_->core.guard.set_address_for_others(std::move(host)); }
size_t Server::pictures_kept() const { return impl_->core.files.kept(); }

size_t Server::pictures_making() const { return impl_->core.files.making(); }

void Server::run(bool signals) {
    if (signals) {
        impl_->signals.add(SIGINT);
        impl_->signals.add(SIGTERM);
        impl_->signals.async_wait([this](boost::system::error_code, int) { stop(); });
    }
    impl_->accept();
    impl_->next = std::chrono::steady_clock::now();
    impl_->tick();
    impl_->ioc.run();
}

void Server::stop() {
    net::post(impl_->ioc, [impl = impl_.get()] {
        boost::system::error_code ec;
        impl->acceptor.close(ec);
        impl->ioc.stop();
    });
}

}  // namespace panel::serve
