#include "host/serve/page_protocol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "framework/numbers/autopilot.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/simulator.h"
#include "framework/numbers/windows.h"
#include "host/help.h"
#include "host/limits.h"
#include "host/model/aircraft_model.h"
#include "host/serve/draw_ops.h"
#include "host/serve/update_loop.h"
#include "host/systems.h"

namespace panel::serve {
namespace {

using nlohmann::json;

// Cycles without a change before a bare frame: one second.
constexpr int kStepsPerSecondOfQuiet = 18;

struct FailureName {
    uint32_t key;
    const char* name;
};
constexpr FailureName kFailureNames[] = {
    {2, "engine"},          {3, "static system"},        {4, "vacuum system"},   {5, "ADF"},
    {6, "airspeed indicator"}, {7, "altimeter"},         {8, "attitude indicator"}, {9, "COM 1"},
    {10, "fuel indicators"}, {11, "heading indicator"},  {12, "magnetic compass"}, {13, "DME"},
    {14, "NAV 1"},          {15, "NAV 2"},               {16, "key 16"},         {17, "transponder"},
    {18, "turn coordinator"}, {19, "vertical speed indicator"}, {20, "electrical system"},
    {21, "avionics"},
};

// Keys a simmer reaches for, as the page's `KeyboardEvent.key` names them.
struct Shortcut {
    const char* key;
    uint32_t event;
};
constexpr Shortcut kShortcuts[] = {
    {"F1", ::sim::kEventThrottleDec}, {"F2", ::sim::kEventThrottleDec}, {"F3", ::sim::kEventThrottleInc},
    {"F4", ::sim::kEventThrottleInc}, {"F5", ::sim::kEventFlapsUp},     {"F8", ::sim::kEventFlapsDown},
    {"g", ::sim::kEventGearDown},     {"G", ::sim::kEventGearUp},       {"Home", ::sim::kEventElevatorTrimDec},
    {"End", ::sim::kEventElevatorTrimInc}, {"z", ::sim::kEventApMaster},
};

const char* type_name(VarType type) {
    switch (type) {
        case VarType::Float64: return "float";
        case VarType::Int32: return "int";
        case VarType::Bcd: return "bcd";
    }
    return "float";
}

MessageError fatal(std::string message) { return {std::move(message), true}; }

// A field of a message, of the kind asked for; a missing field or another
// kind is a malformed message.
const json& field(const json& message, const char* name, json::value_t kind) {
    auto it = message.find(name);
    bool ok = it != message.end();
    if (ok) {
        if (kind == json::value_t::number_integer)
            ok = it->is_number_integer();
        else if (kind == json::value_t::number_float)
            ok = it->is_number();
        else
            ok = it->type() == kind;
    }
    if (!ok) {
        const char* what = kind == json::value_t::number_integer ? "an integer"
                           : kind == json::value_t::number_float ? "a number"
                           : kind == json::value_t::boolean      ? "true or false"
                           : kind == json::value_t::string       ? "a text"
                                                                 : "a list";
        throw fatal(std::string("\"") + name + "\" must be " + what);
    }
    return *it;
}

int64_t integer(const json& message, const char* name, int64_t low, int64_t high) {
    const json& v = field(message, name, json::value_t::number_integer);
    // Integers beyond 64 bits come as unsigned or are refused by the parser.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        throw MessageError{std::string("\"") + name + "\" is out of range"};
    int64_t value = v.get<int64_t>();
    if (value < low || value > high)
        throw MessageError{std::string("\"") + name + "\" " + std::to_string(value) + " is out of range (" +
                           std::to_string(low) + " to " + std::to_string(high) + ")"};
    return value;
}

// The speeds a page may choose, as a message lists them.
std::string speed_steps() {
    std::string list;
    for (double s : kSpeedSteps) {
        char text[16];
        std::snprintf(text, sizeof text, "%s%g", list.empty() ? "" : ", ", s);
        list += text;
    }
    return list;
}

}  // namespace

PageProtocol::PageProtocol(UpdateLoop& loop) : loop_(loop) { frame(); }

void PageProtocol::follow_flight() {
    if (flight_ == loop_.flight()) return;
    flight_ = loop_.flight();
    slots_.clear();
    for (const WindowConfig& w : loop_.config().windows)
        for (const GaugePlacement& p : w.gauges) {
            if (std::none_of(slots_.begin(), slots_.end(), [&](const GaugeSlot& s) { return s.name == p.gauge; }))
            {
                GaugeSlot slot;
                slot.name = p.gauge;
                slot.gauge = loop_.host().gauge(p.gauge);
                slots_.push_back(std::move(slot));
            }
        }
}

const std::string& PageProtocol::hello() {
    if (!hello_.empty()) return hello_;
    json windows = json::array();
    for (const WindowConfig& w : loop_.config().windows) {
        json gauges = json::array();
        for (const GaugePlacement& p : w.gauges) {
            GaugeState* g = loop_.host().gauge(p.gauge);
            if (g == nullptr || g->width() <= 0) continue;
            json areas = json::array();
            for (const MouseArea& a : g->mouse_areas()) {
                const MOUSERECT& r = *a.rect;
                const KeyEventInfo* event = r.event_id != 0 ? find_key_event(r.event_id) : nullptr;
                const char* help = help_text(r.help_id);
                areas.push_back({{"box", {a.left, a.top, a.right, a.bottom}},
                                 {"depth", a.depth},
                                 {"parent", a.parent},
                                 {"cursor", r.cursor},
                                 {"help", help ? json(help) : json(nullptr)},
                                 {"event", r.event_id},
                                 {"event_name", event ? json(event->name) : json(nullptr)},
                                 {"handler", r.handler != nullptr},
                                 {"press", a.takes_press()},
                                 {"repeat", (r.flags & kMouseRepeat) != 0},
                                 {"drag", (r.flags & kMouseMove) != 0}});
            }
            double height = p.height ? *p.height : p.width * static_cast<double>(g->height()) / g->width();
            gauges.push_back({{"name", p.gauge},
                              {"x", p.x},
                              {"y", p.y},
                              {"width", p.width},
                              {"height", height},
                              {"face", {g->width(), g->height()}},
                              {"areas", std::move(areas)}});
        }
        windows.push_back({{"ident", w.ident},
                           {"title", w.title},
                           {"x", w.x},
                           {"y", w.y},
                           {"width", w.width},
                           {"height", w.height},
                           {"background", !w.background.empty()},
                           {"map", w.ident == ::sim::kWindowGps},
                           {"gauges", std::move(gauges)}});
    }
    json catalogue = json::array();
    for (const VariableInfo& v : variable_catalogue())
        catalogue.push_back({{"token", v.token},
                             {"name", v.name},
                             {"unit", v.unit},
                             {"type", type_name(v.type)},
                             {"initial", v.initial}});
    json failures = json::array();
    for (const FailureName& f : kFailureNames) failures.push_back({{"key", f.key}, {"name", f.name}});
    json shortcuts = json::array();
    for (const Shortcut& s : kShortcuts) {
        const KeyEventInfo* event = find_key_event(s.event);
        shortcuts.push_back({{"key", s.key}, {"event", s.event}, {"name", event ? event->name : ""}});
    }
    json situations = json::array();
    for (const char* name : {"ramp", "runway", "cruise", "approach"}) situations.push_back(name);
    json hello = {{"type", "hello"},
                  {"panel", {{"width", loop_.config().screen().width}, {"height", loop_.config().screen().height}, {"windows", std::move(windows)}}},
                  {"catalogue", std::move(catalogue)},
                  {"failures", std::move(failures)},
                  {"scenarios", loop_.scenario_names()},
                  {"situations", std::move(situations)},
                  {"shortcuts", std::move(shortcuts)},
                  {"speeds", kSpeedSteps},
                  {"watch_limit", kMostWatched}};
    hello_ = hello.dump(-1, ' ', false, json::error_handler_t::replace);
    return hello_;
}

std::optional<std::string> PageProtocol::frame() {
    follow_flight();
    std::string out = "{\"type\":\"frame\",\"tick\":";
    out += std::to_string(loop_.host().variables().get_integer(::sim::kVarTicks));
    char seconds[40];
    std::snprintf(seconds, sizeof seconds, ",\"seconds\":%.2f", loop_.host().aircraft().seconds());
    out += seconds;
    const size_t bare = out.size();

    std::string gauges;
    std::string ops;
    for (GaugeSlot& slot : slots_) {
        // A gauge whose drawing did not change costs two comparisons.
        if (slot.gauge == nullptr) continue;
        if (slot.made && slot.drawing == slot.gauge->drawing() && slot.selection == loop_.host().selection()) continue;
        slot.made = true;
        slot.drawing = slot.gauge->drawing();
        slot.selection = loop_.host().selection();
        ops.clear();
        append_draw_ops(ops, *slot.gauge, loop_.host().selection());
        if (ops == slot.ops) continue;
        gauges += gauges.empty() ? "" : ",";
        append_json_string(gauges, slot.name);
        gauges += ':';
        gauges += ops;
        slot.ops.swap(ops);
    }
    if (!gauges.empty()) out += ",\"gauges\":{" + gauges + "}";

    std::string windows;
    for (const WindowConfig& w : loop_.config().windows) {
        bool open = loop_.host().window_open(w.ident);
        auto it = windows_sent_.find(w.ident);
        if (it != windows_sent_.end() && it->second == open) continue;
        windows_sent_[w.ident] = open;
        windows += windows.empty() ? "" : ",";
        windows += "\"" + std::to_string(w.ident) + "\":" + (open ? "true" : "false");
    }
    if (!windows.empty()) out += ",\"windows\":{" + windows + "}";

    if (loop_.host().failed() != failures_sent_) {
        failures_sent_ = loop_.host().failed();
        out += ",\"failures\":" + json(failures_sent_).dump();
    }
    std::vector<SentEvent> events = loop_.host().take_events();
    if (!events.empty()) {
        json list = json::array();
        for (const SentEvent& e : events) {
            const KeyEventInfo* info = find_key_event(e.id);
            list.push_back({{"id", e.id}, {"parameter", e.parameter}, {"name", info ? json(info->name) : json(nullptr)}});
        }
        out += ",\"events\":" + list.dump();
    }
    std::vector<std::string> faults = loop_.host().take_faults();
    if (!faults.empty()) out += ",\"faults\":" + json(faults).dump(-1, ' ', false, json::error_handler_t::replace);
    loop_.host().take_window_calls();
    if (loop_.map_seq() != map_seq_sent_) {
        map_seq_sent_ = loop_.map_seq();
        out += ",\"map\":" + std::to_string(map_seq_sent_);
    }
    if (loop_.paused() != paused_sent_ || loop_.speed() != speed_sent_) {
        paused_sent_ = loop_.paused();
        speed_sent_ = loop_.speed();
        out += std::string(",\"paused\":") + (paused_sent_ ? "true" : "false") + ",\"speed\":" + json(speed_sent_).dump();
    }
    // Nothing changed: a bare frame once a second tells the pages the loop
    // runs (the tick and the model's clock).
    if (out.size() == bare && ++quiet_cycles_ < kStepsPerSecondOfQuiet) return std::nullopt;
    quiet_cycles_ = 0;
    out += '}';
    return out;
}

void PageProtocol::resend_all() {
    for (GaugeSlot& slot : slots_) {
        slot.made = false;
        slot.ops.clear();
    }
}

std::string PageProtocol::full_frame() {
    follow_flight();
    json windows = json::object();
    for (const auto& [ident, open] : windows_sent_) windows[std::to_string(ident)] = open;
    std::string out = "{\"type\":\"frame\",\"full\":true,\"tick\":";
    out += std::to_string(loop_.host().variables().get_integer(::sim::kVarTicks));
    out += ",\"paused\":" + json(paused_sent_).dump() + ",\"speed\":" + json(speed_sent_).dump();
    out += ",\"windows\":" + windows.dump() + ",\"failures\":" + json(failures_sent_).dump();
    out += ",\"map\":" + std::to_string(map_seq_sent_) + ",\"gauges\":{";
    bool first = true;
    for (const GaugeSlot& slot : slots_) {
        if (slot.gauge == nullptr) continue;
        out += first ? "" : ",";
        first = false;
        append_json_string(out, slot.name);
        out += ':';
        out += slot.ops.empty() ? "[]" : slot.ops;
    }
    out += "}}";
    return out;
}

std::optional<std::string> PageProtocol::vars(Watch& watch) const {
    json values = json::object();
    for (uint32_t token : watch.tokens) {
        double v = loop_.host().variables().get(token);
        auto it = watch.sent.find(token);
        if (it != watch.sent.end() && (it->second == v || (std::isnan(v) && std::isnan(it->second)))) continue;
        watch.sent[token] = v;
        values[std::to_string(token)] = std::isfinite(v) ? json(v) : json(nullptr);
    }
    if (values.empty()) return std::nullopt;
    return json{{"type", "vars"}, {"values", std::move(values)}}.dump();
}

std::string PageProtocol::script_reply(const std::string& name, int exit, const std::string& output) const {
    return json{{"type", "script"}, {"name", name}, {"exit", exit}, {"output", output}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::string> PageProtocol::handle(const json& message, Watch& watch) {
    if (!message.is_object()) throw fatal("a message must be a JSON object");
    const std::string& type = field(message, "type", json::value_t::string).get_ref<const std::string&>();
    if (type == "press") {
        const std::string& name = field(message, "gauge", json::value_t::string).get_ref<const std::string&>();
        auto x = integer(message, "x", -limits::kPointer, limits::kPointer);
        auto y = integer(message, "y", -limits::kPointer, limits::kPointer);
        GaugeState* gauge = loop_.host().gauge(name);
        if (gauge == nullptr) throw MessageError{"no gauge \"" + name + "\" on this panel"};
        loop_.host().press(*gauge, static_cast<int32_t>(x), static_cast<int32_t>(y));
    } else if (type == "drag") {
        auto x = integer(message, "x", -limits::kPointer, limits::kPointer);
        auto y = integer(message, "y", -limits::kPointer, limits::kPointer);
        if (loop_.host().button_held()) loop_.host().drag(static_cast<int32_t>(x), static_cast<int32_t>(y));
    } else if (type == "release") {
        loop_.host().release();
    } else if (type == "event") {
        auto id = static_cast<uint32_t>(integer(message, "id", 0, UINT32_MAX));
        if (find_key_event(id) == nullptr) throw MessageError{"no key event " + std::to_string(id)};
        loop_.host().send_event(id, 0);
    } else if (type == "watch") {
        const json& tokens = field(message, "tokens", json::value_t::array);
        if (tokens.size() > kMostWatched)
            throw MessageError{"a page watches at most " + std::to_string(kMostWatched) + " variables"};
        std::vector<uint32_t> list;
        for (const json& t : tokens) {
            if (!t.is_number_integer()) throw fatal("\"tokens\" must be a list of integers");
            if (t.get<int64_t>() < 0 || t.get<int64_t>() > UINT32_MAX ||
                find_variable(static_cast<uint32_t>(t.get<int64_t>())) == nullptr)
                throw MessageError{"no variable " + t.dump() + " in the catalogue"};
            list.push_back(static_cast<uint32_t>(t.get<int64_t>()));
        }
        watch.tokens = std::move(list);
        watch.sent.clear();
    } else if (type == "set") {
        auto token = static_cast<uint32_t>(integer(message, "token", 0, UINT32_MAX));
        double value = field(message, "value", json::value_t::number_float).get<double>();
        if (find_variable(token) == nullptr) throw MessageError{"no variable " + std::to_string(token) + " in the catalogue"};
        if (!std::isfinite(value)) throw MessageError{"a variable takes a finite number"};
        loop_.host().variables().set(token, value);
    } else if (type == "fail") {
        auto key = static_cast<uint32_t>(integer(message, "key", 2, 21));
        bool on = field(message, "on", json::value_t::boolean).get<bool>();
        if (on)
            loop_.host().fail(key);
        else
            loop_.host().repair(key);
    } else if (type == "window") {
        auto ident = static_cast<uint32_t>(integer(message, "ident", 0, UINT32_MAX));
        bool open = field(message, "open", json::value_t::boolean).get<bool>();
        if (loop_.config().window(ident) == nullptr) throw MessageError{"no window " + std::to_string(ident) + " on this panel"};
        loop_.host().set_window(ident, open);
    } else if (type == "pause") {
        loop_.set_paused(field(message, "on", json::value_t::boolean).get<bool>());
    } else if (type == "step") {
        loop_.ask_step();
    } else if (type == "speed") {
        double factor = field(message, "factor", json::value_t::number_float).get<double>();
        if (std::find(std::begin(kSpeedSteps), std::end(kSpeedSteps), factor) == std::end(kSpeedSteps))
            throw MessageError{"speed is one of " + speed_steps()};
        loop_.set_speed(factor);
    } else if (type == "scenario") {
        const std::string& name = field(message, "name", json::value_t::string).get_ref<const std::string&>();
        if (std::find(loop_.scenario_names().begin(), loop_.scenario_names().end(), name) == loop_.scenario_names().end())
            throw MessageError{"no scenario \"" + name + "\""};
        std::string output;
        int exit = loop_.run_scenario(loop_.scenarios_dir() + "/" + name + ".panel", output);
        if (exit == 2) output += "the panel starts afresh\n";
        return script_reply(name, exit, output);
    } else if (type == "situation") {
        const std::string& name = field(message, "name", json::value_t::string).get_ref<const std::string&>();
        auto situation = model::situation_named(name);
        if (!situation) throw MessageError{"no situation \"" + name + "\" (" + model::situation_names() + ")"};
        loop_.host().place_aircraft(*situation);
        return script_reply(name, 0, "situation " + name + "\n");
    } else {
        throw fatal("unknown message type \"" + type + "\"");
    }
    return std::nullopt;
}

}  // namespace panel::serve
