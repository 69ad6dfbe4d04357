// The validator on records made here, one fault at a time: every record a
// module declares is checked before the host uses any of it, every fault is
// named, and nothing the host does with what it accepted can overflow.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "framework/numbers/radios.h"
#include "framework/records.h"
#include "host/gauge_state.h"
#include "host/validate.h"
#include "host/systems/systems.h"

using namespace panel;

namespace {

// Stand-ins for module code: the validator only asks whether a pointer lies
// in the module's code, and these records never run.
int32_t GAUGE_CALL routine() { return 0; }
int32_t GAUGE_CALL routine_with_value(uint32_t) { return 0; }
// Serves as both the module's init and deinit entry, so one code range covers both.
void GAUGE_CALL start_or_stop() {}
// Its address is the only handler the sound mouse array uses (record 2), and it is one of the four
// code ranges validate() declares.
int32_t GAUGE_CALL handler(int32_t, int32_t, uint32_t) { return 0; }

// The range spans [at, at + 1), so only the function's exact entry address counts as inside it.
// Its last two flags are the reverse of those on the data range that validate() builds for the
// records block.
MappedRange code_range(const void* f) {
    auto at = reinterpret_cast<uintptr_t>(f);
    return {at, at + 1, true, false};
}

// Builds an 8-bit bitmap with a 256-entry grey palette and every pixel set to index 1. The pixel
// count is multiplied in size_t so that w * h cannot overflow int32 first; 64x32, for example,
// gives 2048 bytes.
Bitmap plain_bitmap(uint32_t id, int32_t w, int32_t h) {
    Bitmap b;
    b.id = id;
    b.width = w;
    b.height = h;
    b.bits = 8;
    b.palette.assign(256, 0x808080);
    b.pixels.assign(size_t(w) * size_t(h), 1);
    return b;
}

// A sound gauge of every kind of element the checks below break: a face
// with a needle, a moving image, a sprite, a string and an icon, and a
// mouse array with a nested parent.
struct Records {
    // Shows up as the "Test" in every "Synthetic!Test" fault. Some tests also use it as a plain
    // data address, either as a handler or as a string's own buffer.
    char name[8] = "Test";
    // A needle calibration table of two entries, the smallest count the validator accepts: point
    // (10,10) for value 0 and (50,10) for value 100.
    NONLINEARITY table[2] = {{{10, 10}, 0.0, 0}, {{50, 10}, 100.0, 0}};
    ELEMENT_STATIC_IMAGE face{};
    ELEMENT_NEEDLE needle{};
    ELEMENT_MOVING_IMAGE moving{};
    ELEMENT_SPRITE sprite{};
    ELEMENT_STRING text{};
    ELEMENT_ICON icon{};
    // Six slots for the five children copied in by the constructor, so the last one stays null;
    // elements has one slot more than it uses in the same way.
    ELEMENT_HEADER* children[6] = {};
    ELEMENT_HEADER* elements[2] = {};
    // Six records laid out as the NamesEachMouseRecordFault comment describes.
    MOUSERECT mouse[6] = {};
    GAUGEHDR header{};
    GAUGESLINKAGE linkage{};
    GAUGESIMPORT import{};

