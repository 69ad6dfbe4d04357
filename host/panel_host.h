// The headless panel host: loaded modules, simulation variables and systems,
// panel windows, failures, mouse dispatch and the update cycle. Drawing is
// elsewhere and only reads what this computes.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/gauge.h"
#include "host/gauge_state.h"
#include "host/module.h"
#include "host/simulation_source.h"
#include "host/variables.h"

namespace panel {

struct SentEvent {
    uint32_t id;
    uint32_t parameter;
    bool operator==(const SentEvent&) const = default;
};

// A call of one of the window services.
struct WindowCall {
    enum Kind { Open, Close, Toggle } kind;
    uint32_t window;
    bool operator==(const WindowCall&) const = default;
};

class PanelHost {
public:
    // Modules are found as DIR/<Name>.so (DIR/<Name>.gau on Windows).
    // `source` moves the aircraft: it supplies the variables' catalogue,
    // hears the key events and steps under `simulate`.
    PanelHost(std::string modules_dir, std::unique_ptr<SimulationSource> source);
    ~PanelHost();
    PanelHost(const PanelHost&) = delete;
    PanelHost& operator=(const PanelHost&) = delete;

    // Loads a module by name; a module already loaded is unloaded first, so
    // loading again gives a fresh module. Throws LoadError.
    void load(const std::string& name);
    void unload(const std::string& name);
    const Module* module(const std::string& name) const;

    // "Module!Gauge", or null.
    GaugeState* gauge(const std::string& full_name);
    // Every gauge of every loaded module, modules in load order, gauges in table order.
    std::vector<GaugeState*> gauges();

    // Update cycles: the tick counter, then every gauge. A needle with a
    // rate limit turns at most that far in a cycle, in scripts and renders
    // as on the interactive panel (its value is not limited, only its
    // drawing). Nothing physics moves changes.
    void update(int cycles = 1);
    // Update cycles with the simulation running: each cycle the source
    // advances one step of 1/18 second, then the update cycle above.
    void simulate(int cycles = 1);

    // What moves the aircraft behind the panel, and the catalogue it supplies.
    SimulationSource& source() { return *source_; }
    const SimulationSource& source() const { return *source_; }
    const Catalogue& catalogue() const { return source_->catalogue(); }
    // Starts a flight over at one of the source's situations (the aircraft
    // and every switch, lever and setting of the panel); false for a name
    // the source lacks.
    bool start(std::string_view situation);

    Variables& variables() { return vars_; }
    const Variables& variables() const { return vars_; }

    // Mouse. A press releases a button still held; a drag continues the last
    // press; in interactive mode `hold_tick` once per update repeats a held
    // rectangle that repeats.
    void press(GaugeState& gauge, int32_t x, int32_t y);
    void drag(int32_t x, int32_t y);
    void release();
    void hold_tick();
    bool button_held() const { return held_.gauge != nullptr; }

    // Key events, from rectangles and from module code alike.
    void send_event(uint32_t id, uint32_t parameter);
    // Events sent since the last take_events, in order.
    const std::vector<SentEvent>& events() const { return events_; }
    std::vector<SentEvent> take_events();

    // Panel windows by identifier.
    bool window_open(uint32_t id) const;
    void set_window(uint32_t id, bool open);
    std::vector<WindowCall> take_window_calls();

    // Simulated failures (keys 2 to 21): those asked for, and those the
    // source puts in force itself (the electrical (20) and avionics (21)
    // failures while the aircraft finds no power on its buses), so that what
    // needs power goes dark as the elements' failure lists say.
    void fail(uint32_t key);
    void repair(uint32_t key);
    const std::set<uint32_t>& failed() const { return in_force_; }

    // The highlight selection strings draw against (0: none).
    void select(int32_t selection) { selection_ = selection; }
    int32_t selection() const { return selection_; }

    // Faults of module code that the host noticed while calling it: a
    // variable looked up through lookup_var that the catalogue does not list
    // (it reads 0). Each names the gauge whose code was running.
    const std::vector<std::string>& faults() const { return faults_; }
    std::vector<std::string> take_faults();
    // What the aircraft told the pilot under `simulate` since last taken
    // (the simulation source's messages), and its warning horns sounding now.
    std::vector<std::string> take_messages();
    std::vector<std::string> warnings() const { return source_->warnings(); }
    void report_unlisted_lookup(uint32_t token);

    // The services table handed to every module.
    PANELS* services() { return &services_; }

    // Window service calls made by module code.
    int32_t toggle_window_service(uint32_t id);
    int32_t open_window_service(uint32_t id);
    int32_t close_window_service(uint32_t id);

private:
    struct Loaded {
        std::unique_ptr<Module> module;
        std::vector<std::unique_ptr<GaugeState>> gauges;
    };
    struct Held {
        GaugeState* gauge = nullptr;
        const MouseArea* area = nullptr;
        int held_updates = 0;
    };

    void call_rectangle(const MouseArea& area, int32_t x, int32_t y, uint32_t flags);
    void refresh_failures();

    // Whose code runs now, for the faults it may cause.
    const GaugeState* running_gauge_ = nullptr;
    const char* running_part_ = "";

    std::string modules_dir_;
    std::unique_ptr<SimulationSource> source_;
    PANELS services_{};
    std::vector<Loaded> loaded_;
    Variables vars_;
    std::vector<SentEvent> events_;
    std::map<uint32_t, bool> windows_;
    std::vector<WindowCall> window_calls_;
    // Failures asked for, and those in force (with those the source puts in force).
    std::set<uint32_t> failed_;
    std::set<uint32_t> in_force_;
    std::vector<std::string> faults_;
    std::vector<std::string> messages_;
    int32_t selection_ = 0;
    Held held_;
    int32_t last_x_ = 0, last_y_ = 0;
};

}  // namespace panel
