/*
 * Runs loaded gauge modules against a SimulationSource and holds the state the modules act on:
 * variables, failures, window open states and the pending events, faults, messages and window
 * calls that callers drain with the take_ methods. Module code calls back through free functions
 * that forward to running_host, which the constructor, update and the mouse calls set to this
 * host. Pointer input goes press, then drag or hold_tick, then release, with held_ keeping the
 * pressed rectangle. Running records which gauge and which part is executing, so
 * report_unlisted_lookup can name it.
 */
#include "host/panel_host.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/numbers/simulator.h"
#include "framework/numbers/windows.h"

namespace panel {
namespace {

// Module code reaches the host through plain function pointers, which carry
// no context: they act on the host that is running.
PanelHost* running_host = nullptr;

// The element-list services do nothing and report 0.
int32_t GAUGE_CALL list_service(ELEMENT_HEADER*) { return 0; }
int32_t GAUGE_CALL list_service_with_value(ELEMENT_HEADER*, uint32_t) { return 0; }

// With no host running, the window services do nothing and return 0; otherwise the host returns 1.
int32_t GAUGE_CALL toggle_panel_window_service(uint32_t id) {
    return running_host ? running_host->toggle_window_service(id) : 0;
}
int32_t GAUGE_CALL close_panel_window_service(uint32_t id) {
    return running_host ? running_host->close_window_service(id) : 0;
}
int32_t GAUGE_CALL open_panel_window_service(uint32_t id) {
    return running_host ? running_host->open_window_service(id) : 0;
}
void GAUGE_CALL trigger_key_event_service(uint32_t id, uint32_t parameter) {
    if (running_host) running_host->send_event(id, parameter);
}
void GAUGE_CALL lookup_var_service(MODULE_VAR* var) {
    if (var == nullptr) return;
    // With no host there is no variable store, so the value is set to 0.
    if (running_host == nullptr) {
        var->value.raw = 0;
        return;
    }
    // An unlisted token is reported, but the variable is still filled.
    if (running_host->catalogue().variable(var->token) == nullptr) running_host->report_unlisted_lookup(var->token);
    running_host->variables().fill(*var);
}

// A pointer position measured from a rectangle's corner, held within 32
// bits whatever position a caller hands in (scripts keep theirs far inside).
int32_t offset_from(int32_t position, int32_t corner) {
    // Computed in 64 bits and clamped: a position of INT32_MAX with a corner at -10 would overflow
    // 32 bits, so it gives INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{position} - corner, INT32_MIN, INT32_MAX));
}

// Marks whose code the host is about to call, for the faults it may report.
class Running {
public:
    // Sets the marks for the scope and restores the earlier ones on leaving, also when an
    // exception leaves it.
    Running(const GaugeState*& gauge, const char*& part, const GaugeState* now, const char* what)
        : gauge_(gauge), part_(part), saved_gauge_(gauge), saved_part_(part) {
        gauge_ = now;
        part_ = what;
    }
    ~Running() {
        gauge_ = saved_gauge_;
        part_ = saved_part_;
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    const GaugeState*& gauge_;
    const char*& part_;
    const GaugeState* saved_gauge_;
    const char* saved_part_;
};

// The aircraft's panel windows: the main panel open, the others closed.
constexpr std::pair<uint32_t, bool> kInitialWindows[] = {
    {::sim::kWindowMainPanel, true},  {::sim::kWindowSecondView, false}, {::sim::kWindowLowerPanel, false},
    {::sim::kWindowYoke, false},      {::sim::kWindowYoke2, false},      {::sim::kWindowSidePanel, false},
    {::sim::kWindowGps, false},       {::sim::kWindowPedestal, false},   {::sim::kWindowRadioStack, false}};

}  // namespace

PanelHost::PanelHost(std::string modules_dir, std::unique_ptr<SimulationSource> source)
    : modules_dir_(std::move(modules_dir)), source_(std::move(source)), vars_(source_->catalogue()) {
    // The element-list services: the host reaches each gauge's tree through
    // its header, so what the standard routines hand in needs no work.
    services_.element_list_query = list_service;
    services_.element_list_install = list_service_with_value;
    services_.element_list_initialize = list_service;
    services_.element_list_update = list_service;
    services_.element_list_generate = list_service_with_value;
    services_.element_list_plot = list_service;
    services_.element_list_kill = list_service;
    services_.toggle_panel_window = toggle_panel_window_service;
    services_.trigger_key_event = trigger_key_event_service;
    services_.lookup_var = lookup_var_service;
    services_.close_panel_window = close_panel_window_service;
    services_.open_panel_window = open_panel_window_service;
    // Windows not listed here count as closed until a call opens them.
    for (auto [id, open] : kInitialWindows) windows_[id] = open;
    // The newest host becomes the running one. The destructor clears the pointer only if it still
    // names this host.
    running_host = this;
}

PanelHost::~PanelHost() {
    // release comes first, so held_ names no gauge while gauges are killed. Modules are unloaded
    // in reverse order of loading.
    release();
    while (!loaded_.empty()) unload(loaded_.back().module->name());
    if (running_host == this) running_host = nullptr;
}

void PanelHost::load(const std::string& name) {
    // Only plain names, and only in the modules directory: a name is never a path.
    if (!is_module_name(name)) throw LoadError(module_name_fault(name));
    // Loading a name that is already loaded first kills and unloads the old copy.
    unload(name);
    auto module = Module::open(modules_dir_ + "/" + name + kModuleFileSuffix, catalogue());
    // start comes before any gauge call, so the services table is in place before install and
    // initialize.
    module->start(&services_);
    Loaded loaded;
    for (GAUGEHDR* header : module->gauges()) {
        // GaugeState is built before install and initialize, in the order of the module's gauge
        // table.
        loaded.gauges.push_back(std::make_unique<GaugeState>(module->name(), header, module->resources()));
        header->install(0);
        header->initialize();
    }
    loaded.module = std::move(module);
    loaded_.push_back(std::move(loaded));
}

void PanelHost::unload(const std::string& name) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.module->name() == name; });
    if (it == loaded_.end()) return;
    // Clears a hold on this module's gauges, so drag and hold_tick never reach a killed gauge.
    if (held_.gauge != nullptr && held_.gauge->module() == name) held_ = {};
    // Each gauge is killed while its module is still loaded. The erase then destroys the Module,
    // whose destructor unloads the library.
    for (auto& gauge : it->gauges) gauge->header()->kill();
    loaded_.erase(it);
}