    // The records point into themselves (children, elements, table, name, header), so a Records
    // must stay where it was built. Each element builder gets the header address g, which is how
    // the element records its owning gauge.
    Records() {
        GAUGEHDR* g = &header;
        // The face uses bitmap 256 (64x32 in the module's resources) and holds the children list.
        face = static_image(g, 256, {0, 0}, 0, children);
        // The needle reads variable token 1 through the two-entry table, turns about pivot
        // (32,16), and uses bitmap 257.
        needle = ::needle(g, {.bitmap = 257, .pivot = {32, 16}, .bitmap_pivot = {2, 2}, .token = 1,
                              .calibration = calibration(table)});
        // Bitmap 258 slides along x as token 1 runs from 0 to 10; its y axis stays empty.
        moving = moving_image(g, {.bitmap = 258, .position = {4, 4},
                                  .x = {.token = 1, .minimum = 0, .maximum = 10}, .y = {}});
        // The sprite turns by token 1 at scale 1. Its texture scale of 0.9 lies inside the range
        // the validator allows, which is above 0 and at most 16. Its companion bitmap is the next
        // id, 261, as the fault "companion bitmap 2147483648" for id INT32_MAX shows.
        sprite = ::sprite(g, {.bitmap = 260, .position = {0, 0}, .offset = {32, 16},
                              .x = {}, .y = {}, .rotation = {.token = 1, .scale = 1},
                              .texture_scale_x = 0.9f, .texture_scale_y = 0.9f});
        // A string of at most 5 characters, drawn from token 1 in a 40x12 box.
        text = text_string(g, {.font = "arial", .foreground = rgb(0, 255, 0)},
                           {.position = {0, 0}, .size = {40, 12}, .max_length = 5, .tokens = {1}});
        // An icon with 2 states starting at bitmap 262, so it also needs 263. Its last id is
        // bitmap + count - 1, so a base of 65535 reaches 65536 and is refused.
        icon = ::icon(g, 262, 2, {0, 0}, 0, nullptr, 1, nullptr);
        // The copy order sets the draw numbers used in fault texts: needle 2, moving image 3,
        // sprite 4, string 5, icon 6, with the face as 1.
        ELEMENT_HEADER* list[] = {&needle.header, &moving.header, &sprite.header, &text.header, &icon.header};
        std::copy(std::begin(list), std::end(list), children);
        elements[0] = &face.header;
        // The outermost parent must have the box (0,0,0,0).
        mouse[0] = mouse_parent({0, 0, 0, 0});
        // Child boxes are placed relative to this parent. A parent at x = 16000 with a child at x
        // = 1000 reaches 17000, which is beyond the 16384 limit.
        mouse[1] = mouse_parent({10, 10, 30, 10});
        mouse[2] = mouse_handler({2, 2, 10, 5}, kCursorHand, kMousePress, handler);
        mouse[3] = mouse_end_parent();
        mouse[4] = mouse_end_parent();
        mouse[5] = mouse_end();
        header = GAUGEHDR{.version = 700, .name = name, .elements = elements, .query = routine,
                          .install = routine_with_value, .initialize = routine, .update = routine,
                          .generate = routine_with_value, .draw = routine, .kill = routine,
                          .host_reserved = nullptr, .default_width_mm = 50, .host_size = {}, .mouse_rects = mouse,
                          .callback = nullptr, .host_tail = {}};
        // The gauge table's first slot holds the module's only gauge.
        linkage.module_id = kModuleIdentifier;
        linkage.module_init = start_or_stop;
        linkage.module_deinit = start_or_stop;
        linkage.module_version = 0;
        linkage.gauge_table[0] = &header;
        import.import_id = kImportIdentifier;
    }
};

struct Validated {
    std::vector<std::string> faults;
};

class SyntheticModule {
public:
    // Registers bitmaps 256 to 263 twice: as decoded pixels in bitmaps, and as an 8-bit entry in
    // declared. The validator and GaugeState each read these resources.
    SyntheticModule() : records_(std::make_unique<Records>()) {
        for (auto [id, w, h] : {std::tuple{256u, 64, 32}, {257u, 16, 16}, {258u, 20, 60}, {259u, 20, 20},
                                {260u, 32, 32}, {261u, 64, 32}, {262u, 8, 8}, {263u, 8, 8}}) {
            resources_.bitmaps.emplace(id, plain_bitmap(id, w, h));
            resources_.declared.push_back({id, w, h, 8});
        }
    }
    Records& records() { return *records_; }
    ModuleResources& resources() { return resources_; }

