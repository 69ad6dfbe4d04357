/*
 * Builds every message the server sends to pages and acts on the messages they send back. hello
 * describes the panel once and caches the text. frame reports only what changed since the last
 * frame, by comparing against its records of what was last sent (slot ops, windows, failures,
 * warnings, pause, speed, map, link). full_frame replays those records for a newly joined page.
 * vars does the same change-tracking per watch. The constructor runs frame once so the records
 * hold a starting state. handle checks a message, maps it onto a command and runs it through a
 * PageSession bound to the update loop.
 */
#include "host/serve/page_protocol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "framework/numbers/autopilot.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/simulator.h"
#include "framework/numbers/windows.h"
#include "host/commands.h"
#include "host/flightgear/flightgear_source.h"
#include "host/help.h"
#include "host/limits.h"
#include "host/serve/draw_ops.h"
#include "host/serve/update_loop.h"

namespace panel::serve {
namespace {

using nlohmann::json;

// Cycles without a change before a bare frame: one second.
constexpr int kStepsPerSecondOfQuiet = 18;
// Key events a frame lists: far more than hands and keys send in 1/18 s.
constexpr size_t kEventsPerFrame = 64;

// Keys a simmer reaches for, as the page's `KeyboardEvent.key` names them.
// A key sends its event; one with a parameter sends it with that parameter
// (a lever's end stop); one with a lever moves that lever `by` of its travel
// (0 to 16383) with the lever's "to position" event, from where the page
// last saw it. `name` says what the key does when the event's own name does
// not.
constexpr int kNoParameter = -1;
constexpr int kLeverFull = 16383;
// With integer division, 16383 / 20 = 819 per press, so 20 presses from 0 reach 16380, just short
// of full travel.
constexpr int kLeverStep = kLeverFull / 20;  // 5 % of the travel a press
// A parameter of kNoParameter means none, and a lever of 0 means no lever. In either case
// shortcuts_json leaves out the matching keys.
struct Shortcut {
    const char* key;
    uint32_t event;
    const char* name = nullptr;
    int parameter = kNoParameter;
    uint32_t lever = 0;
    int by = 0;
};
// The fields are positional: key, event, name, parameter, lever, by. F1 and F4 use the parameter
// for the two end stops. Entries with only key and event take their name from the catalogue.
constexpr Shortcut kShortcuts[] = {
    {"F1", ::sim::kEventThrottleSet, "throttle closed", 0},
    {"F2", ::sim::kEventThrottleSet, "throttle back 5 %", kNoParameter, ::sim::kVarThrottleLever, -kLeverStep},
    {"F3", ::sim::kEventThrottleSet, "throttle forward 5 %", kNoParameter, ::sim::kVarThrottleLever, kLeverStep},
    {"F4", ::sim::kEventThrottleSet, "full throttle", kLeverFull},
    {"F5", ::sim::kEventFlapsUp},
    {"F8", ::sim::kEventFlapsDown},
    {"g", ::sim::kEventGearDown},
    {"G", ::sim::kEventGearUp},
    {"Home", ::sim::kEventElevatorTrimDec},
    {"End", ::sim::kEventElevatorTrimInc},
    {"m", ::sim::kEventMixtureSet, "mixture leaner 5 %", kNoParameter, ::sim::kVarMixtureLever, -kLeverStep},
    {"M", ::sim::kEventMixtureSet, "mixture richer 5 %", kNoParameter, ::sim::kVarMixtureLever, kLeverStep},
    {"r", ::sim::kEventPropellerSet, "propeller lower rpm 5 %", kNoParameter, ::sim::kVarPropellerLever, -kLeverStep},
    {"R", ::sim::kEventPropellerSet, "propeller higher rpm 5 %", kNoParameter, ::sim::kVarPropellerLever, kLeverStep},
    {",", ::sim::kEventHeadingBugDec},
    {".", ::sim::kEventHeadingBugInc},
    {"z", ::sim::kEventApMaster},
    {"h", ::sim::kEventApHeadingHold},
    {"a", ::sim::kEventApAltitudeHold},
    {"n", ::sim::kEventApNavHold},
    {"p", ::sim::kEventApApproach},
    {"b", ::sim::kEventApBackCourse},
    {"PageUp", ::sim::kEventApAltitudeInc},
    {"PageDown", ::sim::kEventApAltitudeDec},
};

// A value outside the three cases falls through the switch and is also reported as "float".
const char* type_name(VarType type) {
    switch (type) {
        case VarType::Float64: return "float";
        case VarType::Int32: return "int";
        case VarType::Bcd: return "bcd";
    }
    return "float";
}

// Builds the error with its second member set to true. The rights refusal and command errors in
// handle build theirs without it.
MessageError fatal(std::string message) { return {std::move(message), true}; }

// A field of a message, of the kind asked for; a missing field or another
// kind is a malformed message.
const json& field(const json& message, const char* name, json::value_t kind) {
    // Asking for number_integer accepts signed and unsigned JSON integers. Asking for number_float
    // accepts any number, so {"speed": 2} passes. Every other kind must match the JSON type
    // exactly.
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
        // A message without "type" is refused with "\"type\" must be a text".
        const char* what = kind == json::value_t::number_integer ? "an integer"
                           : kind == json::value_t::number_float ? "a number"
                           : kind == json::value_t::boolean      ? "true or false"
                           : kind == json::value_t::string       ? "a text"
                                                                 : "a list";
        throw fatal(std::string("\"") + name + "\" must be " + what);
    }
    return *it;
}

// A message's fields as the commands read them: each argument's field as
// its text, a list's items as words. A missing field, or one of another
// JSON type, makes the message malformed.
std::vector<WrittenArg> message_fields(const Command& command, const json& message) {
    // Returns one WrittenArg per rule, in rule order, so index i lines up with command.args[i].
    // Script-placed arguments and absent optional ones get an empty entry.
    std::vector<WrittenArg> fields;
    for (const ArgRule& rule : command.args) {
        if (rule.place == ArgPlace::Script || (rule.optional && !message.contains(rule.name))) {
            fields.emplace_back();
            continue;
        }
        std::vector<std::string> words;
        switch (rule.kind) {
            case ArgKind::Integer:
            case ArgKind::Count:
            case ArgKind::Token:
            case ArgKind::Event:
            case ArgKind::Window:
                words.push_back(field(message, rule.name, json::value_t::number_integer).dump());
                break;
            case ArgKind::Number:
            case ArgKind::Speed: {
                char text[40];
                // Seventeen significant digits carry the double's exact value into the text: 0.1
                // becomes "0.10000000000000001".
                std::snprintf(text, sizeof text, "%.17g",
                              field(message, rule.name, json::value_t::number_float).get<double>());
                words.emplace_back(text);
                break;
            }
            case ArgKind::Flag:
                words.push_back(flag_word(rule, field(message, rule.name, json::value_t::boolean).get<bool>()));
                break;
            case ArgKind::Gauge:
            case ArgKind::Name:
                words.push_back(field(message, rule.name, json::value_t::string).get<std::string>());
                break;
            case ArgKind::Names:
                // Every item must be an integer: [3, "x"] is refused at its second item. An empty
                // list yields no words.
                for (const json& item : field(message, rule.name, json::value_t::array)) {
                    if (!item.is_number_integer())
                        throw fatal(std::string("\"") + rule.name + "\" must be a list of integers");
                    words.push_back(item.dump());
                }
                break;
        }
        fields.emplace_back(std::move(words));
    }
    return fields;
}

}  // namespace