const Module* PanelHost::module(const std::string& name) const {
    for (const Loaded& l : loaded_) {
        if (l.module->name() == name) return l.module.get();
    }
    return nullptr;
}

GaugeState* PanelHost::gauge(const std::string& full_name) {
    for (Loaded& l : loaded_) {
        for (auto& g : l.gauges) {
            if (g->full_name() == full_name) return g.get();
        }
    }
    return nullptr;
}

std::vector<GaugeState*> PanelHost::gauges() {
    std::vector<GaugeState*> all;
    for (Loaded& l : loaded_) {
        for (auto& g : l.gauges) all.push_back(g.get());
    }
    return all;
}

void PanelHost::update(int cycles) {
    running_host = this;
    for (int c = 0; c < cycles; ++c) {
        // The tick variable is advanced once per cycle, before any gauge sees the cycle.
        vars_.set(::sim::kVarTicks, vars_.get(::sim::kVarTicks) + 1);
        for (Loaded& l : loaded_) {
            for (auto& g : l.gauges) {
                Running running(running_gauge_, running_part_, g.get(), "update");
                g->header()->update();
                // Gauges see in_force_, the failures set by callers plus those the source adds.
                g->update(vars_, in_force_, /*rate_limited=*/true);
            }
        }
    }
}

void PanelHost::simulate(int cycles) {
    for (int c = 0; c < cycles; ++c) {
        // Per cycle: the source steps with the caller's failures, its messages are queued, the
        // failures in force are recomputed, and then exactly one update runs.
        source_->step(vars_, failed_);
        for (std::string& m : source_->take_messages()) messages_.push_back(std::move(m));
        refresh_failures();
        update(1);
    }
}

bool PanelHost::start(std::string_view situation) {
    // If the source refuses the situation, the failures in force are left as they were.
    if (!source_->start(situation, vars_)) return false;
    refresh_failures();
    return true;
}

void PanelHost::fail(uint32_t key) {
    failed_.insert(key);
    refresh_failures();
}

void PanelHost::repair(uint32_t key) {
    failed_.erase(key);
    refresh_failures();
}

void PanelHost::refresh_failures() {
    // Rebuilt from failed_ each time, so source-added failures never enter failed_. For example,
    // fail(5) with the source adding 7 gives in_force_ {5, 7} while failed_ stays {5}.
    in_force_ = failed_;
    source_->add_failures(in_force_);
}

