// Fuzzing the module validator, and what the host does with what it
// accepts. An input is a module's memory: the Linkage record at offset 0,
// then whatever records it points to. Pointers are written as tagged words,
// so that the fuzzer can make them:
//   0xB0B0B0 in the top 24 bits: the address of the input at the low 40 bits' offset;
//   0xC0DEC0 in the top 24 bits: module code (one stand-in routine).
// Any other word is a plain number, and points nowhere the module owns.
// When the validator accepts the records, the host lays out each gauge,
// updates it (callbacks taken away: they are stand-ins), finds mouse targets
// and draws it: none of that may overflow or read outside the records.
//
// `validator_replay --seed FILE` writes a sound module image, the seed the
// fuzzer starts from.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <vector>

#include "framework/records.h"
#include "fuzz/fuzz_support.h"
#include "host/gauge_state.h"
#include "host/validate.h"
#if PANEL_HAS_DRAWING
#include "host/render/gauge_renderer.h"
#include "host/systems/systems.h"
#endif

namespace {

constexpr uint64_t kDataTag = 0xB0B0B0;
constexpr uint64_t kCodeTag = 0xC0DEC0;
constexpr uint64_t kLowBits = (uint64_t{1} << 40) - 1;
// The image is at least this long (zeros after the input), so that short
// inputs still hold a whole Linkage record.
constexpr size_t kImageSize = 4096;

// The module code every code pointer stands for; never called.
void GAUGE_CALL stand_in() {}

panel::Bitmap plain_bitmap(uint32_t id, int32_t w, int32_t h, uint32_t colour) {
    panel::Bitmap b;
    b.id = id;
    b.width = w;
    b.height = h;
    b.bits = 8;
    b.palette.assign(256, 0);
    b.palette[1] = colour;
    b.palette[2] = 0x010101;
    b.pixels.assign(size_t(w) * size_t(h), 1);
    for (size_t i = 0; i < b.pixels.size(); i += 3) b.pixels[i] = 2;
    return b;
}

// The module's bitmaps: a 64x32 face, a 16x16 needle, a face-sized sprite
// companion and an 8x8 picture.
const panel::ModuleResources& resources() {
    static const panel::ModuleResources made = [] {
        panel::ModuleResources r;
        for (auto [id, w, h, colour] : {std::tuple{256u, 64, 32, 0x808080u}, {257u, 16, 16, 0xFF0000u},
                                        {258u, 64, 32, 0xFFFFFFu}, {259u, 8, 8, 0x00FF00u}}) {
            r.bitmaps.emplace(id, plain_bitmap(id, w, h, colour));
            r.declared.push_back({id, w, h, 8});
        }
        return r;
    }();
    return made;
}

uint64_t data_pointer(size_t offset) { return (kDataTag << 40) | offset; }

// Lays records out in an image with tagged pointers: the seed.
class ImageWriter {
public:
    template <typename T>
    size_t put(const T& record) {
        size_t at = (bytes_.size() + 15) & ~size_t{15};
        bytes_.resize(at + sizeof(T));
        std::memcpy(bytes_.data() + at, &record, sizeof(T));
        return at;
    }
    template <typename T>
    void set(size_t at, const T& record) {
        std::memcpy(bytes_.data() + at, &record, sizeof(T));
    }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

template <typename T>
T* tagged(size_t offset) {
    return reinterpret_cast<T*>(data_pointer(offset));
}
template <typename F>
F code() {
    return reinterpret_cast<F>((kCodeTag << 40) | 1);
}

std::vector<uint8_t> sound_image() {
    ImageWriter w;
    GAUGESLINKAGE linkage{};
    size_t linkage_at = w.put(linkage);
    size_t header_at = w.put(GAUGEHDR{});
    auto* gauge = tagged<GAUGEHDR>(header_at);
    const char name[16] = "Fuzz";
    size_t name_at = w.put(name);
    NONLINEARITY table[3] = {{{10, 16}, 0, 0}, {{32, 2}, 50, 0}, {{54, 16}, 100, 0}};
    size_t table_at = w.put(table);
    const FAILURE_RECORD failures[2] = {{5, 2, 0}, {0, 0, 0}};
    size_t failures_at = w.put(failures);
    const HIGHLIGHT highlights[2] = {{1, 0, 1}, {0, 0, 0}};
    size_t highlights_at = w.put(highlights);

    ELEMENT_NEEDLE needle = ::needle(gauge, {.bitmap = 257, .pivot = {32, 16}, .bitmap_pivot = {2, 8}, .token = 1,
                                             .calibration = {tagged<NONLINEARITY>(table_at), 3}, .rate_limit = 6,
                                             .image_flags = kImageTransparent});
    ELEMENT_STRING text = text_string(gauge, {.font = "Quartz", .foreground = rgb(255, 128, 0)},
                                      {.position = {2, 20}, .size = {40, 10}, .max_length = 5, .tokens = {1},
                                       .failures = tagged<const FAILURE_RECORD>(failures_at),
                                       .highlights = tagged<const HIGHLIGHT>(highlights_at)});
    ELEMENT_ICON icon = ::icon(gauge, 259, 2, {50, 2}, 0, nullptr, 1, nullptr);
    ELEMENT_SPRITE sprite = ::sprite(gauge, {.bitmap = 257, .position = {0, 0}, .offset = {32, 16},
                                             .x = {.token = 1, .scale = 0.5}, .rotation = {.token = 1, .scale = 1},
                                             .texture_scale_x = 0.9f, .texture_scale_y = 0.9f});
    ELEMENT_MOVING_IMAGE moving = moving_image(gauge, {.bitmap = 258, .position = {4, 4},
                                                       .y = {.token = 1, .minimum = 0, .maximum = 10}});
    ELEMENT_SLIDER slide = slider(gauge, {.bitmap = 259, .position = {10, 10}, .x = {.token = 1, .scale = 2}});
    size_t needle_at = w.put(needle), text_at = w.put(text), icon_at = w.put(icon), sprite_at = w.put(sprite);
    size_t moving_at = w.put(moving), slider_at = w.put(slide);
    ELEMENT_HEADER* children[7] = {tagged<ELEMENT_HEADER>(needle_at), tagged<ELEMENT_HEADER>(text_at),
                                   tagged<ELEMENT_HEADER>(icon_at),   tagged<ELEMENT_HEADER>(sprite_at),
                                   tagged<ELEMENT_HEADER>(moving_at), tagged<ELEMENT_HEADER>(slider_at), nullptr};
    size_t children_at = w.put(children);
    ELEMENT_STATIC_IMAGE face = static_image(gauge, 256, {0, 0}, 0, tagged<ELEMENT_HEADER*>(children_at));
    size_t face_at = w.put(face);
    ELEMENT_HEADER* elements[2] = {tagged<ELEMENT_HEADER>(face_at), nullptr};
    size_t elements_at = w.put(elements);
    MOUSERECT mouse[] = {mouse_parent({0, 0, 0, 0}, 1),
                         mouse_parent({10, 4, 40, 20}),
                         mouse_handler({2, 2, 10, 10}, kCursorHand, kDrag, code<MouseHandler>()),
                         mouse_end_parent(),
                         mouse_event({50, 0, 14, 32}, kCursorUp, kStep, 0),
                         mouse_end_parent(),
                         mouse_end()};
    mouse[4].event_id = 0;
    mouse[4].handler = code<MouseHandler>();
    size_t mouse_at = w.put(mouse);

    GAUGEHDR header{.version = 700, .name = tagged<const char>(name_at), .elements = tagged<ELEMENT_HEADER*>(elements_at),
                    .query = code<GaugeRoutine>(), .install = code<GaugeRoutineWithValue>(),
                    .initialize = code<GaugeRoutine>(), .update = code<GaugeRoutine>(),
                    .generate = code<GaugeRoutineWithValue>(), .draw = code<GaugeRoutine>(),
                    .kill = code<GaugeRoutine>(), .host_reserved = nullptr, .default_width_mm = 50, .host_size = {},
                    .mouse_rects = tagged<MOUSERECT>(mouse_at), .callback = nullptr, .host_tail = {}};
    w.set(header_at, header);
    linkage.module_id = kModuleIdentifier;
    linkage.module_init = code<void(GAUGE_CALL*)()>();
    linkage.module_deinit = code<void(GAUGE_CALL*)()>();
    linkage.module_version = 0;
    linkage.gauge_table[0] = tagged<GAUGEHDR>(header_at);
    w.set(linkage_at, linkage);
    return w.bytes();
}

// Takes every callback away, so that the host's update calls none.
void remove_callbacks(panel::GaugeState& gauge) {
    gauge.header()->callback = nullptr;
    for (const panel::ElementState& e : gauge.elements()) {
        switch (e.record->kind) {
            case kElementNeedle: reinterpret_cast<ELEMENT_NEEDLE*>(e.record)->callback = nullptr; break;
            case kElementString: reinterpret_cast<ELEMENT_STRING*>(e.record)->callback = nullptr; break;
            case kElementSlider:
                reinterpret_cast<ELEMENT_SLIDER*>(e.record)->x.callback = nullptr;
                reinterpret_cast<ELEMENT_SLIDER*>(e.record)->y.callback = nullptr;
                break;
            case kElementIcon: reinterpret_cast<ELEMENT_ICON*>(e.record)->callback = nullptr; break;
            case kElementMovingImage:
                reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e.record)->callback_x = nullptr;
                reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e.record)->callback_y = nullptr;
                break;
            case kElementSprite:
                for (auto& c : reinterpret_cast<ELEMENT_SPRITE*>(e.record)->callbacks) c = nullptr;
                break;
            default: break;
        }
    }
}

}  // namespace

