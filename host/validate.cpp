/*
 * Checks a loaded gauge module before the host uses it: the import table, the linkage record with
 * its gauge table, each gauge header with its element tree and mouse rectangles, and last the
 * bitmap list against the bitmaps the module file holds. Every pointer the module hands over is
 * tested against the AddressSpace ranges, for a readable, aligned block or for executable code,
 * before it is followed, and each walk through a list or tree stops at a fixed limit. Faults
 * collect as "where: what" lines, and sound but unusual cases as notes on each gauge's summary.
 * Validator keeps per-gauge state (name, element number, face size, visited elements, notes) that
 * check_gauge resets or hands on, so the element tree is checked before the mouse rectangles, and
 * the root before any sprite.
 */
#include "host/validate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>

#include "framework/numbers/failures.h"
#include "host/catalogue.h"
#include "host/limits.h"

namespace panel {
namespace {

// Header versions other than 800 are sized as 700. header_readable relies on this: it first checks
// the 700 size so the version can be read, then the size of the version found.
size_t header_size(uint32_t version) {
    size_t tail = (version == 800 ? kGaugeTailFields800 : kGaugeTailFields700) * sizeof(uint64_t);
    return offsetof(GAUGEHDR, host_tail) + tail;
}

// The record size of each element kind; 0 for a kind the host does not know.
size_t element_size(uint32_t kind) {
    switch (static_cast<ElementKind>(kind)) {
        case kElementStaticImage: return sizeof(ELEMENT_STATIC_IMAGE);
        case kElementNeedle: return sizeof(ELEMENT_NEEDLE);
        case kElementString: return sizeof(ELEMENT_STRING);
        case kElementSlider: return sizeof(ELEMENT_SLIDER);
        case kElementIcon: return sizeof(ELEMENT_ICON);
        case kElementMovingImage: return sizeof(ELEMENT_MOVING_IMAGE);
        case kElementSprite: return sizeof(ELEMENT_SPRITE);
    }
    // A kind outside the enumeration falls out of the switch; element_known treats the 0 as an
    // unknown kind before any record of that size is read.
    return 0;
}

template <typename T>
bool all_zero(const T& value) {
    // Compares every byte of the object's representation, padding included, so a host field counts
    // as declared zero only if the module left all its bytes at 0.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        if (bytes[i] != 0) return false;
    }
    return true;
}

// -- what each type of mouse record must be ------------------------------

// A mouse record where the walk through its array meets it.
struct MouseAt {
    // Held by reference only for one rule's call from check_mouse_record, which builds the MouseAt
    // in place.
    const MOUSERECT& record;
    // Its index in the array.
    size_t index;
    // Parents open before it.
    int open;
    const AddressSpace& space;
    const Catalogue& catalogue;
};

// A rule a record of one type keeps, and the fault named when it does not.
struct MouseRule {
    MouseRecordType type;
    // Returns true when the record breaks the rule; the rules are captureless lambdas, which
    // convert to this plain function pointer.
    bool (*broken)(const MouseAt&);
    const char* fault;
    // The fault follows "event N ", the record's event.
    bool names_event = false;
};

bool empty_box(const MOUSE_BOX& b) { return b.x == 0 && b.y == 0 && b.width == 0 && b.height == 0; }
// Zero width or height is allowed; only negative sizes are faulted.
bool negative_size(const MOUSE_BOX& b) { return b.width < 0 || b.height < 0; }

// In the order their faults are named.
constexpr MouseRule kMouseRules[] = {
    {kMouseParent, [](const MouseAt& m) { return m.index == 0 && !empty_box(m.record.box); },
     "the outermost parent must have the box (0,0,0,0)"},
    {kMouseParent, [](const MouseAt& m) { return m.index > 0 && m.open == 0; },
     "a parent follows the end of the outermost parent"},
    {kMouseParent, [](const MouseAt& m) { return m.record.cursor != -1; }, "a parent's cursor must be -1"},
    {kMouseParent, [](const MouseAt& m) { return m.record.event_id != 0 || m.record.handler != nullptr; },
     "a parent sends no event and calls no handler"},
    {kMouseParent, [](const MouseAt& m) { return negative_size(m.record.box); }, "box has a negative size"},
    {kMouseChild, [](const MouseAt& m) { return m.index == 0; }, "the array must open with the outermost parent"},
    {kMouseChild, [](const MouseAt& m) { return m.open == 0; }, "a child lies outside every parent"},
    {kMouseChild, [](const MouseAt& m) { return (m.record.event_id != 0) == (m.record.handler != nullptr); },
     "a child has either an event id or a handler, never both or neither"},
    {kMouseChild,
     [](const MouseAt& m) { return m.record.event_id != 0 && m.catalogue.event(m.record.event_id) == nullptr; },
     "is not a host key event", true},
    {kMouseChild,
     [](const MouseAt& m) {
         // The handler's address must fall inside an executable range of the module; a null
         // handler is left to the event-or-handler rule above.
         return m.record.handler != nullptr && !m.space.code(reinterpret_cast<const void*>(m.record.handler));
     },
     "handler is not module code"},
    {kMouseChild, [](const MouseAt& m) { return negative_size(m.record.box); }, "box has a negative size"},
    {kMouseEndParent, [](const MouseAt& m) { return m.open == 0; }, "end of a parent with no parent open"},
    {kMouseEnd, [](const MouseAt& m) { return m.index == 0; },
     "the array is empty (a gauge without mouse input has a null array)"},
};

// The walk through one gauge's mouse array.
struct MouseWalk {
    // Parent and child rectangles met.
    size_t count = 0;
    // Parents begun and not yet ended: a parent record raises it and an end-parent lowers it,
    // never below 0.
    int open = 0;
    // The top-left corner of each open parent, measured from the face's.
    std::vector<std::pair<int64_t, int64_t>> corners;
    // The end of the array is reached, or a record the walk cannot go past.
    bool ended = false;
};

// One Validator serves one call of validate_module: run moves its result out, so it is not run
// twice.
class Validator {
public:
    Validator(const std::string& module, const ModuleResources& resources, const AddressSpace& space,
              const Catalogue& catalogue)
        : module_(module), resources_(resources), space_(space), catalogue_(catalogue) {}