// The result is discarded; the call fills slots_ and the sent-state records that later frames diff
// against.
PageProtocol::PageProtocol(UpdateLoop& loop) : loop_(loop) { frame(); }

// Rebuilds the gauge slots only when the loop reports a different flight. Each gauge name gets one
// slot, in configuration order, even when several windows place it. A name the host lacks keeps a
// null gauge, which later steps skip.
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

namespace {

json area_json(const MouseArea& a, const Catalogue& known) {
    const MOUSERECT& r = *a.rect;
    // The catalogue is searched only for a nonzero event id; otherwise event_name goes out as
    // null.
    const KeyEventInfo* event = r.event_id != 0 ? known.event(r.event_id) : nullptr;
    const char* help = help_text(r.help_id);
    return {{"box", {a.left, a.top, a.right, a.bottom}},
            {"depth", a.depth},
            {"parent", a.parent},
            {"cursor", r.cursor},
            {"help", help ? json(help) : json(nullptr)},
            {"event", r.event_id},
            {"event_name", event ? json(event->name) : json(nullptr)},
            {"handler", r.handler != nullptr},
            {"press", a.takes_press()},
            {"repeat", (r.flags & kMouseRepeat) != 0},
            {"drag", (r.flags & kMouseMove) != 0}};
}

// The variables a gauge's elements read (those its code looks up besides
// are not listed in its records).
std::set<uint32_t> tokens_read(const GaugeState& g) {
    // A set, so a token read by several elements is listed once. Token 0 is skipped and the tick
    // counter is erased, so a gauge reading only the ticks reads nothing here.
    std::set<uint32_t> tokens;
    auto add = [&](const MODULE_VAR& v) {
        if (v.token != 0) tokens.insert(v.token);
    };
    for (const ElementState& s : g.elements()) {
        ELEMENT_HEADER* e = s.record;
        switch (e->kind) {
            case kElementNeedle: add(reinterpret_cast<ELEMENT_NEEDLE*>(e)->source); break;
            case kElementString:
                for (const MODULE_VAR& v : reinterpret_cast<ELEMENT_STRING*>(e)->source) add(v);
                break;
            case kElementSlider:
                add(reinterpret_cast<ELEMENT_SLIDER*>(e)->x.source);
                add(reinterpret_cast<ELEMENT_SLIDER*>(e)->y.source);
                break;
            case kElementIcon: add(reinterpret_cast<ELEMENT_ICON*>(e)->source); break;
            case kElementMovingImage:
                add(reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e)->x.source);
                add(reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e)->y.source);
                break;
            case kElementSprite:
                add(reinterpret_cast<ELEMENT_SPRITE*>(e)->x.source);
                add(reinterpret_cast<ELEMENT_SPRITE*>(e)->y.source);
                add(reinterpret_cast<ELEMENT_SPRITE*>(e)->rotation.source);
                break;
            default: break;
        }
    }
    tokens.erase(::sim::kVarTicks);
    return tokens;
}

