// What the server's parts share: the panel, the pages open on it, and the
// bytes sent to them. The HTTP connections, the pages' WebSockets and the
// update loop's timer all run on the server's one thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/serve/request_guard.h"
#include "host/serve/restart_budget.h"

namespace panel::serve {

class UpdateLoop;
class PageProtocol;
class PanelFiles;
struct Watch;

// Sizes the server refuses beyond: a request's header, a page's message,
// messages waiting for a slow page (beyond them it gets everything anew
// once it catches up), pages at once, and pages of one address (one
// machine cannot take every place).
constexpr size_t kRequestHeaderBytes = 8192;
constexpr size_t kMessageBytes = 4096;
constexpr size_t kQueuedMessages = 32;
constexpr size_t kMostPages = 64;
constexpr size_t kPagesPerAddress = 16;

// One address's pages, those still closing among them, and its budget of
// fresh flights (kept a while after its last page, so that reconnecting
// does not refill it).
struct Client {
    size_t pages = 0;
    RestartBudget restarts;
};

// A message to pages, shared by every page it goes to.
using Message = std::shared_ptr<const std::string>;

// An open page, as the update loop sends to it.
class PageLink {
public:
    virtual ~PageLink() = default;
    // Queues a message for the page.
    virtual void send(Message message) = 0;
    virtual Watch& watch() = 0;
    // A page whose tab is hidden gets neither frames nor values.
    virtual bool hidden() const = 0;
};

// Each part of the panel is named on its own, so that a connection's file
// depends on the part it talks to alone.
struct ServerCore {
    ServerCore(UpdateLoop& l, PageProtocol& p, PanelFiles& f, RequestGuard g)
        : loop(l), protocol(p), files(f), guard(std::move(g)) {}

    UpdateLoop& loop;
    PageProtocol& protocol;
    PanelFiles& files;
    RequestGuard guard;
    // The pages the frames go to, and how many the pages were last told
    // there are (a shared reset names them before it acts).
    std::set<PageLink*> pages;
    size_t pages_told = 0;
    // Every page's connection until it is gone, by address.
    size_t connections = 0;
    std::map<std::string, Client> clients;
    std::atomic<uint64_t> bytes_sent{0};
};

// How many pages watch or operate the panel now.
inline Message pages_message(size_t count) {
    return std::make_shared<const std::string>("{\"type\":\"pages\",\"count\":" + std::to_string(count) + "}");
}

}  // namespace panel::serve