    ValidationResult run(const GAUGESIMPORT& import, const GAUGESLINKAGE& linkage) {
        // The import check comes first, so check_linkage, which drops the gauge headers if any
        // fault is recorded by its end, counts import faults too; faults of the bitmap list,
        // checked last, leave the headers.
        check_import(import);
        check_linkage(linkage);
        check_bitmap_list();
        return std::move(result_);
    }

private:
    // -- messages --------------------------------------------------------
    void fault(const std::string& where, const std::string& what) { result_.faults.push_back(where + ": " + what); }
    // Names the gauge being checked; until check_gauge reads its name, it is the entry's position,
    // such as "gauge 2".
    std::string gauge_where() const { return module_ + "!" + gauge_name_; }
    std::string element_where(size_t number, uint32_t kind) const {
        return gauge_where() + " element " + std::to_string(number) + " (" + element_kind_name(kind) + ")";
    }
    // Something sound but unusual that `check` reports on the gauge's line.
    void accept(size_t number, uint32_t kind, const std::string& what) {
        // Notes collect here until check_gauge moves them into the gauge's summary.
        accepted_.push_back("element " + std::to_string(number) + " (" + element_kind_name(kind) + ") " + what);
    }

    // -- module records --------------------------------------------------
    void check_import(const GAUGESIMPORT& import) {
        if (import.import_id != kImportIdentifier)
            fault(module_, "ImportTable identifier is " + hex(import.import_id) + ", expected 0xf");
        if (import.end_id != 0 || import.end_pointer != nullptr) fault(module_, "ImportTable is not terminated");
    }

    void check_linkage(const GAUGESLINKAGE& linkage) {
        if (linkage.module_id != kModuleIdentifier)
            fault(module_, "Linkage module identifier is " + hex(linkage.module_id) + ", expected 0x13");
        // Both module routines must point into executable ranges; a pointer into data or outside
        // the module is a fault.
        if (!space_.code(reinterpret_cast<const void*>(linkage.module_init)))
            fault(module_, "Linkage initialisation routine is not module code");
        if (!space_.code(reinterpret_cast<const void*>(linkage.module_deinit)))
            fault(module_, "Linkage shutdown routine is not module code");
        size_t count = gauge_count(linkage);
        std::set<std::string> names;
        for (size_t i = 0; i < count; ++i) {
            GAUGEHDR* header = linkage.gauge_table[i];
            // Reset for every entry so that a previous gauge's name does not label this one.
            gauge_name_ = "gauge " + std::to_string(i + 1);
            if (!header_readable(header, i)) continue;
            // A version 800 gauge requires module version 0x800, a version 700 gauge 0; each gauge
            // is compared on its own, so a module mixing the two is faulted for every gauge that
            // does not match.
            uint32_t expected_module_version = header->version == 800 ? 0x800 : 0;
            if (linkage.module_version != expected_module_version)
                fault(module_, "Linkage module version " + hex(linkage.module_version) + " does not match gauge " +
                                   "header version " + std::to_string(header->version));
            check_gauge(*header, i);
            // Two gauges without names cannot collide here, as each falls back to its own
            // position.
            if (!names.insert(gauge_name_).second) fault(gauge_where(), "two gauges of the module share this name");
            result_.gauge_headers.push_back(header);
        }
        // Any fault recorded so far, in the import table or any gauge, empties the list of
        // headers, so the caller is handed no gauge of a faulty module.
        if (!result_.faults.empty()) result_.gauge_headers.clear();
    }

    // The entries of the gauge table before its null end, at most the most a module has.
    size_t gauge_count(const GAUGESLINKAGE& linkage) {
        size_t count = 0;
        while (count <= kMaxGaugesPerModule && linkage.gauge_table[count] != nullptr) ++count;
        if (count > kMaxGaugesPerModule) {
            fault(module_, "gauge table has no null end within " + std::to_string(kMaxGaugesPerModule) + " entries");
            // After the fault the first kMaxGaugesPerModule entries are still checked.
            count = kMaxGaugesPerModule;
        }
        if (count == 0) fault(module_, "gauge table is empty");
        return count;
    }

