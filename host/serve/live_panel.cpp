/*
 * Drives one PanelHost for the live server's pages and turns its state into JSON messages. The
 * host is built from the panel config. cycle advances the model according to paused_, speed_ and
 * the queued steps, frame reports what changed since the last frame, and full_frame restates all
 * that was sent for a page that joins later. handle turns a page's message into a command run
 * through LiveSession. resource answers bitmap, background, map, font and page requests, keeping
 * PNGs and fonts in cache_. take_host installs every new host (at construction and after a
 * scenario), rebuilding the gauge slots and clearing the renderer's bitmaps.
 */
#include "host/serve/live_panel.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "framework/numbers/autopilot.h"
#include "framework/numbers/controls.h"
#include "framework/numbers/engine.h"
#include "framework/numbers/failures.h"
#include "framework/numbers/simulator.h"
#include "framework/numbers/windows.h"
#include "host/commands.h"
#include "host/files.h"
#include "host/help.h"
#include "host/limits.h"
#include "host/panel_setup.h"
#include "host/script.h"
#include "host/serve/draw_ops.h"
#include "host/model/aircraft_source.h"

namespace panel::serve {
namespace {

using nlohmann::json;

// Most variables one page may watch.
// Model steps one `step` message may queue.
constexpr int kMostQueuedSteps = 18;
// Cycles without a change before a bare frame: one second.
constexpr int kStepsPerSecondOfQuiet = 18;
// Largest font file the server sends.
constexpr size_t kFontBytes = 16u << 20;

// Keys a simmer reaches for, as the page's `KeyboardEvent.key` names them.
struct Shortcut {
    const char* key;
    uint32_t event;
};
// hello sends each key with its event and that event's catalogue name (empty when the catalogue
// lacks it); "g" and "G" are different keys, and two keys may share one event.
constexpr Shortcut kShortcuts[] = {
    {"F1", ::sim::kEventThrottleDec}, {"F2", ::sim::kEventThrottleDec}, {"F3", ::sim::kEventThrottleInc},
    {"F4", ::sim::kEventThrottleInc}, {"F5", ::sim::kEventFlapsUp},     {"F8", ::sim::kEventFlapsDown},
    {"g", ::sim::kEventGearDown},     {"G", ::sim::kEventGearUp},       {"Home", ::sim::kEventElevatorTrimDec},
    {"End", ::sim::kEventElevatorTrimInc}, {"z", ::sim::kEventApMaster},
};

// Values outside the three enumerators also report "float".
const char* type_name(VarType type) {
    switch (type) {
        case VarType::Float64: return "float";
        case VarType::Int32: return "int";
        case VarType::Bcd: return "bcd";
    }
    return "float";
}

// A MessageError with its second field set, as every malformed-message error here is; a command's
// own CommandError becomes a MessageError without it.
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

// Decimal digits only, whole text, at most high: "42" with high 100 gives 42, while "", "4x",
// "-1", "+1" and "101" give nullopt.
std::optional<uint32_t> whole_number(std::string_view text, uint32_t high) {
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > high) return std::nullopt;
    return value;
}

// Resolves a fontconfig pattern to a file the way fontconfig matches, but keeps the result only if
// the matched family equals the asked family, ignoring case; otherwise it returns an empty name,
// as when "DSEG14 Classic" is not installed and another font is matched. Both patterns are
// destroyed on every path past parsing.
std::string font_file(const char* pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted == nullptr) return {};
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    std::string file;
    FcChar8* path = nullptr;
    FcChar8* family = nullptr;
    FcChar8* asked = nullptr;
    // Only the family asked for: fontconfig falls back to any font at all.
    if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(wanted, FC_FAMILY, 0, &asked) == FcResultMatch &&
        FcStrCmpIgnoreCase(family, asked) == 0)
        file = reinterpret_cast<const char*>(path);
    if (found != nullptr) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return file;
}

std::string png(const render::Surface& image) { return render::png_bytes(image.get()); }

}  // namespace

