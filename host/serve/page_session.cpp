#include "host/serve/page_session.h"

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>

#include <nlohmann/json.hpp>

#include "host/serve/page_protocol.h"

namespace panel::serve {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using nlohmann::json;

namespace {

// How long a page that is being closed may take to read why.
constexpr auto kClosingTime = std::chrono::seconds(3);

std::string error_message(const std::string& text) { return json{{"type", "error"}, {"message", text}}.dump(); }

// One page's WebSocket.
class PageSession final : public PageLink, public std::enable_shared_from_this<PageSession> {
public:
    PageSession(tcp::socket&& socket, ServerCore& core, PageOpener opener)
        : ws_(std::move(socket)), core_(core), address_(std::move(opener.address)), operates_(opener.operates) {
        forget_idle_clients();
        ++core_.connections;
        ++core_.clients[address_].pages;
    }
    ~PageSession() override {
        core_.pages.erase(this);
        --core_.connections;
        --core_.clients[address_].pages;
    }

    void start(const http::request<http::empty_body>& request) {
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.read_message_max(kMessageBytes);
        ws_.async_accept(request, beast::bind_front_handler(&PageSession::on_accept, shared_from_this()));
    }

    // Queues a message; a page that fell behind loses what waits and gets
    // the whole panel anew once it has caught up.
    void send(Message message) override {
        if (closing_ || behind_) return;
        if (queue_.size() >= kQueuedMessages) {
            queue_.erase(queue_.begin() + 1, queue_.end());
            behind_ = true;
            return;
        }
        queue_.push_back(std::move(message));
        if (queue_.size() == 1) write();
    }

    Watch& watch() override { return watch_; }
    bool hidden() const override { return hidden_; }

private:
    // Addresses without pages whose budget has come back are forgotten.
    void forget_idle_clients() {
        auto now = RestartBudget::Clock::now();
        std::erase_if(core_.clients, [&](auto& c) { return c.second.pages == 0 && c.second.restarts.full(now); });
    }

    void on_accept(beast::error_code ec) {
        if (ec) return;
        core_.pages.insert(this);
        send(std::make_shared<const std::string>(core_.protocol.hello()));
        // A page that may not operate, or a server that asks for tokens,
        // says so; a page told nothing operates a panel nobody shares.
        if (!operates_ || core_.guard.tokens().required())
            send(std::make_shared<const std::string>(
                json{{"type", "access"}, {"operates", operates_}, {"shared", core_.guard.tokens().required()}}.dump()));
        send(std::make_shared<const std::string>(core_.protocol.full_frame()));
        // Every page hears that one more shares the panel, this one too.
        core_.pages_told = core_.pages.size();
        Message count = pages_message(core_.pages_told);
        for (PageLink* page : core_.pages) page->send(count);
        read();
    }

    void read() { ws_.async_read(buffer_, beast::bind_front_handler(&PageSession::on_read, shared_from_this())); }

    void on_read(beast::error_code ec, size_t) {
        // A message over the limit fails the read and Beast closes the
        // connection (code 1009, too big); a page that went away ends here too.
        if (ec) {
            closing_ = true;
            core_.pages.erase(this);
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
        // The page's tab hidden or shown: nothing is sent to a hidden page,
        // and a page shown again gets the whole panel as it is now.
        if (message.is_object() && message.contains("type") && message["type"] == "visibility") {
            const json& hidden = message.contains("hidden") ? message["hidden"] : json();
            if (!hidden.is_boolean()) return fail("visibility needs \"hidden\": true or false");
            if (hidden_ != hidden.get<bool>()) {
                hidden_ = hidden.get<bool>();
                if (!hidden_) {
                    watch_.sent.clear();
                    send(std::make_shared<const std::string>(core_.protocol.full_frame()));
                    if (auto values = core_.protocol.vars(watch_)) send(std::make_shared<const std::string>(*values));
                }
            }
            return read();
        }
        try {
            PageRights rights{operates_, &core_.clients[address_].restarts};
            if (auto reply = core_.protocol.handle(message, watch_, rights)) send(std::make_shared<const std::string>(*reply));
            if (auto values = core_.protocol.vars(watch_)) send(std::make_shared<const std::string>(*values));
        } catch (const MessageError& e) {
            if (e.fatal) return fail(e.message);
            send(std::make_shared<const std::string>(error_message(e.message)));
        } catch (const std::exception& e) {
            send(std::make_shared<const std::string>(error_message(e.what())));
        }
        read();
    }

    // A malformed message: the page is told why, then the connection closes,
    // within a few seconds whether the page reads or not.
    void fail(const std::string& why) {
        websocket::stream_base::timeout brief = websocket::stream_base::timeout::suggested(beast::role_type::server);
        brief.handshake_timeout = kClosingTime;
        brief.idle_timeout = kClosingTime;
        ws_.set_option(brief);
        behind_ = false;
        queue_.push_back(std::make_shared<const std::string>(error_message(why)));
        closing_ = true;
        core_.pages.erase(this);
        if (queue_.size() == 1) write();
    }

    void write() {
        ws_.text(true);
        core_.bytes_sent += queue_.front()->size();
        ws_.async_write(net::buffer(*queue_.front()), beast::bind_front_handler(&PageSession::on_write, shared_from_this()));
    }

    void on_write(beast::error_code ec, size_t) {
        if (ec) {
            closing_ = true;
            queue_.clear();
            core_.pages.erase(this);
            return;
        }
        queue_.pop_front();
        if (queue_.empty() && behind_ && !closing_) {
            behind_ = false;
            watch_.sent.clear();
            queue_.push_back(std::make_shared<const std::string>(core_.protocol.full_frame()));
        }
        if (!queue_.empty()) return write();
        if (closing_)
            ws_.async_close(websocket::close_code::policy_error,
                            [self = shared_from_this()](beast::error_code) {});
    }

    websocket::stream<beast::tcp_stream> ws_;
    ServerCore& core_;
    beast::flat_buffer buffer_;
    std::deque<Message> queue_;
    Watch watch_;
    const std::string address_;
    const bool operates_;
    bool closing_ = false;
    bool behind_ = false;
    bool hidden_ = false;
};

}  // namespace

void open_page(tcp::socket socket, const http::request<http::empty_body>& request, ServerCore& core,
               PageOpener opener) {
    std::make_shared<PageSession>(std::move(socket), core, std::move(opener))->start(request);
}

}  // namespace panel::serve