    // Gauge table entry `index` points at a header of a known version that lies in the module's data.
    bool header_readable(const GAUGEHDR* header, size_t index) {
        const std::string entry = "gauge table entry " + std::to_string(index + 1);
        // The version is read only after the smaller 700 header is known to lie readable and
        // aligned in the module.
        if (!space_.readable(header, header_size(700), alignof(GAUGEHDR))) {
            fault(module_, entry + " does not point into the module");
            return false;
        }
        if (header->version != 700 && header->version != 800) {
            fault(module_, entry + " has header version " + std::to_string(header->version) + " (700 or 800 expected)");
            return false;
        }
        if (!space_.readable(header, header_size(header->version), alignof(GAUGEHDR))) {
            fault(module_, entry + " runs past the module's data");
            return false;
        }
        return true;
    }

    // -- gauge header ----------------------------------------------------
    void check_gauge(GAUGEHDR& header, size_t index) {
        gauge_name_ = read_name(header.name);
        // read_name returns empty text for a null pointer, an unreadable byte, no NUL within
        // kGaugeName bytes or a name of no characters, and each of these counts as missing.
        if (gauge_name_.empty()) {
            gauge_name_ = "gauge " + std::to_string(index + 1);
            fault(gauge_where(), "gauge name is missing or not a NUL-terminated text in the module");
        }
        GaugeSummary summary;
        summary.name = gauge_where();
        summary.version = header.version;
        summary.width_mm = header.default_width_mm;
        if (header.default_width_mm == 0) fault(gauge_where(), "default width is 0 mm");
        check_routines(header, index);
        if (header.callback != nullptr && !space_.code(reinterpret_cast<const void*>(header.callback)))
            fault(gauge_where(), "gauge callback is not module code");
        if (header.host_reserved != nullptr || !all_zero(header.host_size))
            fault(gauge_where(), "host fields of the header must be declared zero");
        check_element_list(header);
        // number_ and the face size are left by check_element_list just above, so these reads must
        // come after it.
        summary.elements = number_;
        summary.face_width = face_width_;
        summary.face_height = face_height_;
        // A null mouse array is allowed and counts zero rectangles; its faults follow the element
        // faults.
        summary.rects = header.mouse_rects ? check_mouse(header.mouse_rects) : 0;
        summary.accepted = std::move(accepted_);
        // Cleared after the move so the next gauge's notes start from an empty list.
        accepted_.clear();
        result_.gauges.push_back(summary);
    }

    // The seven standard routines are module code, and every gauge of the module shares the first gauge's.
    void check_routines(const GAUGEHDR& header, size_t index) {
        const void* routines[] = {reinterpret_cast<const void*>(header.query), reinterpret_cast<const void*>(header.install),
                                  reinterpret_cast<const void*>(header.initialize), reinterpret_cast<const void*>(header.update),
                                  reinterpret_cast<const void*>(header.generate), reinterpret_cast<const void*>(header.draw),
                                  reinterpret_cast<const void*>(header.kill)};
        // Same order as routines above, so one index names the routine in both arrays.
        static const char* const routine_names[] = {"query", "install", "initialize", "update", "generate", "draw", "kill"};
        for (size_t r = 0; r < 7; ++r) {
            if (!space_.code(routines[r])) fault(gauge_where(), std::string(routine_names[r]) + " routine is not module code");
            // Gauge table entry 0 sets the routines every later gauge is compared with.
            if (index == 0) first_routines_[r] = routines[r];
            else if (routines[r] != first_routines_[r])
                fault(gauge_where(), std::string(routine_names[r]) + " routine differs from the first gauge's");
        }
    }

    // The element list holds exactly one root: a static image at (0,0), whose bitmap gives the face's size.
    void check_element_list(GAUGEHDR& header) {
        // Two pointer slots are needed: the root and the null that must follow it.
        if (!space_.readable(header.elements, 2 * sizeof(ELEMENT_HEADER*), alignof(ELEMENT_HEADER*))) {
            fault(gauge_where(), "element list is missing or does not point into the module");
            return;
        }
        if (header.elements[0] == nullptr || header.elements[1] != nullptr) {
            fault(gauge_where(), "element list must hold exactly one root element");
            return;
        }
        ELEMENT_HEADER* root = header.elements[0];
        // An unreadable root is left for check_element to report; the face size is taken only from
        // a root whose bitmap the module holds.
        if (space_.readable(root, sizeof(ELEMENT_HEADER), alignof(ELEMENT_HEADER))) {
            if (root->kind != kElementStaticImage || root->position.x != 0 || root->position.y != 0)
                fault(gauge_where(), "root element must be a static image at (0,0)");
            if (const Bitmap* face = resources_.bitmap(static_cast<uint32_t>(root->bitmap))) {
                face_width_ = face->width;
                face_height_ = face->height;
            }
        }
        // Reset for each gauge: elements are numbered from 1 in depth-first order within one tree,
        // and only repeats within that tree are faulted.
        visited_.clear();
        number_ = 0;
        check_element(root, &header, 0);
    }