// Where a gauge's values come from when a real simulator flies: "simulator",
// "host" (the host's model) or "both"; nothing for the built-in model alone.
json gauge_source(const GaugeState& g, const SimulationSource& source) {
    // Returns null unless the source is a FlightGearSource. Reading tokens A (from the simulator)
    // and B (not) gives "both". A gauge reading no tokens leaves both flags false and reports
    // "host".
    const auto* fg = dynamic_cast<const flightgear::FlightGearSource*>(&source);
    if (fg == nullptr) return nullptr;
    bool simulator = false, host = false;
    for (uint32_t token : tokens_read(g)) (fg->from_simulator(token) ? simulator : host) = true;
    return simulator && host ? "both" : simulator ? "simulator" : "host";
}

json gauge_json(const GaugePlacement& p, const GaugeState& g, const Catalogue& known, const SimulationSource& source) {
    json areas = json::array();
    for (const MouseArea& a : g.mouse_areas()) areas.push_back(area_json(a, known));
    // Without a configured height, the face's aspect sets it: width 200 with a 400×300 face gives
    // 150. windows_json never passes a zero-width face here.
    double height = p.height ? *p.height : p.width * static_cast<double>(g.height()) / g.width();
    json gauge = {{"name", p.gauge},          {"x", p.x},         {"y", p.y},
                  {"width", p.width},         {"height", height}, {"face", {g.width(), g.height()}},
                  {"areas", std::move(areas)}};
    json from = gauge_source(g, source);
    if (!from.is_null()) gauge["source"] = from;
    return gauge;
}

