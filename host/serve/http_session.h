// One HTTP connection of the live server: requests for the page's files and
// pictures, or the upgrade to a page's WebSocket.
#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "host/serve/server_core.h"

namespace panel::serve {

// Serves the connection's requests until it closes or becomes a page.
void serve_http(boost::asio::ip::tcp::socket socket, ServerCore& core);

}  // namespace panel::serve
