// One page's WebSocket: the hello and frames out, the page's messages in.
// Included by the two files that speak Boost.Beast (this one's and the HTTP
// connection's, which hands the upgrade over), and by no other.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <string>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>

#include "host/serve/server_core.h"

namespace panel::serve {

// Who opened a page: whether it may operate the panel, and from where.
struct PageOpener {
    bool operates = true;
    std::string address;
};

// Accepts the WebSocket `request` asked for on `socket`; the page then lives
// until it or the server closes it, counted among its address's pages.
void open_page(boost::asio::ip::tcp::socket socket,
               const boost::beast::http::request<boost::beast::http::empty_body>& request, ServerCore& core,
               PageOpener opener);

}  // namespace panel::serve