    // -- elements --------------------------------------------------------
    void check_element(ELEMENT_HEADER* element, GAUGEHDR* gauge, int depth) {
        // Numbered before any check, so an element that fails still takes its number and later
        // elements keep their place in the tree's order.
        size_t number = ++number_;
        if (!element_known(element, number)) return;
        std::string where = element_where(number, element->kind);
        // Now that the kind is known, the whole record of that kind must be readable; the kind
        // checks below view the header as that record.
        if (!space_.readable(element, element_size(element->kind), alignof(ELEMENT_HEADER))) {
            fault(where, "record runs past the module's data");
            return;
        }
        // The root is at depth 0. Together with visited_, which keeps any element from being
        // entered twice, this bounds the recursion.
        if (depth >= limits::kElementDepth) {
            fault(where, "tree is deeper than " + std::to_string(limits::kElementDepth) + " levels");
            return;
        }
        // Each element must point back to the header whose tree is being walked.
        if (element->gauge != gauge) fault(where, "owning gauge is not the gauge whose tree holds it");
        if (element->previous_element != nullptr || !all_zero(element->previous_position) || element->host_reserved != 0)
            fault(where, "host fields must be declared zero");
        check_failures(element->failures, where);
        check_point(element->position, where, "position");
        check_point(element->offset, where, "offset");
        check_kind(element, number, where);
        check_children(*element, gauge, depth, where);
    }

    // The element's header lies in the module, is met once in the tree, and is of a kind the host knows.
    bool element_known(ELEMENT_HEADER* element, size_t number) {
        const std::string where = gauge_where() + " element " + std::to_string(number);
        if (!space_.readable(element, sizeof(ELEMENT_HEADER), alignof(ELEMENT_HEADER))) {
            fault(where, "does not point into the module");
            return false;
        }
        if (!visited_.insert(element).second) {
            fault(where, "appears twice in the tree");
            return false;
        }
        if (element_size(element->kind) == 0) {
            fault(where, "unknown kind " + std::to_string(element->kind));
            return false;
        }
        return true;
    }

    void check_children(const ELEMENT_HEADER& element, GAUGEHDR* gauge, int depth, const std::string& where) {
        if (element.children == nullptr) return;
        // Each pointer slot is tested on its own, as the list's length is not known before its
        // null end is found.
        auto slot_readable = [&](uint32_t i) {
            return space_.readable(&element.children[i], sizeof(ELEMENT_HEADER*), alignof(ELEMENT_HEADER*));
        };
        if (!slot_readable(0)) {
            fault(where, "child list does not point into the module");
            return;
        }
        uint32_t count = 0;
        while (count <= limits::kElementChildren && slot_readable(count) && element.children[count] != nullptr) ++count;
        if (count > limits::kElementChildren) {
            fault(where, "child list has more than " + std::to_string(limits::kElementChildren) + " entries");
            return;
        }
        // The count stopped on an unreadable slot rather than a null one, so the list leaves the
        // module before it ends.
        if (!slot_readable(count)) {
            fault(where, "child list has no null end");
            return;
        }
        // An empty list is faulted but needs nothing more: the loop below visits no child.
        if (count == 0) fault(where, "child list is empty (a leaf has a null child list)");
        for (uint32_t c = 0; c < count; ++c) check_element(element.children[c], gauge, depth + 1);
    }

    void check_failures(const FAILURE_RECORD* list, const std::string& where) {
        if (list == nullptr) return;
        for (size_t i = 0;; ++i) {
            // At most kFailureRecords records are examined; a list whose end lies beyond them is
            // faulted like one that leaves the module.
            if (i >= limits::kFailureRecords ||
                !space_.readable(&list[i], sizeof(FAILURE_RECORD), alignof(FAILURE_RECORD))) {
                fault(where, "failure list has no end record");
                return;
            }
            const FAILURE_RECORD& f = list[i];
            // A record with key 0 ends the list; a list that ends at its first record should have
            // been null.
            if (f.key == 0) {
                if (i == 0) fault(where, "failure list is empty (an element without failures has a null list)");
                return;
            }
            std::string at = "failure record " + std::to_string(i + 1) + ": ";
            if (f.key < ::sim::kFailFirst || f.key > ::sim::kFailLast)
                fault(where, at + "key " + std::to_string(f.key) + " is not " + std::to_string(::sim::kFailFirst) +
                                 " to " + std::to_string(::sim::kFailLast));
            if (f.action > 3) fault(where, at + "action " + std::to_string(f.action) + " is not 0 to 3");
            if (f.reserved != 0) fault(where, at + "third field must be 0");
        }
    }

    void check_var(const MODULE_VAR& var, const std::string& where, const char* which) {
        // Token 0 means the element reads no variable; any other token must name a catalogue
        // variable.
        if (var.token != 0 && catalogue_.variable(var.token) == nullptr)
            fault(where, std::string(which) + "variable token " + std::to_string(var.token) + " is not a host variable");
        if (var.host_reference != nullptr || var.host_type != 0 || var.previous_value.raw != 0)
            fault(where, std::string(which) + "variable's host fields must be declared zero");
    }

    void check_callback(const void* callback, const std::string& where, const char* which = "") {
        if (callback != nullptr && !space_.code(callback))
            fault(where, std::string(which) + "callback is not module code");
    }