json catalogue_json(const Catalogue& known) {
    json catalogue = json::array();
    for (const VariableInfo& v : known.variables())
        catalogue.push_back({{"token", v.token},
                             {"name", v.name},
                             {"unit", v.unit},
                             {"type", type_name(v.type)},
                             {"initial", v.initial}});
    return catalogue;
}

json failures_json() {
    json failures = json::array();
    for (const ::sim::FailureName& f : ::sim::kFailureNames) failures.push_back({{"key", f.key}, {"name", f.name}});
    return failures;
}

json shortcuts_json(const Catalogue& known) {
    json shortcuts = json::array();
    for (const Shortcut& s : kShortcuts) {
        const KeyEventInfo* event = known.event(s.event);
        // The shortcut's own name wins, then the catalogue's event name, then an empty text.
        json key = {{"key", s.key}, {"event", s.event}, {"name", s.name ? s.name : event ? event->name : ""}};
        if (s.parameter != kNoParameter) key["parameter"] = s.parameter;
        if (s.lever != 0) {
            key["lever"] = s.lever;
            key["by"] = s.by;
        }
        shortcuts.push_back(std::move(key));
    }
    return shortcuts;
}

// The configuration's layouts: the windows each shows, where, and the one
// it fits to the screen.
json layouts_json(const std::vector<LayoutConfig>& layouts) {
    json out = json::array();
    for (const LayoutConfig& l : layouts) {
        json windows = json::array();
        for (const LayoutWindow& w : l.windows) {
            json window = {{"ident", w.ident}};
            // Optional positions and fill are written only when configured, so a page sees them
            // absent rather than null.
            if (w.x) window["x"] = *w.x;
            if (w.y) window["y"] = *w.y;
            windows.push_back(std::move(window));
        }
        json layout = {{"name", l.name}, {"windows", std::move(windows)}, {"screens", l.screens}};
        if (l.fill) layout["fill"] = *l.fill;
        out.push_back(std::move(layout));
    }
    return out;
}

}  // namespace

