// The live panel's update loop: one host with the aircraft's panel on it,
// its cycle at the interactive rate, and what governs the model's time:
// pause, speed, single steps, and fresh flights flown by scenario scripts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/panel_config.h"
#include "host/panel_host.h"

namespace panel::serve {

class UpdateLoop {
public:
    // Sets the configuration's panel up on a fresh host (modules from
    // `modules_dir`, the aircraft moved by a source `make_source` makes for
    // each flight); scenarios are the .panel files of the "scenarios" folder
    // beside the configuration. Throws ConfigError, LoadError.
    UpdateLoop(std::string modules_dir, PanelConfig config, SourceFactory make_source);
    ~UpdateLoop();
    UpdateLoop(const UpdateLoop&) = delete;
    UpdateLoop& operator=(const UpdateLoop&) = delete;

    // One cycle: the held button's auto-repeat, then the model's steps (none
    // while paused, unless a step was asked for) and the update cycles.
    void cycle();

    // Runs a scenario script (a path) on a fresh flight: its output, and
    // whether every expectation held (0), one failed (1) or it had an error (2).
    int run_scenario(const std::string& path, std::string& output);

    PanelHost& host() { return *host_; }
    const PanelHost& host() const { return *host_; }
    const PanelConfig& config() const { return config_; }
    // Counts the hosts the loop has flown: a scenario's fresh flight is a new
    // host, whose gauges and module bitmaps are new too.
    uint64_t flight() const { return flight_; }
    // The GPS map's picture number: it moves on when the aircraft moved or
    // turned enough to show (at most twice a second) and with every flight.
    uint64_t map_seq() const { return map_seq_; }

    bool paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }
    double speed() const { return speed_; }
    // One of limits::kSpeedSteps.
    void set_speed(double factor);
    // Queues one model step for while paused.
    void ask_step();

    const std::vector<std::string>& scenario_names() const { return scenarios_; }
    const std::string& scenarios_dir() const { return scenarios_dir_; }

private:
    std::unique_ptr<PanelHost> fresh_host() const;
    void take_host(std::unique_ptr<PanelHost> host);
    bool map_moved();

    std::string modules_dir_;
    PanelConfig config_;
    SourceFactory make_source_;
    std::string scenarios_dir_;
    std::vector<std::string> scenarios_;
    std::unique_ptr<PanelHost> host_;
    uint64_t flight_ = 0;
    bool paused_ = false;
    double speed_ = 1.0;
    double step_credit_ = 0.0;
    int steps_asked_ = 0;
    // The map's picture number, and where the aircraft was when it last moved on.
    uint64_t map_seq_ = 1;
    double map_lat_ = 0, map_lon_ = 0, map_track_ = 0;
    int map_cycles_ = 0;
};

}  // namespace panel::serve