// The seed, for `validator_replay --seed FILE`.
extern "C" int panel_fuzz_write_seed(const char* path) {
    std::vector<uint8_t> image = sound_image();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                 static_cast<std::streamsize>(image.size()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size = std::min(size, fuzz::kMaxInput);
    // The module's memory, aligned as a loaded module's data is.
    size_t length = std::max(size, kImageSize);
    auto words = std::make_unique<uint64_t[]>((length + 7) / 8);
    auto* image = reinterpret_cast<uint8_t*>(words.get());
    std::memset(image, 0, length);
    if (size > 0) std::memcpy(image, data, size);
    auto base = reinterpret_cast<uintptr_t>(image);
    for (size_t i = 0; i + 8 <= length; i += 8) {
        uint64_t& word = words[i / 8];
        if ((word >> 40) == kDataTag && (word & kLowBits) < length) word = base + (word & kLowBits);
        else if ((word >> 40) == kCodeTag) word = reinterpret_cast<uintptr_t>(&stand_in);
    }
    auto code_at = reinterpret_cast<uintptr_t>(&stand_in);
    panel::AddressSpace space({{base, base + length, false, true}, {code_at, code_at + 1, true, false}});

    GAUGESIMPORT import{};
    import.import_id = kImportIdentifier;
    auto* linkage = reinterpret_cast<GAUGESLINKAGE*>(image);
    panel::ValidationResult result = panel::validate_module("Fuzz", import, *linkage, resources(), space, panel::panel_catalogue());
    // PANEL_FUZZ_VERBOSE=1 shows what the validator said of each input.
    if (std::getenv("PANEL_FUZZ_VERBOSE") != nullptr) {
        for (const std::string& f : result.faults) std::cerr << f << "\n";
        if (result.faults.empty()) std::cerr << "accepted " << result.gauge_headers.size() << " gauges\n";
    }
    if (!result.faults.empty()) return 0;

    // Accepted: the host lays out, updates, points at and draws each gauge.
    uint8_t knobs = size > 0 ? data[size - 1] : 0;
    std::set<uint32_t> failed;
    for (uint32_t key = 2; key <= 9; ++key) {
        if (knobs & (1u << (key - 2))) failed.insert(key);
    }
    panel::Variables vars(panel::panel_catalogue());
    for (GAUGEHDR* header : result.gauge_headers) {
        panel::GaugeState gauge("Fuzz", header, resources());
        remove_callbacks(gauge);
        for (const panel::ElementState& e : gauge.elements()) {
            if (e.record->kind == kElementString) {
                auto* text = reinterpret_cast<ELEMENT_STRING*>(e.record);
                std::strncpy(text->text, "8.8:8-8 888", text->max_length);
            }
        }
        for (double value : {0.0, 1.0, -0.5, 1e300, -1e300, 7.25}) {
            vars.set(1, value);
            gauge.update(vars, failed, (knobs & 1) != 0);
        }
        for (auto [x, y] : {std::pair{0, 0}, {12, 6}, {-5, 40}, {63, 31}, {INT32_MIN, INT32_MAX}}) {
            gauge.press_target(x, y);
            gauge.hover(x, y);
        }
#if PANEL_HAS_DRAWING
        panel::render::Renderer renderer;
        renderer.gauge_image(gauge, 1.0, {.night = (knobs & 2) != 0, .selection = 1});
#endif
    }
    return 0;
}
