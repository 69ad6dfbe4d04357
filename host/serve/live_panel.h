// The panel the live server runs: one host with the aircraft's panel on it,
// flown at the interactive update rate, and what the pages are told of it.
// Everything here runs on the server's one thread; nothing blocks.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/panel_config.h"
#include "host/panel_host.h"
#include "host/render/gauge_renderer.h"

namespace panel::serve {

// A file the server sends: its bytes and their type.
struct Resource {
    std::string body;
    std::string content_type;
    // Bitmaps, backgrounds and fonts do not change while the server runs.
    bool immutable = false;
};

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

// The page's files, built into the host.
std::optional<Resource> page_file(std::string_view path);

class LivePanel {
public:
    // Sets the configuration's panel up on a fresh host (modules from
    // `modules_dir`); scenarios are the .panel files of the "scenarios"
    // folder beside the configuration. Throws ConfigError, LoadError.
    LivePanel(std::string modules_dir, PanelConfig config);
    ~LivePanel();

    // One cycle of the update loop: the held button's auto-repeat, then the
    // model's steps (none while paused, unless a step was asked for) and the
    // update cycles.
    void cycle();

    // The first message a page gets: the panel, the catalogue, the failure
    // keys, the scenarios and situations, the keyboard shortcuts.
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
    // is returned for the page that asked.
    std::optional<std::string> handle(const nlohmann::json& message, Watch& watch);

    // A file of the page, a bitmap, a background, the map, a font; nothing
    // for any other path.
    std::optional<Resource> resource(std::string_view path);

    // Runs a scenario script (a path) on a fresh flight: its output, and
    // whether every expectation held (0), one failed (1) or it had an error (2).
    int run_scenario(const std::string& path, std::string& output);

    PanelHost& host() { return *host_; }
    bool paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }
    const std::vector<std::string>& scenario_names() const { return scenarios_; }

private:
    friend class LiveSession;
    struct GaugeSlot {
        std::string name;
        GaugeState* gauge = nullptr;
        std::string ops;  // last sent
        // The gauge's drawing count and the selection when `ops` was made.
        uint64_t drawing = 0;
        int32_t selection = 0;
        bool made = false;
    };
    void take_host(std::unique_ptr<PanelHost> host);
    std::optional<Resource> bitmap(std::string_view rest);
    std::optional<Resource> background(std::string_view rest);
    std::optional<Resource> map_picture();
    std::optional<Resource> font(std::string_view name);
    std::string script_reply(const std::string& name, int exit, const std::string& output) const;
    bool map_moved();

    std::string modules_dir_;
    PanelConfig config_;
    std::string scenarios_dir_;
    std::vector<std::string> scenarios_;
    std::unique_ptr<PanelHost> host_;
    render::Renderer renderer_;
    std::string hello_;
    std::vector<GaugeSlot> slots_;
    std::map<uint32_t, bool> windows_sent_;
    std::set<uint32_t> failures_sent_;
    bool paused_ = false;
    bool paused_sent_ = false;
    double speed_ = 1.0;
    double speed_sent_ = 1.0;
    double step_credit_ = 0.0;
    int steps_asked_ = 0;
    // The GPS map: its sequence number, and where the aircraft was when it was drawn.
    uint64_t map_seq_ = 1;
    uint64_t map_seq_sent_ = 0;
    double map_lat_ = 0, map_lon_ = 0, map_track_ = 0;
    int map_cycles_ = 0;
    int quiet_cycles_ = 0;
    uint64_t map_drawn_seq_ = 0;
    std::string map_png_;
    std::map<std::string, Resource> cache_;
};

}  // namespace panel::serve
