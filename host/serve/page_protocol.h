// What the live panel's pages are told and what they may ask: the hello that
// describes the panel, the frames of what changed each cycle, the values of
// the variables a page watches, and the messages a page sends. Everything
// here runs on the server's one thread; nothing blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "host/panel_host.h"
#include "host/serve/restart_budget.h"

namespace panel {
class GaugeState;
}

namespace panel::serve {

class UpdateLoop;

// What one page watches of the host's variables, and what it was last sent.
struct Watch {
    std::vector<uint32_t> tokens;
    std::map<uint32_t, double> sent;
};

// A message a page sent that the panel cannot act on. `fatal`: the message
// itself is malformed (the connection closes); otherwise only what it names
// is unknown or out of range.
struct MessageError {
    std::string message;
    bool fatal = false;
};

// What a page may do: operate the panel or only watch it, and the budget of
// fresh flights its client has (none: no limit).
struct PageRights {
    bool operates = true;
    RestartBudget* restarts = nullptr;
};

class PageProtocol {
public:
    explicit PageProtocol(UpdateLoop& loop);

    // The first message a page gets: the panel, the catalogue, the failure
    // keys, the scenarios and situations, the keyboard shortcuts, the speeds
    // and the watch limit.
    const std::string& hello();
    // What changed since the last frame (after a cycle), or nothing; and
    // everything, for a page that is new or fell behind.
    std::optional<std::string> frame();
    std::string full_frame();
    // Forgets what was sent: the next frame makes and holds every gauge's
    // drawing anew.
    void resend_all();
    // The watched variables that changed since they were last sent, or nothing.
    std::optional<std::string> vars(Watch& watch) const;

    // Acts on one message of a page. A script reply (scenario, situation)
    // is returned for the page that asked. A page that only watches may
    // only watch; a fresh flight beyond the budget is refused.
    std::optional<std::string> handle(const nlohmann::json& message, Watch& watch, const PageRights& rights);

private:
    struct GaugeSlot {
        std::string name;
        GaugeState* gauge = nullptr;
        std::string ops;  // last sent
        // The gauge's drawing count and the selection when `ops` was made.
        uint64_t drawing = 0;
        int32_t selection = 0;
        bool made = false;
    };
    // Finds the gauges anew when the loop flies a fresh host.
    void follow_flight();
    nlohmann::json windows_json();
    // The parts of a frame, each added only when something changed.
    void append_gauges(std::string& out);
    void append_windows(std::string& out);
    void append_happenings(std::string& out);
    void append_loop(std::string& out);
    void append_link(std::string& out);
    std::string script_reply(const std::string& name, int exit, const std::string& output) const;

    UpdateLoop& loop_;
    uint64_t flight_ = 0;
    std::string hello_;
    std::vector<GaugeSlot> slots_;
    std::map<uint32_t, bool> windows_sent_;
    std::set<uint32_t> failures_sent_;
    std::set<uint32_t> forced_sent_;
    std::vector<std::string> warnings_sent_;
    bool paused_sent_ = false;
    double speed_sent_ = 1.0;
    uint64_t map_seq_sent_ = 0;
    int quiet_cycles_ = 0;
    // The real simulator's link as last told, and cycles since it was looked at.
    std::string link_sent_;
    int link_cycles_ = 0;
    // Key events sent, waiting for a frame to list them.
    std::deque<SentEvent> events_waiting_;
};

}  // namespace panel::serve