    // Ids are worked out in 64 bits: id + 1 of the largest id must not wrap.
    void check_bitmap(int64_t id, const std::string& where, const char* what = "bitmap") {
        // Callers pass 64-bit ids, so a bitmap id plus one for a window or companion bitmap cannot
        // wrap; an id one above kBitmapIdMax is faulted as no bitmap id before the module file is
        // searched.
        if (id < 0 || id > limits::kBitmapIdMax)
            fault(where, std::string(what) + " " + std::to_string(id) + " is not a bitmap id (0 to " +
                             std::to_string(limits::kBitmapIdMax) + ")");
        else if (resources_.bitmap(static_cast<uint32_t>(id)) == nullptr)
            fault(where, std::string(what) + " " + std::to_string(id) + " is not in the module file");
    }

    // A point in gauge coordinates, within the limit that keeps the host's sums inside 32 bits.
    void check_point(PIXPOINT p, const std::string& where, const std::string& what) {
        // Widened to 64 bits before std::abs, so the most negative coordinate of its type is
        // compared rather than overflowing.
        if (std::abs(int64_t{p.x}) > limits::kCoordinate || std::abs(int64_t{p.y}) > limits::kCoordinate)
            fault(where, what + " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") lies beyond " +
                             std::to_string(limits::kCoordinate) + " pixels");
    }

    void check_finite(double v, const std::string& where, const std::string& what) {
        // Rejects NaN and both infinities.
        if (!std::isfinite(v)) fault(where, what + " is not a finite number");
    }

    // -- each kind of element --------------------------------------------
    // Every kind the framework declares has its case, and no default: a kind
    // added there without its case here is a compiler warning (-Wswitch).
    void check_kind(ELEMENT_HEADER* element, size_t number, const std::string& where) {
        // Each cast relies on check_element having confirmed that the whole record of this kind
        // lies readable in the module.
        switch (static_cast<ElementKind>(element->kind)) {
            case kElementStaticImage:
                check_static_image(*reinterpret_cast<ELEMENT_STATIC_IMAGE*>(element), where);
                break;
            case kElementNeedle:
                check_needle(*reinterpret_cast<ELEMENT_NEEDLE*>(element), where);
                break;
            case kElementString:
                check_string(*reinterpret_cast<ELEMENT_STRING*>(element), number, where);
                break;
            case kElementSlider:
                check_slider(*reinterpret_cast<ELEMENT_SLIDER*>(element), where);
                break;
            case kElementIcon:
                check_icon(*reinterpret_cast<ELEMENT_ICON*>(element), number, where);
                break;
            case kElementMovingImage:
                check_moving_image(*reinterpret_cast<ELEMENT_MOVING_IMAGE*>(element), where);
                break;
            case kElementSprite:
                check_sprite(*reinterpret_cast<ELEMENT_SPRITE*>(element), where);
                break;
        }
    }

    void check_static_image(const ELEMENT_STATIC_IMAGE& image, const std::string& where) {
        check_bitmap(image.header.bitmap, where);
    }

    void check_needle(const ELEMENT_NEEDLE& needle, const std::string& where) {
        check_bitmap(needle.header.bitmap, where);
        check_var(needle.source, where, "");
        check_callback(reinterpret_cast<const void*>(needle.callback), where);
        if (needle.rate_limit < 0) fault(where, "rate limit is negative");
        // A table is checked only when present; a count without a table is a fault of its own.
        if (needle.calibration != nullptr) check_calibration(needle.calibration, needle.calibration_entries, where);
        else if (needle.calibration_entries != 0) fault(where, "calibration entries given without a table");
    }

    void check_calibration(const NONLINEARITY* table, uint32_t n, const std::string& where) {
        // The count is held within 2 to kCalibrationEntries before it sizes the readable check
        // below.
        if (n < 2 || n > limits::kCalibrationEntries) {
            fault(where, "calibration table has " + std::to_string(n) + " " + (n == 1 ? "entry" : "entries") +
                             " (2 or more expected)");
            return;
        }
        if (!space_.readable(table, n * sizeof(NONLINEARITY), alignof(NONLINEARITY))) {
            fault(where, "calibration table runs past the module's data");
            return;
        }
        for (uint32_t i = 0; i < n; ++i) {
            std::string entry = "calibration entry " + std::to_string(i + 1);
            check_point(table[i].point, where, entry + " point");
            check_finite(table[i].value, where, entry + " value");
        }
    }

    void check_string(const ELEMENT_STRING& text, size_t number, const std::string& where) {
        // A string's bitmap is never looked up; it must be -1.
        if (text.header.bitmap != -1) fault(where, "a string's bitmap must be -1");
        // Every source slot is checked, including unused ones: token 0 passes, but their host
        // fields must still be zero.
        for (const auto& var : text.source) check_var(var, where, "");
        check_callback(reinterpret_cast<const void*>(text.callback), where);
        if (text.text != nullptr) fault(where, "text buffer is the host's and must be declared null");
        if (text.size.width <= 0 || text.size.height <= 0) fault(where, "text box has no area");
        if (text.size.width > limits::kCoordinate || text.size.height > limits::kCoordinate)
            fault(where, "text box " + size_text(text.size.width, text.size.height) + " is larger than " +
                             std::to_string(limits::kCoordinate) + " pixels a side");
        if (text.max_length == 0 || text.max_length > limits::kTextLength)
            fault(where, "maximum length " + std::to_string(text.max_length) + " is not 1 to " +
                             std::to_string(limits::kTextLength));
        // The face name must end with a NUL within kFontFaceSize bytes and hold at least one
        // character.
        if (memchr(text.font_face, 0, kFontFaceSize) == nullptr || text.font_face[0] == '\0')
            fault(where, "font face is missing or not NUL-terminated within 32 characters");
        // Highlights are judged against max_length, the longest text the string can hold.
        check_highlights(text.highlights, text.max_length, number, where);
    }

