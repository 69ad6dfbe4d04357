/*
 * Serves one TCP connection as HTTP. Each request is read with a fresh, header-limited parser
 * under a deadline. It is then checked for an allowed Host name and for access by token or cookie,
 * and answered from the panel's files, with a sharing QR code, or handed over as a page's
 * WebSocket. Every answer goes through send, and its write completion either shuts the
 * connection's sending side or reads the next request. The shared_ptr captured in each handler
 * keeps the session alive between steps, and set_cookie_ carries one request's cookie from on_read
 * to its response.
 */
#include "host/serve/http_session.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <chrono>
#include <iostream>
#include <optional>

#include "host/serve/page_session.h"
#include "host/serve/panel_files.h"
#include "host/serve/qr_code.h"

namespace panel::serve {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// A request must arrive whole within this.
constexpr auto kRequestTime = std::chrono::seconds(30);

// An empty token for share to bind its reference to when nothing may be shared; being static, it
// outlives the expression that chooses it.
const std::string kNoToken;

// One HTTP connection: requests for the page's files, or the upgrade to a page's WebSocket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket&& socket, ServerCore& core) : stream_(std::move(socket)), core_(core) {}

    // Each parser reads one message and is released in on_read, so every request starts with a new
    // one, and its header limit has to be set again.
    void read() {
        parser_.emplace();
        parser_->header_limit(kRequestHeaderBytes);
        stream_.expires_after(kRequestTime);
        // The handler holds a shared_ptr to the session, which lives at least until on_read runs;
        // the deadline covers the whole request, so a request dribbled in slowly ends as a
        // timeout.
        http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&HttpSession::on_read, shared_from_this()));
    }