void PanelHost::call_rectangle(const MouseArea& area, int32_t x, int32_t y, uint32_t flags) {
    running_host = this;
    // press sets held_ before calling here, so a lookup during the handler is reported against the
    // pressed gauge.
    Running running(running_gauge_, running_part_, held_.gauge, "mouse handler");
    // The rectangle's event is sent before its handler runs, with parameter 0.
    if (area.rect->event_id != 0) send_event(area.rect->event_id, 0);
    if (area.rect->handler != nullptr)
        area.rect->handler(offset_from(x, area.origin_x), offset_from(y, area.origin_y), flags);
}

void PanelHost::press(GaugeState& gauge, int32_t x, int32_t y) {
    // A new press always ends the earlier hold, even when it hits no rectangle.
    release();
    const MouseArea* area = gauge.press_target(x, y);
    if (area == nullptr) return;
    held_ = {&gauge, area, 0};
    last_x_ = x;
    last_y_ = y;
    call_rectangle(*area, x, y, kMousePress);
}

void PanelHost::drag(int32_t x, int32_t y) {
    if (held_.gauge == nullptr) return;
    last_x_ = x;
    last_y_ = y;
    const MOUSERECT* rect = held_.area->rect;
    // A drag sends no event and calls the handler only if the rectangle asks for moves.
    if ((rect->flags & kMouseMove) && rect->handler != nullptr) {
        running_host = this;
        Running running(running_gauge_, running_part_, held_.gauge, "mouse handler");
        rect->handler(offset_from(x, held_.area->origin_x), offset_from(y, held_.area->origin_y), kMouseMove);
    }
}

void PanelHost::release() { held_ = {}; }

void PanelHost::hold_tick() {
    // A held rectangle that repeats does so every 4 updates after a pause of 9.
    constexpr int kPause = 9, kEvery = 4;
    if (held_.gauge == nullptr || !(held_.area->rect->flags & kMouseRepeat)) return;
    ++held_.held_updates;
    // Calls fall on held updates 9, 13, 17 and so on, at the last pointer position.
    if (held_.held_updates >= kPause && (held_.held_updates - kPause) % kEvery == 0)
        call_rectangle(*held_.area, last_x_, last_y_, kMouseRepeat);
}

void PanelHost::send_event(uint32_t id, uint32_t parameter) {
    events_.push_back({id, parameter});
    // The event is recorded before the source hears it, so take_events lists it even if the source
    // changes variables in response.
    source_->hear_event(vars_, id, parameter);
}

void PanelHost::report_unlisted_lookup(uint32_t token) {
    // Outside a marked call, for example during module start or install, the lookup is put down to
    // "module code".
    std::string who = running_gauge_ ? running_gauge_->full_name() + " (" + running_part_ + ")" : "module code";
    std::string fault = who + " looked up variable " + std::to_string(token) +
                        ", which the host's variable catalogue does not list (it reads 0)";
    // Once until taken: a gauge that does it every update says it once.
    if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end()) faults_.push_back(std::move(fault));
}

// Returns the queued faults and leaves the queue empty; take_messages, take_events and
// take_window_calls work the same way.
std::vector<std::string> PanelHost::take_faults() { return std::exchange(faults_, {}); }

std::vector<std::string> PanelHost::take_messages() { return std::exchange(messages_, {}); }

std::vector<SentEvent> PanelHost::take_events() { return std::exchange(events_, {}); }

bool PanelHost::window_open(uint32_t id) const {
    auto it = windows_.find(id);
    // An id never set counts as closed.
    return it != windows_.end() && it->second;
}

void PanelHost::set_window(uint32_t id, bool open) { windows_[id] = open; }

std::vector<WindowCall> PanelHost::take_window_calls() { return std::exchange(window_calls_, {}); }

int32_t PanelHost::toggle_window_service(uint32_t id) {
    window_calls_.push_back({WindowCall::Toggle, id});
    // Toggling an unknown id opens it, since it counted as closed.
    windows_[id] = !window_open(id);
    // Every call is recorded and answered 1, whatever the id.
    return 1;
}

int32_t PanelHost::open_window_service(uint32_t id) {
    window_calls_.push_back({WindowCall::Open, id});
    windows_[id] = true;
    return 1;
}

int32_t PanelHost::close_window_service(uint32_t id) {
    window_calls_.push_back({WindowCall::Close, id});
    windows_[id] = false;
    return 1;
}

}  // namespace panel