    void check_highlights(const HIGHLIGHT* list, uint32_t max_length, size_t number, const std::string& where) {
        if (list == nullptr) return;
        for (size_t i = 0;; ++i) {
            if (i >= limits::kHighlights || !space_.readable(&list[i], sizeof(HIGHLIGHT), alignof(HIGHLIGHT))) {
                fault(where, "highlight list has no (0,0,0) end");
                return;
            }
            const HIGHLIGHT& h = list[i];
            if (h.selection == 0 && h.first == 0 && h.last == 0) return;
            const std::string which = "highlight " + std::to_string(i + 1) + " covers characters " +
                                      std::to_string(h.first) + " to " + std::to_string(h.last);
            // With max_length 8: characters 2 to 5 pass silently, 2 to 10 are accepted and light 2
            // to 7, while 8 to 9, 5 to 3 or a negative first are faults.
            if (h.first < 0 || h.last < h.first || h.first >= static_cast<int32_t>(max_length)) {
                fault(where, which + ", outside the text");
            } else if (h.last >= static_cast<int32_t>(max_length)) {
                // It lights the characters the text has; the rest never exist.
                accept(number, kElementString,
                       which + " of a " + std::to_string(max_length) + "-character text, lights those there are");
            }
        }
    }

    void check_slider(const ELEMENT_SLIDER& slider, const std::string& where) {
        check_bitmap(slider.header.bitmap, where);
        check_var(slider.x.source, where, "x ");
        check_var(slider.y.source, where, "y ");
        check_callback(reinterpret_cast<const void*>(slider.x.callback), where, "x ");
        check_callback(reinterpret_cast<const void*>(slider.y.callback), where, "y ");
        // Scales must be finite; zero and negative scales pass.
        check_finite(slider.x.scale, where, "x scale");
        check_finite(slider.y.scale, where, "y scale");
    }

    void check_icon(const ELEMENT_ICON& icon, size_t number, const std::string& where) {
        const int32_t first = icon.header.bitmap;
        check_bitmap(first, where, "first icon bitmap");
        check_var(icon.source, where, "");
        check_callback(reinterpret_cast<const void*>(icon.callback), where);
        // Returns after this fault, as the icon count sizes the id range below.
        if (icon.icon_count < 1 || icon.icon_count > 5) {
            fault(where, "number of icons " + std::to_string(icon.icon_count) + " is not 1 to 5");
            return;
        }
        // The last state's id is first + icon_count - 1, worked out in 64 bits: first 20 with 3
        // icons ends at 22.
        if (int64_t last = int64_t{first} + icon.icon_count - 1; last > limits::kBitmapIdMax) {
            fault(where, "icon bitmap " + std::to_string(last) + " is not a bitmap id (0 to " +
                             std::to_string(limits::kBitmapIdMax) + ")");
            return;
        }
        // The first icon is the element's own bitmap and must be there; a
        // later state whose bitmap the module does not hold shows nothing.
        for (uint32_t k = 1; k < icon.icon_count && first >= 0; ++k) {
            int64_t id = int64_t{first} + k;
            if (resources_.bitmap(static_cast<uint32_t>(id)) == nullptr)
                accept(number, kElementIcon,
                       "state " + std::to_string(k) + " without bitmap " + std::to_string(id) + ", draws nothing");
        }
    }

    void check_moving_image(const ELEMENT_MOVING_IMAGE& moving, const std::string& where) {
        check_bitmap(moving.header.bitmap, where, "strip bitmap");
        // A moving image uses two neighbouring bitmaps, the strip at its id and the window at the
        // next; the 64-bit sum lets an id at kBitmapIdMax fault instead of wrapping.
        check_bitmap(int64_t{moving.header.bitmap} + 1, where, "window bitmap");
        check_var(moving.x.source, where, "x ");
        check_var(moving.y.source, where, "y ");
        check_callback(reinterpret_cast<const void*>(moving.callback_x), where, "x ");
        check_callback(reinterpret_cast<const void*>(moving.callback_y), where, "y ");
        for (double v : {moving.x.minimum, moving.x.maximum, moving.y.minimum, moving.y.maximum})
            check_finite(v, where, "an axis's minimum or maximum");
        // Equal minimum and maximum pass.
        if (moving.x.minimum > moving.x.maximum || moving.y.minimum > moving.y.maximum)
            fault(where, "an axis's minimum lies above its maximum");
    }