    std::vector<std::string> validate() const {
        auto begin = reinterpret_cast<uintptr_t>(records_.get());
        AddressSpace space({{begin, begin + sizeof(Records), false, true},
                            code_range(reinterpret_cast<const void*>(routine)),
                            code_range(reinterpret_cast<const void*>(routine_with_value)),
                            code_range(reinterpret_cast<const void*>(start_or_stop)),
                            code_range(reinterpret_cast<const void*>(handler))});
        // Only the fault list is returned; an empty list means the module passed.
        return validate_module("Synthetic", records_->import, records_->linkage, resources_, space, panel_catalogue()).faults;
    }

private:
    // The heap allocation keeps the self-referencing Records at one address, and validate() relies
    // on that address for the block's range.
    std::unique_ptr<Records> records_;
    ModuleResources resources_;
};

// The baseline for every table below: with no faults here, each fault a case reports comes from
// that case's one break.
TEST(Validator, TheSyntheticGaugeIsSound) {
    SyntheticModule module;
    EXPECT_EQ(module.validate(), std::vector<std::string>{});
}

// Each row breaks one thing; the validator names it. Ids, coordinates and
// scales beyond the host's limits are refused here, so that nothing the host
// does later with an accepted record can overflow.
TEST(Validator, RefusesOutOfRangeRecordsNamingEach) {
    // what labels the case, breaks changes one field of the fresh records, and fault is one exact
    // message expected among those reported.
    struct Case {
        const char* what;
        std::function<void(Records&)> breaks;
        const char* fault;
    } cases[] = {
        {"a child box far off the face", [](Records& r) { r.mouse[2].box = {2147483600, 2, 100, 5}; },
         "Synthetic!Test mouse record 2: box (2147483600,2,100,5) reaches beyond 16384 pixels from the face"},
        {"a box within the limit whose parent puts it beyond",
         [](Records& r) {
             // Each box lies within the limit on its own; only the sum with the parent's position
             // goes beyond it: 16000 + 1000 = 17000 > 16384.
             r.mouse[1].box = {16000, 0, 30, 10};
             r.mouse[2].box = {1000, 0, 10, 5};
         },
         "Synthetic!Test mouse record 2: box (1000,0,10,5) reaches beyond 16384 pixels from the face"},
        {"a huge box size", [](Records& r) { r.mouse[2].box = {0, 0, INT32_MAX, 5}; },
         "Synthetic!Test mouse record 2: box (0,0,2147483647,5) reaches beyond 16384 pixels from the face"},
        {"a parent with a negative size", [](Records& r) { r.mouse[1].box = {0, 0, -1, 5}; },
         "Synthetic!Test mouse record 1: box has a negative size"},
        {"a moving image's strip at the largest id", [](Records& r) { r.moving.header.bitmap = INT32_MAX; },
         "Synthetic!Test element 3 (moving image): strip bitmap 2147483647 is not a bitmap id (0 to 65535)"},
        {"a sprite at the largest id", [](Records& r) { r.sprite.header.bitmap = INT32_MAX; },
         "Synthetic!Test element 4 (sprite): companion bitmap 2147483648 is not a bitmap id (0 to 65535)"},
        {"an icon whose states run past the ids", [](Records& r) { r.icon.header.bitmap = 65535; },
         "Synthetic!Test element 6 (icon): icon bitmap 65536 is not a bitmap id (0 to 65535)"},
        {"a negative bitmap id", [](Records& r) { r.needle.header.bitmap = -5; },
         "Synthetic!Test element 2 (needle): bitmap -5 is not a bitmap id (0 to 65535)"},
        {"a position far off the face", [](Records& r) { r.needle.header.position = {INT32_MIN, 0}; },
         "Synthetic!Test element 2 (needle): position (-2147483648,0) lies beyond 16384 pixels"},
        {"an offset far off the face", [](Records& r) { r.sprite.header.offset = {0, 99999}; },
         "Synthetic!Test element 4 (sprite): offset (0,99999) lies beyond 16384 pixels"},
        {"a calibration point far off", [](Records& r) { r.table[1].point = {50, 2000000000}; },
         "Synthetic!Test element 2 (needle): calibration entry 2 point (50,2000000000) lies beyond 16384 pixels"},
        {"a calibration value that is not a number", [](Records& r) { r.table[0].value = NAN; },
         "Synthetic!Test element 2 (needle): calibration entry 1 value is not a finite number"},
        {"a moving image bound that is infinite", [](Records& r) { r.moving.x.maximum = INFINITY; },
         "Synthetic!Test element 3 (moving image): an axis's minimum or maximum is not a finite number"},
        {"a sprite's texture scale of 1e30", [](Records& r) { r.sprite.texture_scale_x = 1e30f; },
         "Synthetic!Test element 4 (sprite): texture scale 1000000015047466219876688855040.000000 is not above 0 and "
         "at most 16"},
        {"a sprite's rotation scale that is not a number", [](Records& r) { r.sprite.rotation.scale = NAN; },
         "Synthetic!Test element 4 (sprite): rotation scale is not a finite number"},
        {"a text box larger than the limit", [](Records& r) { r.text.size = {40, 100000}; },
         "Synthetic!Test element 5 (string): text box 40x100000 is larger than 16384 pixels a side"},
        {"a text longer than the host's buffers", [](Records& r) { r.text.max_length = UINT32_MAX; },
         "Synthetic!Test element 5 (string): maximum length 4294967295 is not 1 to 256"},
    };
    // Each case builds a fresh module, so no break carries over to the next case.
    for (const Case& c : cases) {
        SyntheticModule module;
        c.breaks(module.records());
        std::vector<std::string> faults = module.validate();
        // This checks membership, not the whole list, because a single out-of-range value may
        // raise further faults besides the one named.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
            << c.what << ": got\n  " << ::testing::PrintToString(faults);
    }
}

// Each row breaks one thing and gives every fault the validator then names,
// in order: the walk through the mouse array keeps its place after a fault.
// Record 0 opens the outermost parent, 1 a nested parent, 2 is its child
// (a handler), 3 and 4 end the parents, 5 ends the array.
TEST(Validator, NamesEachMouseRecordFault) {
    // Every expected message starts with this prefix, followed by the record's index in the mouse
    // array.
    const std::string at = "Synthetic!Test mouse record ";
    // Turns a data address into the MouseHandler type, so a handler can be made to point into the
    // records block instead of code.
    const auto code_at = [](const void* data) {
        return reinterpret_cast<MouseHandler>(reinterpret_cast<uintptr_t>(data));
    };
    struct Case {
        const char* what;
        std::function<void(Records&)> breaks;
        std::vector<std::string> faults;
    } cases[] = {
        {"an outermost parent with a box", [](Records& r) { r.mouse[0].box = {1, 0, 0, 0}; },
         {at + "0: the outermost parent must have the box (0,0,0,0)"}},
        {"a parent with a cursor", [](Records& r) { r.mouse[1].cursor = kCursorHand; },
         {at + "1: a parent's cursor must be -1"}},
        {"a parent with an event", [](Records& r) { r.mouse[1].event_id = sim::kEventCom1WholeInc; },
         {at + "1: a parent sends no event and calls no handler"}},
        {"a child with an event and a handler", [](Records& r) { r.mouse[2].event_id = sim::kEventCom1WholeInc; },
         {at + "2: a child has either an event id or a handler, never both or neither"}},
        {"a child with neither", [](Records& r) { r.mouse[2].handler = nullptr; },
         {at + "2: a child has either an event id or a handler, never both or neither"}},
        {"a child sending an event the host does not know",
         [](Records& r) {
             // The handler is cleared so that the event id alone makes the child valid in form,
             // leaving the unknown event as the only fault.
             r.mouse[2].handler = nullptr;
             r.mouse[2].event_id = 4000000000u;
         },
         {at + "2: event 4000000000 is not a host key event"}},
        {"a child whose handler is data", [&](Records& r) { r.mouse[2].handler = code_at(r.name); },
         {at + "2: handler is not module code"}},
        {"a child with a negative size and a host field",
         [](Records& r) {
             // Two faults in one record come out in this order: the host field first, then the
             // negative size.
             r.mouse[2].box.height = -5;
             r.mouse[2].host_reserved = 1;
         },
         {at + "2: host field must be declared zero", at + "2: box has a negative size"}},
        {"a child first",
         [](Records& r) { r.mouse[0] = mouse_handler({0, 0, 4, 4}, kCursorHand, kMousePress, handler); },
         {at + "0: the array must open with the outermost parent", at + "0: a child lies outside every parent",
          at + "1: a parent follows the end of the outermost parent", at + "4: end of a parent with no parent open"}},
        {"the outermost parent ended early", [](Records& r) { r.mouse[1] = mouse_end_parent(); },
         {at + "2: a child lies outside every parent", at + "3: end of a parent with no parent open",
          at + "4: end of a parent with no parent open"}},
        {"one parent left open", [](Records& r) { r.mouse[4] = mouse_end(); },
         {at + "4: 1 parent is still open at the end of the array"}},
        {"two parents left open", [](Records& r) { r.mouse[3] = mouse_end(); },
         {at + "3: 2 parents are still open at the end of the array"}},
        {"an empty array", [](Records& r) { r.mouse[0] = mouse_end(); },
         {at + "0: the array is empty (a gauge without mouse input has a null array)"}},
        {"a record of no type", [](Records& r) { r.mouse[2].type = 7; }, {at + "2: record type 7 is not 0 to 3"}},
    };
    // Exact equality with the expected list, so extra faults or a different order fail the case.
    for (const Case& c : cases) {
        SyntheticModule module;
        c.breaks(module.records());
        EXPECT_EQ(module.validate(), c.faults) << c.what;
    }
}

// Each row breaks one field of one element; the validator names that element
// by its number in draw order (face 1, needle 2, moving image 3, sprite 4,
// string 5, icon 6) and names nothing else.
TEST(Validator, NamesEachElementFault) {
    // Every expected message starts with this prefix, followed by the element's draw number.
    const std::string element = "Synthetic!Test element ";
    struct Case {
        const char* what;
        std::function<void(Records&)> breaks;
        std::vector<std::string> faults;
    } cases[] = {
        {"an element of no kind", [](Records& r) { r.icon.header.kind = 9; }, {element + "6: unknown kind 9"}},
        {"an element twice in the tree", [](Records& r) { r.children[1] = &r.needle.header; },
         {element + "3: appears twice in the tree"}},
        {"an element of another gauge", [](Records& r) { r.needle.header.gauge = nullptr; },
         {element + "2 (needle): owning gauge is not the gauge whose tree holds it"}},
        {"a host field set", [](Records& r) { r.moving.header.host_reserved = 1; },
         {element + "3 (moving image): host fields must be declared zero"}},
        {"a token the host does not list", [](Records& r) { r.needle.source.token = 4000000000u; },
         {element + "2 (needle): variable token 4000000000 is not a host variable"}},
        {"a variable's host field set", [](Records& r) { r.sprite.rotation.source.host_type = 1; },
         {element + "4 (sprite): rotation variable's host fields must be declared zero"}},
        {"a needle's negative rate limit", [](Records& r) { r.needle.rate_limit = -1; },
         {element + "2 (needle): rate limit is negative"}},
        {"calibration entries without a table", [](Records& r) { r.needle.calibration = nullptr; },
         {element + "2 (needle): calibration entries given without a table"}},
        {"a calibration table of one entry", [](Records& r) { r.needle.calibration_entries = 1; },
         {element + "2 (needle): calibration table has 1 entry (2 or more expected)"}},
        {"a calibration table past the limit", [](Records& r) { r.needle.calibration_entries = 65; },
         {element + "2 (needle): calibration table has 65 entries (2 or more expected)"}},
        {"a moving image's axis upside down", [](Records& r) { r.moving.x.minimum = 20; },
         {element + "3 (moving image): an axis's minimum lies above its maximum"}},
        {"a string with a bitmap", [](Records& r) { r.text.header.bitmap = 256; },
         {element + "5 (string): a string's bitmap must be -1"}},
        {"a string with a buffer of its own", [](Records& r) { r.text.text = r.name; },
         {element + "5 (string): text buffer is the host's and must be declared null"}},
        {"a string box without area", [](Records& r) { r.text.size = {40, 0}; },
         {element + "5 (string): text box has no area"}},
        {"a string without a font", [](Records& r) { r.text.font_face[0] = '\0'; },
         {element + "5 (string): font face is missing or not NUL-terminated within 32 characters"}},
        {"six icons", [](Records& r) { r.icon.icon_count = 6; },
         {element + "6 (icon): number of icons 6 is not 1 to 5"}},
    };
    // Exact list equality here too: a break to one element must not draw faults on any other.
    for (const Case& c : cases) {
        SyntheticModule module;
        c.breaks(module.records());
        EXPECT_EQ(module.validate(), c.faults) << c.what;
    }
}

// What the validator accepts at the edge of the limits, the host places and
// updates without overflow (the sanitizer build checks the arithmetic).
TEST(Validator, RecordsAtTheLimitsAreHandledSafely) {
    // Each value below sits exactly on a limit and must be accepted, then placed and updated by
    // GaugeState without overflow.
    SyntheticModule module;
    Records& r = module.records();
    // A parent at x = 16384 with width 16384 reaches 32768 in total and is still accepted.
    r.mouse[1].box = {16384, -16384, 16384, 16384};
    r.mouse[2].box = {-16384, 16384, 16384, 0};
    r.needle.header.position = {-16384, 16384};
    // With 2 states the icon uses ids 65534 and 65535, which is still within 0 to 65535.
    r.icon.header.bitmap = 65534;  // its second state is the largest id
    // The new id must exist both as a bitmap and in the declared list, just like the constructor's
    // ids.
    module.resources().bitmaps.emplace(65534u, plain_bitmap(65534, 8, 8));
    module.resources().declared.push_back({65534, 8, 8, 8});
    r.sprite.header.offset = {16384, -16384};
    // ASSERT rather than EXPECT: building the gauge from records that were refused would test
    // nothing.
    ASSERT_EQ(module.validate(), std::vector<std::string>{});
    GaugeState gauge("Synthetic", &r.header, module.resources());
    Variables vars(panel_catalogue());
    // Token 1 drives every element, so 1e300 pushes the needle, moving image, sprite, string and
    // icon to their extremes at once.
    vars.set(1, 1e300);
    gauge.update(vars, {}, true);
    // -0.5 truncates to -0, which the icon must read as no icon; it is checked below.
    vars.set(1, -0.5);
    gauge.update(vars, {}, true);
    // Extreme press coordinates must find no target, without the arithmetic wrapping around.
    EXPECT_EQ(gauge.press_target(INT32_MIN, INT32_MAX), nullptr);
    // Index 5 is the icon, sixth in draw order.
    EXPECT_EQ(gauge.elements()[5].placement.bitmap, -1) << "an icon value between -1 and 0 shows no icon";
    EXPECT_FALSE(gauge.elements()[5].drawn);
}

// Icons: a negative value shows none, also one above -1 whose whole part is -0.
TEST(Validator, IconValuesBetweenMinusOneAndZeroShowNoIcon) {
    // Built from the sound records, without validating first, since nothing has been changed.
    SyntheticModule module;
    Records& r = module.records();
    GaugeState gauge("Synthetic", &r.header, module.resources());
    Variables vars(panel_catalogue());
    struct Case {
        double value;
        int32_t bitmap;
    } cases[] = {{0, 262}, {1.7, 263}, {-0.0, 262}, {-0.25, -1}, {-1, -1}, {2, -1}, {NAN, -1}};
    // The gauge and vars carry over from case to case, so each case also shows that an update
    // replaces the icon chosen by the one before.
    for (const Case& c : cases) {
        vars.set(1, c.value);
        gauge.update(vars, {});
        EXPECT_EQ(gauge.elements()[5].placement.bitmap, c.bitmap) << c.value;
        // An element is drawn exactly when it has a bitmap.
        EXPECT_EQ(gauge.elements()[5].drawn, c.bitmap >= 0) << c.value;
    }
}

}  // namespace