// Scenarios are the regular ".panel" files in the "scenarios" folder beside the config file,
// listed by name without extension and sorted; an unreadable folder ends the iteration, leaving
// the list short or empty.
LivePanel::LivePanel(std::string modules_dir, PanelConfig config)
    : modules_dir_(std::move(modules_dir)), config_(std::move(config)) {
    scenarios_dir_ = (std::filesystem::path(config_.path).parent_path() / "scenarios").string();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scenarios_dir_, ec)) {
        if (entry.path().extension() == ".panel" && entry.is_regular_file(ec))
            scenarios_.push_back(entry.path().stem().string());
    }
    std::sort(scenarios_.begin(), scenarios_.end());
    auto host = std::make_unique<PanelHost>(modules_dir_, model::make_aircraft_source());
    set_up_panel(*host, config_);
    // One update first gives the gauges drawings, so take_host's slots and the frame below have
    // something to send.
    host->update();
    take_host(std::move(host));
    // The frame is discarded: it only records the initial state as sent, so full_frame has it for
    // the first page and later frames carry only changes.
    frame();
}

LivePanel::~LivePanel() = default;

// Events and window calls made while the panel was set up are drained, so no page sees them. The
// renderer's bitmaps belonged to the old host and are forgotten. Each gauge name gets one slot,
// from its first placement; a name the host lacks keeps a null gauge. The map sequence advances so
// the next frame announces a fresh map.
void LivePanel::take_host(std::unique_ptr<PanelHost> host) {
    host->take_events();
    host->take_window_calls();
    host_ = std::move(host);
    renderer_.forget_bitmaps();
    slots_.clear();
    for (const WindowConfig& w : config_.windows)
        for (const GaugePlacement& p : w.gauges) {
            if (std::none_of(slots_.begin(), slots_.end(), [&](const GaugeSlot& s) { return s.name == p.gauge; }))
            {
                GaugeSlot slot;
                slot.name = p.gauge;
                slot.gauge = host_->gauge(p.gauge);
                slots_.push_back(std::move(slot));
            }
        }
    map_seq_++;
}

// Speed accumulates as credit: at 0.5 the cycles step 0,1,0,1 times, at 2.5 they step 2,3,2,3.
// While paused, each cycle takes one queued step; a cycle without a step still calls update(1).
void LivePanel::cycle() {
    int steps = 0;
    if (!paused_) {
        step_credit_ += speed_;
        steps = static_cast<int>(step_credit_);
        step_credit_ -= steps;
    } else if (steps_asked_ > 0) {
        steps = 1;
        --steps_asked_;
    }
    if (steps == 0) {
        host_->hold_tick();
        host_->update(1);
    }
    for (int s = 0; s < steps; ++s) {
        host_->hold_tick();
        host_->simulate(1);
    }
}