    void check_sprite(const ELEMENT_SPRITE& sprite, const std::string& where) {
        check_bitmap(sprite.header.bitmap, where, "sprite bitmap");
        check_bitmap(int64_t{sprite.header.bitmap} + 1, where, "companion bitmap");
        // The companion is compared with the face size taken from the root, which the element walk
        // checks before any child.
        check_companion(sprite.header.bitmap, where);
        check_var(sprite.x.source, where, "x ");
        check_var(sprite.y.source, where, "y ");
        check_var(sprite.rotation.source, where, "rotation ");
        // Any callback slot of the sprite may be null; a non-null one must be module code.
        for (auto* callback : sprite.callbacks) check_callback(reinterpret_cast<const void*>(callback), where);
        check_finite(sprite.x.scale, where, "x scale");
        check_finite(sprite.y.scale, where, "y scale");
        check_finite(sprite.rotation.scale, where, "rotation scale");
        for (float t : {sprite.texture_scale_x, sprite.texture_scale_y}) {
            // Written as a negated range test so a NaN, for which every comparison is false, is
            // faulted too.
            if (!(t > 0 && t <= limits::kTextureScale))
                fault(where, "texture scale " + std::to_string(t) + " is not above 0 and at most " +
                                 std::to_string(static_cast<int>(limits::kTextureScale)));
        }
    }

    // The companion lies over the face from its top edge: the face's width,
    // and its height or less (rows below it show no sprite).
    void check_companion(int32_t sprite_bitmap, const std::string& where) {
        // A negative id, or one at kBitmapIdMax whose companion id would be out of range, was
        // already faulted by check_bitmap; the companion is left unjudged.
        if (sprite_bitmap < 0 || sprite_bitmap >= limits::kBitmapIdMax) return;
        const Bitmap* companion = resources_.bitmap(static_cast<uint32_t>(sprite_bitmap) + 1);
        // A missing companion was faulted by check_bitmap.
        if (companion == nullptr) return;
        // With a 200x150 face, a 200x100 companion passes, while a 180x150 or 200x160 one is
        // faulted.
        if (companion->width != face_width_ || companion->height > face_height_)
            fault(where, "companion bitmap " + std::to_string(sprite_bitmap + 1) + " is " +
                             size_text(companion->width, companion->height) + ", not the face's width " +
                             "and at most its height, " + size_text(face_width_, face_height_));
    }

    // -- mouse rectangles ------------------------------------------------
    // Returns the number of parent and child rectangles.
    size_t check_mouse(const MOUSERECT* rects) {
        MouseWalk walk;
        for (size_t i = 0; !walk.ended; ++i) {
            // At most kMouseRecords records are read; an array still open after them is faulted
            // like one that leaves the module's data.
            if (i >= limits::kMouseRecords || !space_.readable(&rects[i], sizeof(MOUSERECT), alignof(MOUSERECT))) {
                fault(gauge_where(), "mouse rectangles have no end-of-array record within the module's data");
                break;
            }
            check_mouse_record(rects[i], i, walk);
        }
        return walk.count;
    }

    void check_mouse_record(const MOUSERECT& r, size_t index, MouseWalk& walk) {
        const std::string where = gauge_where() + " mouse record " + std::to_string(index);
        if (r.host_reserved != 0) fault(where, "host field must be declared zero");
        // An unknown type ends the walk at once, so later records are not read.
        if (r.type > kMouseEndParent) {
            fault(where, "record type " + std::to_string(r.type) + " is not 0 to 3");
            walk.ended = true;
            return;
        }
        // Every rule of the record's type is tried, in kMouseRules order, so one record can raise
        // several faults.
        for (const MouseRule& rule : kMouseRules) {
            if (rule.type != r.type || !rule.broken({r, index, walk.open, space_, catalogue_})) continue;
            fault(where, rule.names_event ? "event " + std::to_string(r.event_id) + " " + rule.fault : rule.fault);
        }
        switch (static_cast<MouseRecordType>(r.type)) {
            case kMouseParent:
                // The parent's corner, measured from the face, becomes the origin of the records
                // inside it until its end.
                walk.corners.push_back(check_box(r, walk, where));
                ++walk.open;
                ++walk.count;
                break;
            case kMouseChild:
                check_box(r, walk, where);
                ++walk.count;
                break;
            case kMouseEndParent:
                // Guarded so an end with no parent open, already faulted by its rule, leaves the
                // walk's state unchanged.
                if (walk.open > 0) --walk.open;
                if (!walk.corners.empty()) walk.corners.pop_back();
                break;
            case kMouseEnd:
                // An end record at index 0 is also faulted by its rule, as an empty array.
                if (walk.open != 0)
                    fault(where, std::to_string(walk.open) + " parent" + (walk.open == 1 ? " is" : "s are") +
                                     " still open at the end of the array");
                walk.ended = true;
                break;
        }
    }

