#include "host/serve/http_session.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <chrono>
#include <iostream>
#include <optional>

#include "host/serve/page_session.h"
#include "host/serve/panel_files.h"

namespace panel::serve {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// A request must arrive whole within this.
constexpr auto kRequestTime = std::chrono::seconds(30);

// One HTTP connection: requests for the page's files, or the upgrade to a page's WebSocket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket&& socket, ServerCore& core) : stream_(std::move(socket)), core_(core) {}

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
        const std::string host(request[http::field::host]);
        if (!core_.guard.host_allowed(host)) {
            std::cerr << "panelhost serve: refused a request for " << target << " under the name \"" << host
                      << "\" (allow it with --allow-host)\n";
            return respond(http::status::forbidden, "this server does not answer to that name\n", false);
        }
        if (websocket::is_upgrade(request)) {
            const std::string origin(request[http::field::origin]);
            if (!RequestGuard::origin_allowed(origin, host)) {
                std::cerr << "panelhost serve: refused the live panel to a page of \"" << origin << "\"\n";
                return respond(http::status::forbidden, "only the panel's own page may operate it\n", false);
            }
            if (target != "/live") return respond(http::status::not_found, "no WebSocket at " + target + "\n", false);
            if (core_.pages.size() >= kMostPages)
                return respond(http::status::service_unavailable, "too many pages at once\n", false);
            stream_.expires_never();
            open_page(stream_.release_socket(), request, core_);
            return;
        }
        if (request.method() != http::verb::get && request.method() != http::verb::head)
            return respond(http::status::method_not_allowed, "only GET\n", false);
        std::optional<Resource> resource;
        try {
            resource = core_.files.resource(target);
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
        // No other site shows the panel in a frame of its own.
        response->set("X-Frame-Options", "DENY");
        response->set("Content-Security-Policy", "frame-ancestors 'none'");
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
    ServerCore& core_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    std::shared_ptr<void> response_;
};

}  // namespace

void serve_http(tcp::socket socket, ServerCore& core) { std::make_shared<HttpSession>(std::move(socket), core)->read(); }

}  // namespace panel::serve
