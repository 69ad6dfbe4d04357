/*
 * Drives one panel host at the interactive rate. Each cycle turns the speed into whole model steps
 * by carrying a fraction between cycles; while paused, it takes queued single steps. A cycle with
 * no step still ticks and updates the host. A new host always enters through take_host, which
 * clears what setup queued and moves the flight and map numbers on so pages fetch fresh pictures.
 * A scenario replaces the host outright, and falls back to a fresh flight when its script errs.
 * The GPS map's position is compared at most every nine cycles.
 */
#include "host/serve/update_loop.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "framework/numbers/windows.h"
#include "host/files.h"
#include "host/limits.h"
#include "host/panel_setup.h"
#include "host/script.h"

namespace panel::serve {
namespace {

// Model steps the queue of single steps holds at most: one second.
constexpr int kMostQueuedSteps = 18;
// Cycles between two looks at whether the map moved: half a second.
constexpr int kMapCycles = 9;

}  // namespace

UpdateLoop::UpdateLoop(std::string modules_dir, PanelConfig config, SourceFactory make_source)
    : modules_dir_(std::move(modules_dir)), config_(std::move(config)), make_source_(std::move(make_source)) {
    // Reading with an error_code means a missing scenarios folder leaves the list empty instead of
    // throwing.
    scenarios_dir_ = (std::filesystem::path(config_.path).parent_path() / "scenarios").string();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scenarios_dir_, ec)) {
        // Only regular .panel files count, listed by name without the extension and sorted.
        if (entry.path().extension() == ".panel" && entry.is_regular_file(ec))
            scenarios_.push_back(entry.path().stem().string());
    }
    std::sort(scenarios_.begin(), scenarios_.end());
    take_host(fresh_host());
}

UpdateLoop::~UpdateLoop() = default;

std::unique_ptr<PanelHost> UpdateLoop::fresh_host() const {
    auto host = std::make_unique<PanelHost>(modules_dir_, make_source_());
    set_up_panel(*host, config_);
    host->update();
    return host;
}

void UpdateLoop::take_host(std::unique_ptr<PanelHost> host) {
    // Discards what setup queued, so the new host starts with nothing pending.
    host->take_events();
    host->take_window_calls();
    host_ = std::move(host);
    ++flight_;
    ++map_seq_;
}

void UpdateLoop::cycle() {
    int steps = 0;
    if (!paused_) {
        // The fraction carries over. At speed 0.5, cycles alternate 0 and 1 steps (credit 0.5,
        // then 1.0); at speed 2, each cycle takes two.
        step_credit_ += speed_;
        steps = static_cast<int>(step_credit_);
        step_credit_ -= steps;
    } else if (steps_asked_ > 0) {
        steps = 1;
        --steps_asked_;
    }
    // Without a model step, the held button still repeats and the panel still updates once.
    if (steps == 0) {
        host_->hold_tick();
        host_->update(1);
    }
    for (int s = 0; s < steps; ++s) {
        host_->hold_tick();
        host_->simulate(1);
    }
    if (map_moved()) ++map_seq_;
}

void UpdateLoop::set_speed(double factor) {
    speed_ = factor;
    // Dropping the old credit keeps a fraction earned at the previous speed from adding a step.
    step_credit_ = 0;
}

// Capped at 18, so repeated asks never queue more than a second of steps.
void UpdateLoop::ask_step() { steps_asked_ = std::min(steps_asked_ + 1, kMostQueuedSteps); }

bool UpdateLoop::map_moved() {
    if (config_.window(::sim::kWindowGps) == nullptr || !host_->window_open(::sim::kWindowGps)) return false;
    // The counter resets only after a move, so once nine cycles pass it compares every cycle until
    // the aircraft has moved 1e-5 degrees or turned half a degree.
    if (++map_cycles_ < kMapCycles) return false;
    // With no map position, the aircraft counts as at zero.
    const MapAircraft f = host_->source().map_aircraft().value_or(MapAircraft{});
    if (std::fabs(f.latitude - map_lat_) < 1e-5 && std::fabs(f.longitude - map_lon_) < 1e-5 &&
        std::fabs(f.track - map_track_) < 0.5)
        return false;
    map_lat_ = f.latitude;
    map_lon_ = f.longitude;
    map_track_ = f.track;
    map_cycles_ = 0;
    return true;
}

int UpdateLoop::run_scenario(const std::string& path, std::string& output) {
    std::ostringstream out;
    int exit = 2;
    std::string text;
    try {
        text = read_text_file(path, limits::kTextFileBytes, "panel script");
    } catch (const std::exception& e) {
        output = std::string(e.what()) + "\n";
        return 2;
    }
    // A module file is loaded once in a process: the flight so far goes
    // before the scenario's host loads the modules afresh.
    host_.reset();
    ++flight_;
    std::unique_ptr<PanelHost> host;
    try {
        host = std::make_unique<PanelHost>(modules_dir_, make_source_());
        set_up_panel(*host, config_);
        ScriptOptions options{modules_dir_, make_source_, nullptr};
        // The script's normal and error output both go into the same text.
        exit = run_script_text(text, path, *host, options, out, out);
    } catch (const std::exception& e) {
        out << e.what() << "\n";
        exit = 2;
    }
    // A script that stopped at an error leaves its flight half made: the
    // panel starts afresh instead.
    if (exit == 2) {
        host.reset();
        host = fresh_host();
    }
    take_host(std::move(host));
    output = out.str();
    return exit;
}

}  // namespace panel::serve