    // A box within the coordinate limit, its corner too once added to its
    // open parents'. Returns that corner, held within the limit.
    std::pair<int64_t, int64_t> check_box(const MOUSERECT& r, const MouseWalk& walk, const std::string& where) {
        // Offsets add to the innermost open parent's corner, which already includes its own
        // parents': a parent at (100,50) and a child box at (10,20) give (110,70).
        int64_t x = (walk.corners.empty() ? 0 : walk.corners.back().first) + r.box.x;
        int64_t y = (walk.corners.empty() ? 0 : walk.corners.back().second) + r.box.y;
        if (r.box.width > limits::kCoordinate || r.box.height > limits::kCoordinate ||
            std::abs(x) > limits::kCoordinate || std::abs(y) > limits::kCoordinate)
            fault(where, "box (" + std::to_string(r.box.x) + "," + std::to_string(r.box.y) + "," +
                             std::to_string(r.box.width) + "," + std::to_string(r.box.height) + ") reaches beyond " +
                             std::to_string(limits::kCoordinate) + " pixels from the face");
        // Clamping keeps each stored corner within the limit, so the corners of parents nested
        // below a faulted one stay bounded.
        return {std::clamp<int64_t>(x, -limits::kCoordinate, limits::kCoordinate),
                std::clamp<int64_t>(y, -limits::kCoordinate, limits::kCoordinate)};
    }

    // -- bitmaps ---------------------------------------------------------
    void check_bitmap_list() {
        // Every declared id is gathered so the second loop can find bitmaps the list leaves out.
        std::set<uint32_t> declared;
        for (const BitmapRecord& d : resources_.declared) {
            declared.insert(d.id);
            std::string where = module_ + " bitmap " + std::to_string(d.id);
            const Bitmap* b = resources_.bitmap(d.id);
            if (b == nullptr) {
                fault(where, "declared in the bitmap list but not in the module file");
                continue;
            }
            // Declared size and bit depth must match the bitmap the module file holds.
            if (b->width != d.width || b->height != d.height)
                fault(where, "is " + size_text(b->width, b->height) + ", declared " + size_text(d.width, d.height));
            if (b->bits != d.bits)
                fault(where, "has " + std::to_string(b->bits) + " bits per pixel, declared " + std::to_string(d.bits));
        }
        // Walks every bitmap of the module file; any whose id no list record declared is a fault.
        for (const auto& [id, bitmap] : resources_.bitmaps) {
            if (!declared.count(id))
                fault(module_ + " bitmap " + std::to_string(id), "is in the module file but not in its bitmap list");
        }
    }

    // -- helpers ---------------------------------------------------------
    std::string read_name(const char* name) const {
        if (name == nullptr) return {};
        std::string out;
        for (size_t i = 0; i < limits::kGaugeName; ++i) {
            // Each byte is tested before it is read, so a name running into unreadable memory ends
            // as missing rather than being read past.
            if (!space_.readable(name + i, 1)) return {};
            if (name[i] == '\0') return out;
            out += name[i];
        }
        // No NUL within kGaugeName bytes counts as a missing name too.
        return {};
    }
    static std::string hex(uint32_t v) {
        std::ostringstream s;
        // Lowercase hexadecimal without padding, as in 0x13.
        s << "0x" << std::hex << v;
        return s.str();
    }
    static std::string size_text(int32_t w, int32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

    // The Validator holds references to its arguments; validate_module builds it as a temporary,
    // so they outlive it.
    const std::string& module_;
    const ModuleResources& resources_;
    const AddressSpace& space_;
    const Catalogue& catalogue_;
    ValidationResult result_;
    std::string gauge_name_;
    // Routines of gauge table entry 0, compared with every later gauge's.
    const void* first_routines_[7] = {};
    // Element headers met in the current gauge's tree, cleared for each gauge.
    std::set<const void*> visited_;
    std::vector<std::string> accepted_;
    // The last number given to an element of the current gauge; after the walk, the count of
    // elements met.
    size_t number_ = 0;
    // The face size from the root's bitmap, used by the sprite companion check.
    int32_t face_width_ = 0;
    int32_t face_height_ = 0;
};

}  // namespace

bool AddressSpace::readable(const void* p, size_t size, size_t alignment) const {
    auto begin = reinterpret_cast<uintptr_t>(p);
    if (begin == 0 || begin % alignment != 0) return false;
    for (const auto& r : ranges_) {
        // The block must start inside one range and end within that same range: with a range from
        // 0x1000 to 0x2000, 8 bytes at 0x1FF8 pass and 16 do not, even when another range follows
        // directly.
        if (begin >= r.begin && begin < r.end && r.end - begin >= size) return true;
    }
    return false;
}

bool AddressSpace::code(const void* p) const {
    auto at = reinterpret_cast<uintptr_t>(p);
    for (const auto& r : ranges_) {
        // Only the address itself is tested, against the ranges marked executable.
        if (r.executable && at >= r.begin && at < r.end) return true;
    }
    return false;
}

ValidationResult validate_module(const std::string& module, const GAUGESIMPORT& import, const GAUGESLINKAGE& linkage,
                                 const ModuleResources& resources, const AddressSpace& space,
                                 const Catalogue& catalogue) {
    return Validator(module, resources, space, catalogue).run(import, linkage);
}

const char* element_kind_name(uint32_t kind) {
    // Kinds outside the enumeration fall through to "unknown".
    switch (static_cast<ElementKind>(kind)) {
        case kElementStaticImage: return "static image";
        case kElementNeedle: return "needle";
        case kElementString: return "string";
        case kElementSlider: return "slider";
        case kElementIcon: return "icon";
        case kElementMovingImage: return "moving image";
        case kElementSprite: return "sprite";
    }
    return "unknown";
}

}  // namespace panel