// Built once and cached in hello_. Gauges missing from the host or without width are left out. The
// replace handler turns invalid UTF-8 in names into replacement characters instead of throwing.
const std::string& LivePanel::hello() {
    if (!hello_.empty()) return hello_;
    json windows = json::array();
    for (const WindowConfig& w : config_.windows) {
        json gauges = json::array();
        for (const GaugePlacement& p : w.gauges) {
            GaugeState* g = host_->gauge(p.gauge);
            if (g == nullptr || g->width() <= 0) continue;
            json areas = json::array();
            for (const MouseArea& a : g->mouse_areas()) {
                const MOUSERECT& r = *a.rect;
                const KeyEventInfo* event = r.event_id != 0 ? host_->catalogue().event(r.event_id) : nullptr;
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
            // Without a configured height the face's proportion is kept: width 200 on a 400 by 300
            // face gives height 150.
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
    for (const VariableInfo& v : host_->catalogue().variables())
        catalogue.push_back({{"token", v.token},
                             {"name", v.name},
                             {"unit", v.unit},
                             {"type", type_name(v.type)},
                             {"initial", v.initial}});
    json failures = json::array();
    for (const ::sim::FailureName& f : ::sim::kFailureNames) failures.push_back({{"key", f.key}, {"name", f.name}});
    json shortcuts = json::array();
    for (const Shortcut& s : kShortcuts) {
        const KeyEventInfo* event = host_->catalogue().event(s.event);
        shortcuts.push_back({{"key", s.key}, {"event", s.event}, {"name", event ? event->name : ""}});
    }
    json situations = json::array();
    for (std::string_view name : host_->source().situations()) situations.push_back(name);
    json hello = {{"type", "hello"},
                  {"panel", {{"width", config_.screen().width}, {"height", config_.screen().height}, {"windows", std::move(windows)}}},
                  {"catalogue", std::move(catalogue)},
                  {"failures", std::move(failures)},
                  {"scenarios", scenarios_},
                  {"situations", std::move(situations)},
                  {"shortcuts", std::move(shortcuts)}};
    hello_ = hello.dump(-1, ' ', false, json::error_handler_t::replace);
    return hello_;
}

// Only with a GPS window configured and open. Positions are checked once map_cycles_ reaches 9,
// about twice a second at 18 cycles a second; while the aircraft stays put the count keeps
// growing, so its next move is reported at once. A source with no map position reads as a default
// MapAircraft.
bool LivePanel::map_moved() {
    if (config_.window(::sim::kWindowGps) == nullptr || !host_->window_open(::sim::kWindowGps)) return false;
    // At most twice a second, and only when the aircraft moved or turned.
    if (++map_cycles_ < 9) return false;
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

// bare marks the length of a frame with only the tick and clock, so the code can tell whether
// anything was added.
std::optional<std::string> LivePanel::frame() {
    std::string out = "{\"type\":\"frame\",\"tick\":";
    out += std::to_string(host_->variables().get_integer(::sim::kVarTicks));
    char seconds[40];
    std::snprintf(seconds, sizeof seconds, ",\"seconds\":%.2f", host_->source().seconds());
    out += seconds;
    const size_t bare = out.size();

    std::string gauges;
    std::string ops;
    for (GaugeSlot& slot : slots_) {
        // A gauge whose drawing did not change costs two comparisons.
        if (slot.gauge == nullptr) continue;
        // A slot is rebuilt only when the gauge's drawing or the host's selection changed, and
        // sent only when the new text differs from slot.ops, the last text sent.
        if (slot.made && slot.drawing == slot.gauge->drawing() && slot.selection == host_->selection()) continue;
        slot.made = true;
        slot.drawing = slot.gauge->drawing();
        slot.selection = host_->selection();
        ops.clear();
        append_draw_ops(ops, *slot.gauge, host_->selection());
        if (ops == slot.ops) continue;
        gauges += gauges.empty() ? "" : ",";
        append_json_string(gauges, slot.name);
        gauges += ':';
        gauges += ops;
        // The swap keeps the sent text in the slot and reuses the old buffer next time.
        slot.ops.swap(ops);
    }
    if (!gauges.empty()) out += ",\"gauges\":{" + gauges + "}";

    std::string windows;
    for (const WindowConfig& w : config_.windows) {
        bool open = host_->window_open(w.ident);
        auto it = windows_sent_.find(w.ident);
        // The first frame reports every window; later ones report only windows that opened or
        // closed.
        if (it != windows_sent_.end() && it->second == open) continue;
        windows_sent_[w.ident] = open;
        windows += windows.empty() ? "" : ",";
        windows += "\"" + std::to_string(w.ident) + "\":" + (open ? "true" : "false");
    }
    if (!windows.empty()) out += ",\"windows\":{" + windows + "}";

    if (host_->failed() != failures_sent_) {
        failures_sent_ = host_->failed();
        out += ",\"failures\":" + json(failures_sent_).dump();
    }
    // Events are drained, so each reaches exactly one frame.
    std::vector<SentEvent> events = host_->take_events();
    if (!events.empty()) {
        json list = json::array();
        for (const SentEvent& e : events) {
            const KeyEventInfo* info = host_->catalogue().event(e.id);
            list.push_back({{"id", e.id}, {"parameter", e.parameter}, {"name", info ? json(info->name) : json(nullptr)}});
        }
        out += ",\"events\":" + list.dump();
    }
    std::vector<std::string> faults = host_->take_faults();
    if (!faults.empty()) out += ",\"faults\":" + json(faults).dump(-1, ' ', false, json::error_handler_t::replace);
    // Window calls are drained and dropped so they do not pile up in the host.
    host_->take_window_calls();
    if (map_moved()) ++map_seq_;
    // The number announced is the one pages use in /map/N.png.
    if (map_seq_ != map_seq_sent_) {
        map_seq_sent_ = map_seq_;
        out += ",\"map\":" + std::to_string(map_seq_);
    }
    if (paused_ != paused_sent_ || speed_ != speed_sent_) {
        paused_sent_ = paused_;
        speed_sent_ = speed_;
        out += std::string(",\"paused\":") + (paused_ ? "true" : "false") + ",\"speed\":" + json(speed_).dump();
    }
    // Nothing changed: a bare frame once a second tells the pages the loop
    // runs (the tick and the model's clock).
    if (out.size() == bare && ++quiet_cycles_ < kStepsPerSecondOfQuiet) return std::nullopt;
    quiet_cycles_ = 0;
    out += '}';
    return out;
}

// The next frame then sends every gauge, because the cleared ops differ from any text produced.
void LivePanel::resend_all() {
    for (GaugeSlot& slot : slots_) {
        slot.made = false;
        slot.ops.clear();
    }
}

// Restates the state from the sent fields and slots, not from the host, so the joining page
// matches the other pages and later frames continue from it; a gauge with nothing sent yet shows
// [].
std::string LivePanel::full_frame() {
    json windows = json::object();
    for (const auto& [ident, open] : windows_sent_) windows[std::to_string(ident)] = open;
    std::string out = "{\"type\":\"frame\",\"full\":true,\"tick\":";
    out += std::to_string(host_->variables().get_integer(::sim::kVarTicks));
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

// Sends only tokens whose value changed since this watch last saw them, treating NaN as equal to
// NaN so it is not resent each time; values that are not finite go as null, and nothing changed
// gives nullopt.
std::optional<std::string> LivePanel::vars(Watch& watch) const {
    json values = json::object();
    for (uint32_t token : watch.tokens) {
        double v = host_->variables().get(token);
        auto it = watch.sent.find(token);
        if (it != watch.sent.end() && (it->second == v || (std::isnan(v) && std::isnan(it->second)))) continue;
        watch.sent[token] = v;
        values[std::to_string(token)] = std::isfinite(v) ? json(v) : json(nullptr);
    }
    if (values.empty()) return std::nullopt;
    return json{{"type", "vars"}, {"values", std::move(values)}}.dump();
}

// The replace handler lets script output that is not UTF-8 be sent instead of throwing.
std::string LivePanel::script_reply(const std::string& name, int exit, const std::string& output) const {
    return json{{"type", "script"}, {"name", name}, {"exit", exit}, {"output", output}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}

// A script that cannot be read returns 2 and leaves the current flight alone.
int LivePanel::run_scenario(const std::string& path, std::string& output) {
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
    slots_.clear();
    // The slots point into the host, so they go before it; until take_host, host_ is null.
    host_.reset();
    std::unique_ptr<PanelHost> host;
    try {
        host = std::make_unique<PanelHost>(modules_dir_, model::make_aircraft_source());
        set_up_panel(*host, config_);
        // Without a renderer, a scenario's render command is a script error; messages and errors
        // go to the same output.
        ScriptOptions options{modules_dir_, model::make_aircraft_source, nullptr};
        exit = run_script_text(text, path, *host, options, out, out);
    } catch (const std::exception& e) {
        out << e.what() << "\n";
        exit = 2;
    }
    // A script that stopped at an error leaves its flight half made: the
    // panel starts afresh instead.
    if (exit == 2) {
        host.reset();
        host = std::make_unique<PanelHost>(modules_dir_, model::make_aircraft_source());
        set_up_panel(*host, config_);
        host->update();
    }
    take_host(std::move(host));
    output = out.str();
    return exit;
}

namespace {

// A message's fields as the commands read them: each argument's field as
// its text, a list's items as words. A missing field, or one of another
// JSON type, makes the message malformed.
std::vector<WrittenArg> message_fields(const Command& command, const json& message) {
    std::vector<WrittenArg> fields;
    for (const ArgSpec& spec : command.args) {
        if (spec.place == ArgPlace::Script || (spec.optional && !message.contains(spec.name))) {
            fields.emplace_back();
            continue;
        }
        std::vector<std::string> words;
        switch (spec.kind) {
            case ArgKind::Integer:
            case ArgKind::Count:
            case ArgKind::Token:
            case ArgKind::Event:
            case ArgKind::Window: {
                const json& v = field(message, spec.name, json::value_t::number_integer);
                words.push_back(v.dump());
                break;
            }
            case ArgKind::Number:
            case ArgKind::Speed: {
                char text[40];
                std::snprintf(text, sizeof text, "%.17g", field(message, spec.name, json::value_t::number_float).get<double>());
                words.emplace_back(text);
                break;
            }
            case ArgKind::Flag:
                words.push_back(flag_word(spec, field(message, spec.name, json::value_t::boolean).get<bool>()));
                break;
            case ArgKind::Gauge:
            case ArgKind::Name:
                words.push_back(field(message, spec.name, json::value_t::string).get<std::string>());
                break;
            case ArgKind::Names:
                // Each item of a list must be an integer and becomes one word.
                for (const json& item : field(message, spec.name, json::value_t::array)) {
                    if (!item.is_number_integer())
                        throw fatal(std::string("\"") + spec.name + "\" must be a list of integers");
                    words.push_back(item.dump());
                }
                break;
        }
        fields.emplace_back(std::move(words));
    }
    return fields;
}

}  // namespace

// What a page's commands act on: the panel's host and its update loop.
class LiveSession final : public CommandSession {
public:
    LiveSession(LivePanel& panel, Watch& watch) : CommandSession(*panel.host_), panel_(panel), watch_(watch) {}

    bool has_window(uint32_t ident) const override { return panel_.config_.window(ident) != nullptr; }
    void pause(bool on) override { panel_.paused_ = on; }
    // Steps queue while paused, up to kMostQueuedSteps: twenty step messages queue 18.
    void step() override { panel_.steps_asked_ = std::min(panel_.steps_asked_ + 1, kMostQueuedSteps); }
    void speed(double factor) override {
        panel_.speed_ = factor;
        // Credit earned at the old speed is dropped, so it does not spill into the new one.
        panel_.step_credit_ = 0;
    }
    void watch(std::vector<uint32_t> tokens) override {
        watch_.tokens = std::move(tokens);
        // Clearing sent makes the next vars send every watched value.
        watch_.sent.clear();
    }
    int scenario(const std::string& name, std::string& output) override {
        const auto& names = panel_.scenarios_;
        // Only names found at construction are accepted, so the path built below stays inside the
        // scenarios folder.
        if (std::find(names.begin(), names.end(), name) == names.end())
            throw CommandError("no scenario \"" + name + "\"");
        int exit = panel_.run_scenario(panel_.scenarios_dir_ + "/" + name + ".panel", output);
        if (exit == 2) output += "the panel starts afresh\n";
        return exit;
    }

private:
    LivePanel& panel_;
    Watch& watch_;
};

// The type picks the command, the fields become its arguments, and a CommandError comes back as a
// MessageError. A reply names itself by the message's "name", or by its type when there is none.
std::optional<std::string> LivePanel::handle(const json& message, Watch& watch) {
    if (!message.is_object()) throw fatal("a message must be a JSON object");
    const std::string& type = field(message, "type", json::value_t::string).get_ref<const std::string&>();
    const Command* command = message_command(type);
    if (command == nullptr) throw fatal("unknown message type \"" + type + "\"");
    std::vector<WrittenArg> fields = message_fields(*command, message);
    LiveSession session(*this, watch);
    CommandOutcome outcome;
    try {
        outcome = command->run(session, read_message_args(*command, fields, session));
    } catch (const CommandError& e) {
        throw MessageError{e.what()};
    }
    if (!outcome.reply) return std::nullopt;
    return script_reply(message.value("name", type), outcome.reply->exit, outcome.reply->output);
}

// The query is dropped first. For a map, the sequence number must be a whole number but is
// otherwise unused, and every valid address gets the current picture. Outside the listed prefixes
// only files directly under / are served.
std::optional<Resource> LivePanel::resource(std::string_view path) {
    path = path.substr(0, path.find('?'));
    if (path == "/") return page_file("index.html");
    auto starts = [&](std::string_view prefix) { return path.substr(0, prefix.size()) == prefix; };
    if (starts("/bitmap/")) return bitmap(path.substr(8));
    if (starts("/background/")) return background(path.substr(12));
    if (starts("/map/")) {
        std::string_view seq = path.substr(5);
        if (seq.size() < 5 || seq.substr(seq.size() - 4) != ".png" || !whole_number(seq.substr(0, seq.size() - 4), UINT32_MAX))
            return std::nullopt;
        return map_picture();
    }
    if (starts("/fonts/")) return font(path.substr(7));
    if (path.find('/', 1) != std::string_view::npos) return std::nullopt;
    return page_file(path.substr(1));
}

// "gauges/12/transparent-night.png" reads as module "gauges", bitmap 12, kind Transparent, at
// night. The cache is checked before the module, so a cached picture is served by its address
// alone.
std::optional<Resource> LivePanel::bitmap(std::string_view rest) {
    // MODULE/ID/KIND[-night].png
    size_t a = rest.find('/'), b = a == std::string_view::npos ? a : rest.find('/', a + 1);
    if (b == std::string_view::npos || rest.size() < b + 5 || rest.substr(rest.size() - 4) != ".png") return std::nullopt;
    std::string key(rest);
    if (auto it = cache_.find("bitmap/" + key); it != cache_.end()) return it->second;
    const Module* module = host_->module(std::string(rest.substr(0, a)));
    auto id = whole_number(rest.substr(a + 1, b - a - 1), static_cast<uint32_t>(limits::kBitmapIdMax));
    std::string_view kind_name = rest.substr(b + 1, rest.size() - b - 5);
    bool night = kind_name.size() > 6 && kind_name.substr(kind_name.size() - 6) == "-night";
    if (night) kind_name.remove_suffix(6);
    std::optional<render::SurfaceKind> kind;
    if (kind_name == "opaque") kind = render::SurfaceKind::Opaque;
    if (kind_name == "transparent") kind = render::SurfaceKind::Transparent;
    if (kind_name == "overlay") kind = render::SurfaceKind::Overlay;
    if (kind_name == "mask") kind = render::SurfaceKind::Mask;
    if (module == nullptr || !id || !kind) return std::nullopt;
    render::Surface image = renderer_.bitmap_image(module->resources(), *id, *kind, night);
    if (!image) return std::nullopt;
    // Only pictures that were drawn are cached; a failed request is worked out again the next time
    // it is asked for.
    return cache_.emplace("bitmap/" + key, Resource{png(image), "image/png", true}).first->second;
}

// IDENT is a decimal window ident, e.g. "3-night.png" for window 3 at night; only windows with a
// configured background have one, and only those are cached.
std::optional<Resource> LivePanel::background(std::string_view rest) {
    // IDENT.png or IDENT-night.png
    if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png") return std::nullopt;
    std::string_view name = rest.substr(0, rest.size() - 4);
    bool night = name.size() > 6 && name.substr(name.size() - 6) == "-night";
    if (night) name.remove_suffix(6);
    auto ident = whole_number(name, UINT32_MAX);
    const WindowConfig* window = ident ? config_.window(*ident) : nullptr;
    if (window == nullptr || window->background.empty()) return std::nullopt;
    std::string key = "background/" + std::string(rest);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    return cache_.emplace(key, Resource{render::png_bytes(renderer_.window_background(*window, night)), "image/png", true})
        .first->second;
}

// The map is drawn once for each map_seq_, whoever asks, and kept outside cache_, with immutable
// false so it is served no-cache.
std::optional<Resource> LivePanel::map_picture() {
    const WindowConfig* window = config_.window(::sim::kWindowGps);
    if (window == nullptr) return std::nullopt;
    // Drawn once for each position the frames announce, whoever asks.
    if (map_drawn_seq_ != map_seq_ || map_png_.empty()) {
        map_png_ = png(renderer_.gps_map_image(*host_, *window));
        map_drawn_seq_ = map_seq_;
    }
    return Resource{map_png_, "image/png", false};
}

// Only three font names are served, each found through fontconfig and read up to kFontBytes (16
// MiB); a family that is not installed answers nothing, and a found font is cached.
std::optional<Resource> LivePanel::font(std::string_view name) {
    const char* pattern = name == "quartz.ttf"      ? "DSEG14 Classic:style=Regular"
                          : name == "sans.ttf"      ? "Liberation Sans:style=Regular"
                          : name == "sans-bold.ttf" ? "Liberation Sans:style=Bold"
                                                    : nullptr;
    if (pattern == nullptr) return std::nullopt;
    std::string key = "fonts/" + std::string(name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::string file = font_file(pattern);
    if (file.empty()) return std::nullopt;
    std::vector<uint8_t> bytes = read_regular_file(file, kFontBytes, "font");
    return cache_.emplace(key, Resource{std::string(bytes.begin(), bytes.end()), "font/ttf", true}).first->second;
}

}  // namespace panel::serve