private:
    void on_read(beast::error_code ec, size_t) {
        // A peer that closed, stayed silent past kRequestTime or had its operation cancelled gets
        // no answer: the connection just ends.
        if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == net::error::eof ||
            ec == net::error::connection_reset || ec == net::error::operation_aborted)
            return close();
        if (ec == http::error::header_limit) return respond(http::status::request_header_fields_too_large, "request header too large\n", false);
        if (ec) return respond(http::status::bad_request, "malformed request: " + ec.message() + "\n", false);

        // The request leaves the parser here; only its header matters, since the body type is
        // empty.
        http::request<http::empty_body> request = parser_->release();
        const std::string target(request.target());
        const std::string host(request[http::field::host]);
        // The Host check comes before any token check; the log drops the query, so a token in the
        // address never reaches it.
        if (!core_.guard.host_allowed(host)) {
            std::cerr << "panelhost serve: refused a request for " << target.substr(0, target.find('?'))
                      << " under the name \"" << host << "\" (allow it with --allow-host)\n";
            return respond(http::status::forbidden, "this server does not answer to that name\n", false);
        }
        // Access comes from the token in the query or from the cookie an earlier response set.
        const Access access = core_.guard.access(target, std::string(request[http::field::cookie]));
        if (access == Access::None)
            return respond(http::status::forbidden,
                           "this panel asks for its token: open the address panelhost serve printed\n", false);
        // A page opened with the token in its address keeps it in a cookie
        // for its files, its pictures and its WebSocket.
        set_cookie_.clear();
        // The guard names the cookie by the connection's local port; the same token string is both
        // checked and stored.
        if (!RequestGuard::query_token(target).empty())
            set_cookie_ = core_.guard.cookie_name(port()) + "=" + std::string(RequestGuard::query_token(target)) +
                          "; Path=/; HttpOnly; SameSite=Strict";
        // An upgrade goes to upgrade before the method check, which only applies to plain
        // requests.
        if (websocket::is_upgrade(request)) return upgrade(request, host, access);
        if (request.method() != http::verb::get && request.method() != http::verb::head)
            return respond(http::status::method_not_allowed, "only GET\n", false);
        const bool keep_alive = request.keep_alive(), head = request.method() == http::verb::head;
        std::string_view path = std::string_view(target).substr(0, target.find('?'));
        // Only /share/ is matched on the path without its query; files.fetch below gets the whole
        // target.
        if (path.substr(0, 7) == "/share/") return share(path.substr(7), host, access, keep_alive, head);
        // fetch answers through the callback, which keeps the session alive; a failure closes
        // after a 500, while a missing file keeps the connection for a 404.
        core_.files.fetch(target, [self = shared_from_this(), target, keep_alive, head](PanelFiles::Answer answer) {
            if (!answer.error.empty())
                return self->respond(http::status::internal_server_error, answer.error + "\n", false);
            if (!answer.resource) return self->respond(http::status::not_found, "no " + target + " here\n", keep_alive);
            const Resource& r = *answer.resource;
            // Immutable resources may be cached for 86400 seconds (a day); everything else must be
            // revalidated.
            self->send(http::status::ok, r.body, r.content_type, r.immutable ? "max-age=86400" : "no-cache", keep_alive,
                       head);
        });
    }

    uint16_t port() {
        beast::error_code ec;
        return stream_.socket().local_endpoint(ec).port();
    }

    // The page must come from the same name it asked for, must ask for /live (with or without a
    // query), and must fit both limits: kMostPages pages in all and kPagesPerAddress from one
    // remote address.
    void upgrade(const http::request<http::empty_body>& request, const std::string& host, Access access) {
        const std::string origin(request[http::field::origin]);
        if (!RequestGuard::origin_allowed(origin, host)) {
            std::cerr << "panelhost serve: refused the live panel to a page of \"" << origin << "\"\n";
            return respond(http::status::forbidden, "only the panel's own page may operate it\n", false);
        }
        if (request.target() != "/live" && request.target().substr(0, 6) != "/live?")
            return respond(http::status::not_found, "no WebSocket at " + std::string(request.target()) + "\n", false);
        beast::error_code ec;
        const std::string address = stream_.socket().remote_endpoint(ec).address().to_string();
        if (ec) return close();
        auto client = core_.clients.find(address);
        // For example, an address already holding kPagesPerAddress pages gets 503 for one more,
        // even while the total is below kMostPages.
        if (core_.connections >= kMostPages ||
            (client != core_.clients.end() && client->second.pages >= kPagesPerAddress))
            return respond(http::status::service_unavailable, "too many pages at once\n", false);
        // The request deadline is cancelled before the socket leaves the stream, so it cannot fire
        // on the page's connection; the session then ends once its last handler drops it.
        stream_.expires_never();
        open_page(stream_.release_socket(), request, core_, {access == Access::Operate, address});
    }

    // The page's own address as a QR code, for another screen: to operate
    // (a page that operates may hand that on) or to watch.
    void share(std::string_view what, const std::string& host, Access access, bool keep_alive, bool head) {
        // operate.svg needs operate access, watch.svg any access that got this far, and every
        // other name finds an empty token and a 404; an empty Host also gives 404, since no
        // address could be built.
        const Tokens& tokens = core_.guard.tokens();
        const std::string& token = what == "operate.svg" && access == Access::Operate ? tokens.operate
                                   : what == "watch.svg"                              ? tokens.watch
                                                                                      : kNoToken;
        if (token.empty() || host.empty()) return respond(http::status::not_found, "nothing to share\n", keep_alive);
        const std::string address(core_.guard.address_for_others(host));
        // The code encodes the page's address with the token, reachable from another screen
        // through the name address_for_others gives.
        auto svg = std::make_shared<const std::string>(QrCode("http://" + address + "/?token=" + token).svg());
        send(http::status::ok, svg, "image/svg+xml", "no-store", keep_alive, head);
    }

    // Text answers always carry their body, as head is passed false.
    void respond(http::status status, std::string text, bool keep_alive) {
        send(status, std::make_shared<const std::string>(std::move(text)), "text/plain; charset=utf-8", "no-cache",
             keep_alive, false);
    }

    // Sends a body shared with every other response of it: the response
    // holds it until written.
    void send(http::status status, std::shared_ptr<const std::string> body, const std::string& type,
              const char* cache, bool keep_alive, bool head) {
        // 11 is HTTP/1.1.
        auto response = std::make_shared<http::response<http::span_body<const char>>>(status, 11);
        response->set(http::field::server, "panelhost");
        response->set(http::field::content_type, type);
        response->set(http::field::cache_control, cache);
        response->set("X-Content-Type-Options", "nosniff");
        // No other site shows the panel in a frame of its own.
        response->set("X-Frame-Options", "DENY");
        response->set("Content-Security-Policy", "frame-ancestors 'none'");
        if (!set_cookie_.empty()) response->set(http::field::set_cookie, set_cookie_);
        response->keep_alive(keep_alive);
        // For HEAD the body stays empty, and Content-Length is set after prepare_payload to the
        // length a GET would send, since prepare_payload sized the empty body.
        if (!head) response->body() = {body->data(), body->size()};
        response->prepare_payload();
        if (head) response->content_length(body->size());
        // The completion holds both response and body, so the span stays valid until the write
        // ends; an error or a closing response shuts the connection, otherwise the next request is
        // read.
        http::async_write(stream_, *response,
                          [self = shared_from_this(), response, body](beast::error_code ec, size_t) {
                              if (ec || !response->keep_alive()) return self->close();
                              self->read();
                          });
    }

    // Only the sending side is shut and errors are ignored; the socket itself closes when the last
    // shared_ptr to the session goes.
    void close() {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    }

    beast::tcp_stream stream_;
    ServerCore& core_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    // The cookie the responses to the current request set, if any.
    std::string set_cookie_;
};

}  // namespace

// From here the session is owned only by its pending handlers.
void serve_http(tcp::socket socket, ServerCore& core) { std::make_shared<HttpSession>(std::move(socket), core)->read(); }

}  // namespace panel::serve