// Gauges the host lacks or whose face has zero width are left out. "map" is true only for the GPS
// window.
json PageProtocol::windows_json() {
    json windows = json::array();
    for (const WindowConfig& w : loop_.config().windows) {
        json gauges = json::array();
        for (const GaugePlacement& p : w.gauges) {
            const GaugeState* g = loop_.host().gauge(p.gauge);
            if (g != nullptr && g->width() > 0) gauges.push_back(gauge_json(p, *g, loop_.host().catalogue(), loop_.host().source()));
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
    return windows;
}

const std::string& PageProtocol::hello() {
    // Built on first call and cached, so later calls return the text from that moment even if
    // scenarios or gauges change. The replace handler turns invalid UTF-8 into replacement
    // characters instead of throwing.
    if (!hello_.empty()) return hello_;
    const Catalogue& known = loop_.host().catalogue();
    json situations = json::array();
    for (std::string_view name : loop_.host().source().situations()) situations.push_back(name);
    const PanelConfig::Screen screen = loop_.config().screen();
    json hello = {{"type", "hello"},
                  {"panel",
                   {{"width", screen.width},
                    {"height", screen.height},
                    {"windows", windows_json()},
                    {"layouts", layouts_json(loop_.config().layouts)}}},
                  {"catalogue", catalogue_json(known)},
                  {"failures", failures_json()},
                  {"scenarios", loop_.scenario_names()},
                  {"situations", std::move(situations)},
                  {"shortcuts", shortcuts_json(known)},
                  {"speeds", limits::kSpeedSteps},
                  {"watch_limit", limits::kMostWatched}};
    hello_ = hello.dump(-1, ' ', false, json::error_handler_t::replace);
    return hello_;
}

std::optional<std::string> PageProtocol::frame() {
    follow_flight();
    std::string out = "{\"type\":\"frame\",\"tick\":";
    out += std::to_string(loop_.host().variables().get_integer(::sim::kVarTicks));
    char seconds[40];
    std::snprintf(seconds, sizeof seconds, ",\"seconds\":%.2f", loop_.host().source().seconds());
    out += seconds;
    // bare marks the length before any change is appended. Equal lengths afterwards mean nothing
    // changed.
    const size_t bare = out.size();
    append_gauges(out);
    append_windows(out);
    append_happenings(out);
    append_loop(out);
    append_link(out);
    // Nothing changed: a bare frame once a second tells the pages the loop
    // runs (the tick and the model's clock).
    if (out.size() == bare && ++quiet_cycles_ < kStepsPerSecondOfQuiet) return std::nullopt;
    quiet_cycles_ = 0;
    out += '}';
    return out;
}

// The draw operations of every gauge whose drawing changed.
void PageProtocol::append_gauges(std::string& out) {
    // A slot is re-rendered only when its drawing counter or the selection changed. Even then it
    // is sent only if the new ops text differs from the cached one, so a redraw that produces
    // identical ops sends nothing.
    std::string gauges;
    std::string ops;
    const int32_t selection = loop_.host().selection();
    for (GaugeSlot& slot : slots_) {
        // A gauge whose drawing did not change costs two comparisons.
        if (slot.gauge == nullptr) continue;
        if (slot.made && slot.drawing == slot.gauge->drawing() && slot.selection == selection) continue;
        slot.made = true;
        slot.drawing = slot.gauge->drawing();
        slot.selection = selection;
        ops.clear();
        append_draw_ops(ops, *slot.gauge, selection);
        if (ops == slot.ops) continue;
        gauges += gauges.empty() ? "" : ",";
        append_json_string(gauges, slot.name);
        gauges += ':';
        gauges += ops;
        // Swapping keeps the new text as the cache and hands the old buffer back for reuse.
        slot.ops.swap(ops);
    }
    if (!gauges.empty()) out += ",\"gauges\":{" + gauges + "}";
}

// The windows that opened or closed.
void PageProtocol::append_windows(std::string& out) {
    std::string windows;
    for (const WindowConfig& w : loop_.config().windows) {
        bool open = loop_.host().window_open(w.ident);
        auto it = windows_sent_.find(w.ident);
        // A window seen for the first time is always sent; after that, only on a change.
        if (it != windows_sent_.end() && it->second == open) continue;
        windows_sent_[w.ident] = open;
        windows += windows.empty() ? "" : ",";
        windows += "\"" + std::to_string(w.ident) + "\":" + (open ? "true" : "false");
    }
    if (!windows.empty()) out += ",\"windows\":{" + windows + "}";
}

// The failures in force when they changed, the key events sent, the faults
// of module code and the aircraft's messages since the last frame, and the
// warning horns when they changed.
void PageProtocol::append_happenings(std::string& out) {
    PanelHost& host = loop_.host();
    if (host.failed() != failures_sent_) {
        failures_sent_ = host.failed();
        out += ",\"failures\":" + json(failures_sent_).dump();
    }
    // Those the aircraft puts in force itself (no power on a bus), apart
    // from those a pilot or a script asked for.
    std::set<uint32_t> forced;
    host.source().add_failures(forced);
    if (forced != forced_sent_) {
        forced_sent_ = std::move(forced);
        out += ",\"forced\":" + json(forced_sent_).dump();
    }
    // A page may send events faster than anyone reads them: a frame
    // carries a few, the rest wait for the next frames (and beyond a
    // second's worth, the oldest go unlisted; they have had their effect).
    for (const SentEvent& e : host.take_events()) events_waiting_.push_back(e);
    while (events_waiting_.size() > kEventsPerFrame * kStepsPerSecondOfQuiet) events_waiting_.pop_front();
    if (!events_waiting_.empty()) {
        json list = json::array();
        for (size_t n = 0; n < kEventsPerFrame && !events_waiting_.empty(); ++n) {
            const SentEvent e = events_waiting_.front();
            events_waiting_.pop_front();
            const KeyEventInfo* info = host.catalogue().event(e.id);
            list.push_back(
                {{"id", e.id}, {"parameter", e.parameter}, {"name", info ? json(info->name) : json(nullptr)}});
        }
        out += ",\"events\":" + list.dump();
    }
    // Faults and messages are taken from the host, so each appears in exactly one frame.
    std::vector<std::string> faults = host.take_faults();
    if (!faults.empty()) out += ",\"faults\":" + json(faults).dump(-1, ' ', false, json::error_handler_t::replace);
    std::vector<std::string> messages = host.take_messages();
    if (!messages.empty())
        out += ",\"messages\":" + json(messages).dump(-1, ' ', false, json::error_handler_t::replace);
    std::vector<std::string> warnings = host.warnings();
    if (warnings != warnings_sent_) {
        warnings_sent_ = warnings;
        out += ",\"warnings\":" + json(warnings_sent_).dump();
    }
    host.take_window_calls();
}

// The map's picture number, the pause and the speed, when they changed.
void PageProtocol::append_loop(std::string& out) {
    if (loop_.map_seq() != map_seq_sent_) {
        map_seq_sent_ = loop_.map_seq();
        out += ",\"map\":" + std::to_string(map_seq_sent_);
    }
    // Pause and speed go out together whenever either changes.
    if (loop_.paused() != paused_sent_ || loop_.speed() != speed_sent_) {
        paused_sent_ = loop_.paused();
        speed_sent_ = loop_.speed();
        out +=
            std::string(",\"paused\":") + (paused_sent_ ? "true" : "false") + ",\"speed\":" + json(speed_sent_).dump();
    }
}

// The real simulator's link, when one flies the aircraft: its state and
// delay, looked at once a second and told when they changed.
void PageProtocol::append_link(std::string& out) {
    const auto* fg = dynamic_cast<const flightgear::FlightGearSource*>(&loop_.host().source());
    if (fg == nullptr) return;
    // Runs on the first call, while link_sent_ is empty, and then every 18th call. A delay of
    // 12.345 ms is rounded to 12.3.
    if (++link_cycles_ < kStepsPerSecondOfQuiet && !link_sent_.empty()) return;
    link_cycles_ = 0;
    const flightgear::LinkStatus status = fg->link().status();
    static constexpr const char* kStates[] = {"waiting", "connected", "lost"};
    json link = {{"simulator", "FlightGear " + fg->map().aircraft},
                 {"state", kStates[static_cast<int>(status.state)]},
                 {"text", status.text},
                 {"delay_ms", std::round(status.delay_ms * 10) / 10},
                 {"missing", status.missing},
                 {"skipped", status.skipped}};
    std::string text = link.dump(-1, ' ', false, json::error_handler_t::replace);
    // Compares whole serialized texts, so the link appears only when any of its fields changed.
    if (text == link_sent_) return;
    link_sent_ = text;
    out += ",\"link\":" + text;
}

// Clearing the flag and the cache makes the next append_gauges re-render every gauge and send each
// one whose ops text is not empty.
void PageProtocol::resend_all() {
    for (GaugeSlot& slot : slots_) {
        slot.made = false;
        slot.ops.clear();
    }
}

// Built from the sent-state records, not from the host, so it matches what delta frames have told.
// A page that receives it stays in step with the frames that follow. It carries no events, faults
// or messages. If follow_flight has just rebuilt the slots, gauges show "[]" until the next frame.
std::string PageProtocol::full_frame() {
    follow_flight();
    json windows = json::object();
    for (const auto& [ident, open] : windows_sent_) windows[std::to_string(ident)] = open;
    std::string out = "{\"type\":\"frame\",\"full\":true,\"tick\":";
    out += std::to_string(loop_.host().variables().get_integer(::sim::kVarTicks));
    out += ",\"paused\":" + json(paused_sent_).dump() + ",\"speed\":" + json(speed_sent_).dump();
    out += ",\"windows\":" + windows.dump() + ",\"failures\":" + json(failures_sent_).dump();
    out += ",\"forced\":" + json(forced_sent_).dump();
    out += ",\"warnings\":" + json(warnings_sent_).dump();
    out += ",\"map\":" + std::to_string(map_seq_sent_);
    if (!link_sent_.empty()) out += ",\"link\":" + link_sent_;
    out += ",\"gauges\":{";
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

// Sends only values that changed for this watch. NaN counts as equal to NaN so it is not resent
// every time, and non-finite values go out as null. Returns nothing when no value changed.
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

// What a page's commands act on: the panel's host and its update loop.
class PageSession final : public CommandSession {
public:
    PageSession(UpdateLoop& loop, Watch& watch) : CommandSession(loop.host()), loop_(loop), watch_(watch) {}

    bool has_window(uint32_t ident) const override { return loop_.config().window(ident) != nullptr; }
    void pause(bool on) override { loop_.set_paused(on); }
    void step() override { loop_.ask_step(); }
    void speed(double factor) override { loop_.set_speed(factor); }
    // Clearing the sent map makes the next vars call send every watched token.
    void watch(std::vector<uint32_t> tokens) override {
        watch_.tokens = std::move(tokens);
        watch_.sent.clear();
    }
    int scenario(const std::string& name, std::string& output) override {
        const auto& names = loop_.scenario_names();
        // A name outside the listed scenarios is refused before any path is built from it. The
        // file read is scenarios_dir/name.panel.
        if (std::find(names.begin(), names.end(), name) == names.end())
            throw CommandError("no scenario \"" + name + "\"");
        int exit = loop_.run_scenario(loop_.scenarios_dir() + "/" + name + ".panel", output);
        if (exit == 2) output += "the panel starts afresh\n";
        return exit;
    }

private:
    UpdateLoop& loop_;
    Watch& watch_;
};

// Checks run in order: object, "type", a known command, its fields (each a fatal error), then the
// page's right to operate (not fatal). Only then are arguments read, the restart budget charged,
// and the command run. A CommandError becomes a MessageError and returns any budget it took.
std::optional<std::string> PageProtocol::handle(const json& message, Watch& watch, const PageRights& rights) {
    if (!message.is_object()) throw fatal("a message must be a JSON object");
    const std::string& type = field(message, "type", json::value_t::string).get_ref<const std::string&>();
    const Command* command = message_command(type);
    if (command == nullptr) throw fatal("unknown message type \"" + type + "\"");
    std::vector<WrittenArg> fields = message_fields(*command, message);
    if (command->effect != Effect::Looks && !rights.operates)
        throw MessageError{"this page watches the panel; it cannot " + type};
    PageSession session(loop_, watch);
    CommandOutcome outcome;
    RestartBudget* spent = nullptr;
    try {
        std::vector<Arg> args = read_message_args(*command, fields, session);
        // Charged only after the arguments have been read, so argument errors never cost a
        // restart.
        spent = command->effect == Effect::Restarts ? rights.restarts : nullptr;
        if (spent != nullptr && !spent->take(RestartBudget::Clock::now())) {
            // Cleared so the catch below does not give back a budget that was never taken.
            spent = nullptr;
            throw CommandError("one fresh flight a second: " + type + " again in a moment");
        }
        outcome = command->run(session, args);
    } catch (const CommandError& e) {
        // A flight refused before it started (no such scenario, say) costs nothing.
        if (spent != nullptr) spent->give_back();
        throw MessageError{e.what()};
    }
    if (!outcome.reply) return std::nullopt;
    // Only commands that produce a reply answer. The reply is named by the message's "name" field,
    // or else by its type.
    return script_reply(message.value("name", type), outcome.reply->exit, outcome.reply->output);
}

}  // namespace panel::serve
