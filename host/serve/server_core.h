// What the server's parts share: the panel, the pages open on it, and the
// bytes sent to them. The HTTP connections, the pages' WebSockets and the
// update loop's timer all run on the server's one thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "host/serve/live_panel.h"

namespace panel::serve {

// A message to pages, shared by every page it goes to.
using Message = std::shared_ptr<const std::string>;

// An open page, as the update loop sends to it.
class PageLink {
public:
    virtual ~PageLink() = default;
    // Queues a message for the page.
    virtual void send(Message message) = 0;
    virtual Watch& watch() = 0;
};

struct ServerCore {
    explicit ServerCore(LivePanel& p) : panel(p) {}

    LivePanel& panel;
    std::set<PageLink*> pages;
    std::atomic<uint64_t> bytes_sent{0};
};

}  // namespace panel::serve
