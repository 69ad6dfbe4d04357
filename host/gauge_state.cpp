/*
 * Runs one gauge for the host: the constructor flattens the element tree into a draw-order list,
 * sizes the face from the root's bitmap, and places the mouse rectangles on that face. Each update
 * first calls the gauge callback. Then, for every element, it reads the element's variables and
 * callbacks, applies any active failure action, and works out the Placement the renderer draws.
 * The drawn parts before and after are compared so that `drawing_` counts only the updates that
 * changed the picture. `press_target` and `hover` answer mouse queries from the placed areas.
 */
#include "host/gauge_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/limits.h"

namespace panel {
namespace {

// Walks the failure list up to its zero key, and the first record whose key is failed decides. So
// when several keys are failed, list order picks the action. A null list or an empty failed set
// gives None without walking.
FailureAction active_failure(const FAILURE_RECORD* list, const std::set<uint32_t>& failed) {
    if (list == nullptr || failed.empty()) return FailureAction::None;
    for (; list->key != 0; ++list) {
        if (failed.count(list->key)) return static_cast<FailureAction>(list->action);
    }
    return FailureAction::None;
}

// Refreshes a variable record from the host, unless it names no variable.
double refresh(MODULE_VAR& var, const Variables& vars) {
    // Token 0 marks an unused source, so `fill` is not called and the value reads as 0. Otherwise
    // the result is whatever `fill` returns.
    if (var.token == 0) return 0.0;
    return vars.fill(var);
}

}  // namespace

// The size must be known before the mouse areas are placed, because they are clipped to it and a
// zero-size outermost rectangle takes it. If the module holds no bitmap for the root, the size
// stays 0 by 0 and every area clips to nothing.
GaugeState::GaugeState(std::string module, GAUGEHDR* header, const ModuleResources& resources)
    : module_(std::move(module)), header_(header), resources_(resources) {
    ELEMENT_HEADER* root = header->elements[0];
    if (const Bitmap* face = resources.bitmap(static_cast<uint32_t>(root->bitmap))) {
        width_ = face->width;
        height_ = face->height;
    }
    flatten(root, 0);
    place_mouse_areas();
}

// Pre-order, depth first, so `number` is the 1-based draw position and parents come before their
// children. A string's record is pointed at a host-owned buffer of max_length + 1 bytes. That
// buffer lives on the heap behind the unique_ptr, so the pointer stays valid when `elements_`
// reallocates and moves the states.
void GaugeState::flatten(ELEMENT_HEADER* element, size_t depth) {
    ElementState state;
    state.record = element;
    state.number = elements_.size() + 1;
    state.depth = depth;
    if (element->kind == kElementString) {
        auto* text = reinterpret_cast<ELEMENT_STRING*>(element);
        state.buffer = std::make_unique<char[]>(text->max_length + 1);
        text->text = state.buffer.get();
    }
    // Which of the element's bitmaps the module holds: its own, an icon's
    // states, a moving image's window. Records never change their ids.
    uint32_t states = 1;
    // An icon holds one bitmap per state. Moving images and sprites hold two, and every other kind
    // holds one. The count is capped at kHeldBitmaps: an icon with 12 states holds only ids
    // bitmap+0 to bitmap+7. A negative bitmap id holds none.
    if (element->kind == kElementIcon) states = reinterpret_cast<ELEMENT_ICON*>(element)->icon_count;
    if (element->kind == kElementMovingImage || element->kind == kElementSprite) states = 2;
    int32_t held = static_cast<int32_t>(std::min<uint32_t>(states, ElementState::kHeldBitmaps));
    for (int32_t k = 0; k < held; ++k) {
        state.held[k] = element->bitmap >= 0 ? resources_.bitmap(static_cast<uint32_t>(element->bitmap + k)) : nullptr;
    }
    elements_.push_back(std::move(state));
    if (element->children == nullptr) return;
    // The children array ends with a null pointer.
    for (ELEMENT_HEADER** child = element->children; *child != nullptr; ++child) flatten(*child, depth + 1);
}

// Nothing is placed when the gauge declares no mouse array.
void GaugeState::place_mouse_areas() {
    const MOUSERECT* rects = header_->mouse_rects;
    if (rects == nullptr) return;
    // The open parents, by their place in areas_; the outermost stands for the whole face.
    std::vector<size_t> parents;
    // Reads up to the kMouseEnd record. An end-parent closes the innermost open parent, and one
    // with none open is ignored. Each area's origin is its parent's origin plus its own box
    // offset: for a parent at (10, 20) and a child box at (5, 3), the child's origin is (15, 23).
    for (size_t i = 0; rects[i].type != kMouseEnd; ++i) {
        const MOUSERECT& r = rects[i];
        if (r.type == kMouseEndParent) {
            if (!parents.empty()) parents.pop_back();
            continue;
        }
        MouseArea area;
        area.rect = &r;
        area.index = i;
        area.depth = parents.size();
        area.parent = parents.empty() ? -1 : static_cast<int>(parents.back());
        // Sums in 64 bits; the validator keeps every corner within the
        // coordinate limit, and the clamps keep that true whatever comes.
        int64_t base_x = parents.empty() ? 0 : areas_[parents.back()].origin_x;
        int64_t base_y = parents.empty() ? 0 : areas_[parents.back()].origin_y;
        int64_t x = std::clamp<int64_t>(base_x + r.box.x, -limits::kCoordinate, limits::kCoordinate);
        int64_t y = std::clamp<int64_t>(base_y + r.box.y, -limits::kCoordinate, limits::kCoordinate);
        area.origin_x = static_cast<int32_t>(x);
        area.origin_y = static_cast<int32_t>(y);
        // Only an outermost rectangle with zero width and height covers the whole face. A negative
        // width or height anywhere counts as 0, which gives an empty area.
        bool whole_face = parents.empty() && r.box.width == 0 && r.box.height == 0;
        int64_t w = whole_face ? width_ : std::max(r.box.width, 0);
        int64_t h = whole_face ? height_ : std::max(r.box.height, 0);
        area.left = static_cast<int32_t>(std::clamp<int64_t>(x, 0, width_));
        area.top = static_cast<int32_t>(std::clamp<int64_t>(y, 0, height_));
        area.right = static_cast<int32_t>(std::clamp<int64_t>(x + w, 0, width_));
        area.bottom = static_cast<int32_t>(std::clamp<int64_t>(y + h, 0, height_));
        areas_.push_back(area);
        // The parent is pushed after its own area is added, so that the rectangles after it nest
        // under it until its end-parent.
        if (r.type == kMouseParent) parents.push_back(areas_.size() - 1);
    }
}

// Returns the first area in array order that is a child with an event or handler and holds the
// point, not the deepest one. Parents never take presses.
const MouseArea* GaugeState::press_target(int32_t x, int32_t y) const {
    for (const MouseArea& area : areas_) {
        if (area.takes_press() && area.contains(x, y)) return &area;
    }
    return nullptr;
}

// The strict `>` keeps the earliest area when depths tie. With no area under the point, the cursor
// stays -1 and the help id 0.
GaugeState::Hover GaugeState::hover(int32_t x, int32_t y) const {
    Hover hover;
    const MouseArea* deepest = nullptr;
    for (const MouseArea& area : areas_) {
        if (area.contains(x, y) && (deepest == nullptr || area.depth > deepest->depth)) deepest = &area;
    }
    if (deepest == nullptr) return hover;
    hover.cursor = deepest->rect->cursor;
    // Follows the parent links outwards from the deepest area. The help id stays 0 if no rectangle
    // on the chain sets one.
    for (const MouseArea* a = deepest; a != nullptr; a = a->parent < 0 ? nullptr : &areas_[size_t(a->parent)]) {
        if (a->rect->help_id != 0) {
            hover.help_id = a->rect->help_id;
            break;
        }
    }
    return hover;
}

namespace {

// What the renderer draws of an element, to tell whether an update changed it.
struct DrawnPart {
    int32_t bitmap;
    double angle, dx, dy, cx, cy, turn;
    bool drawn;
    bool operator==(const DrawnPart&) const = default;
};

// The fields of the Placement the renderer uses, plus `drawn`. String text is compared separately
// in `update`.
DrawnPart drawn_part(const ElementState& s) {
    const Placement& p = s.placement;
    return {p.bitmap, p.shown_angle, p.dx, p.dy, p.cx, p.cy, p.turn, s.drawn};
}

}  // namespace

void GaugeState::update(const Variables& vars, const std::set<uint32_t>& failed, bool rate_limited) {
    // The gauge callback runs before any element is read, so whatever it sets is seen by this same
    // update.
    if (header_->callback != nullptr) header_->callback(header_, kGaugeServiceUpdate, 0);
    bool changed = false;
    std::string text;
    for (ElementState& state : elements_) {
        const DrawnPart before = drawn_part(state);
        const bool is_string = state.record->kind == kElementString;
        // The old text is kept here because `update_element` overwrites it.
        if (is_string) text = state.text;
        update_element(state, vars, failed);
        place(state, rate_limited, vars.catalogue());
        changed = changed || !(drawn_part(state) == before) || (is_string && state.text != text);
    }
    // The counter rises at most once per update, however many elements changed.
    if (changed) ++drawing_;
}

void GaugeState::place(ElementState& state, bool rate_limited, const Catalogue& catalogue) const {
    ELEMENT_HEADER* e = state.record;
    Placement& p = state.placement;
    // The bitmap is reset to the element's own on each placement. Only icons change it.
    p.bitmap = e->bitmap;
    switch (e->kind) {
        case kElementNeedle: {
            auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(e);
            // The angle comes from the calibration table when there is one, else the value itself
            // is taken as degrees.
            p.angle = needle->calibration != nullptr
                          ? calibrated_angle(needle->calibration, needle->calibration_entries, e->position, state.value)
                          : state.value;
            // The rate limit applies only when asked for, when the needle has one, and after a
            // first placement with a finite shown angle. Otherwise the needle jumps straight to
            // its angle.
            if (!rate_limited || needle->rate_limit == 0 || !p.angle_set || !std::isfinite(p.shown_angle)) {
                p.shown_angle = p.angle;
            } else {
                // `remainder` gives the shortest way round, within [-180, 180]. For angle 350 and
                // shown 10 the step is -20, and with limit 5 the shown angle becomes 5.
                double step = std::remainder(p.angle - p.shown_angle, 360.0);
                double limit = needle->rate_limit;
                p.shown_angle += std::clamp(step, -limit, limit);
            }
            p.angle_set = true;
            break;
        }
        case kElementSlider: {
            auto* slider = reinterpret_cast<ELEMENT_SLIDER*>(e);
            // An axis moves only if it reads a variable or has a callback. Then the displacement
            // is value times scale.
            p.dx = slider->x.source.token != 0 || slider->x.callback ? state.x * slider->x.scale : 0;
            p.dy = slider->y.source.token != 0 || slider->y.callback ? state.y * slider->y.scale : 0;
            break;
        }
        case kElementIcon: {
            auto* icon = reinterpret_cast<ELEMENT_ICON*>(e);
            // A negative value shows no icon, also one above -1 (whose whole part is -0).
            double k = std::trunc(state.value);
            bool shown = state.value >= 0 && k < icon->icon_count && state.held_bitmap(static_cast<int32_t>(k));
            p.bitmap = shown ? e->bitmap + static_cast<int32_t>(k) : -1;
            break;
        }
        case kElementMovingImage: {
            auto* moving = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
            const Bitmap* strip = state.held_bitmap(0);
            const Bitmap* window = state.held_bitmap(1);
            // An axis with both limits at 0, or with maximum <= minimum, does not move. Otherwise
            // the clamped value maps linearly onto the strip's spare length: min 0, max 100, value
            // 25, strip 400, window 100 gives 0.25 * 300 = 75.
            auto travel = [](const MOVING_AXIS& axis, double value, int32_t strip_length, int32_t window_length) {
                if (axis.minimum == 0 && axis.maximum == 0) return 0.0;
                if (axis.maximum <= axis.minimum) return 0.0;
                double held = std::clamp(value, axis.minimum, axis.maximum);
                return (held - axis.minimum) / (axis.maximum - axis.minimum) * (strip_length - window_length);
            };
            // Without both bitmaps, dx and dy keep their previous values.
            if (strip && window) {
                p.dx = travel(moving->x, state.x, strip->width, window->width);
                p.dy = travel(moving->y, state.y, strip->height, window->height);
            }
            break;
        }
        case kElementSprite: {
            auto* sprite = reinterpret_cast<ELEMENT_SPRITE*>(e);
            // The centre is the element's position plus its offset plus each value times its
            // scale. `fmod` keeps the turn within (-2π, 2π).
            p.cx = double(e->position.x) + e->offset.x + state.x * sprite->x.scale;
            p.cy = double(e->position.y) + e->offset.y + state.y * sprite->y.scale;
            const VariableInfo* rotation = catalogue.variable(sprite->rotation.source.token);
            p.turn = std::fmod(sprite_turn(rotation, state.r * sprite->rotation.scale), 2 * M_PI);
            break;
        }
        default:
            break;
    }
    // This is decided after placement, because it checks the placed bitmap and the values.
    state.drawn = own_picture_drawn(state);
}

bool GaugeState::own_picture_drawn(const ElementState& state) const {
    const ELEMENT_HEADER* e = state.record;
    if (e->image_flags & kImageHidden) return false;
    if (state.failure == FailureAction::Hide || state.failure == FailureAction::Darken) return false;
    // A string counts as drawn even while its text is empty: what it shows
    // is the text, and `expect text` tells that.
    if (e->kind == kElementString) return true;
    const Placement& p = state.placement;
    // The placed bitmap is turned back into an index of the held bitmaps. An icon state beyond the
    // held ones, or one the module lacks, is not drawn.
    if (p.bitmap < 0 || state.held_bitmap(p.bitmap - e->bitmap) == nullptr) return false;
    // A value the drawing cannot place (not a number, or so far off that it
    // lies nowhere near the face) draws nothing rather than garbage.
    constexpr double kFarOff = 1e6;
    if (!std::isfinite(p.angle) || !std::isfinite(p.shown_angle) || !std::isfinite(p.turn)) return false;
    for (double v : {p.dx, p.dy, p.cx, p.cy}) {
        // The negated comparison also rejects NaN, which fails every comparison.
        if (!(std::fabs(v) <= kFarOff)) return false;
    }
    return true;
}

void GaugeState::update_element(ElementState& state, const Variables& vars, const std::set<uint32_t>& failed) {
    ELEMENT_HEADER* e = state.record;
    // Freeze returns before any variable is refreshed, so the values, text and placement inputs
    // stay as they were at the last update.
    state.failure = active_failure(e->failures, failed);
    if (state.failure == FailureAction::Freeze) return;

    switch (e->kind) {
        case kElementNeedle: {
            auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(e);
            double v = refresh(needle->source, vars);
            // The source record is filled before the callback runs. The callback's result, when
            // there is one, replaces the variable's value.
            state.value = needle->callback ? needle->callback(needle) : v;
            break;
        }
        case kElementString: {
            auto* text = reinterpret_cast<ELEMENT_STRING*>(e);
            // All three sources are refreshed, but only the first gives the value when there is no
            // callback.
            double first = refresh(text->source[0], vars);
            refresh(text->source[1], vars);
            refresh(text->source[2], vars);
            state.value = text->callback ? text->callback(text) : first;
            // The buffer is the host's: whatever the callback did, it ends within its room.
            state.buffer[text->max_length] = '\0';
            state.text = state.buffer.get();
            break;
        }
        case kElementSlider: {
            auto* slider = reinterpret_cast<ELEMENT_SLIDER*>(e);
            double x = refresh(slider->x.source, vars);
            double y = refresh(slider->y.source, vars);
            state.x = slider->x.callback ? slider->x.callback(slider) : x;
            state.y = slider->y.callback ? slider->y.callback(slider) : y;
            break;
        }
        case kElementIcon: {
            auto* icon = reinterpret_cast<ELEMENT_ICON*>(e);
            double v = refresh(icon->source, vars);
            state.value = icon->callback ? icon->callback(icon) : v;
            break;
        }
        case kElementMovingImage: {
            auto* moving = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
            double x = refresh(moving->x.source, vars);
            double y = refresh(moving->y.source, vars);
            state.x = moving->callback_x ? moving->callback_x(moving) : x;
            state.y = moving->callback_y ? moving->callback_y(moving) : y;
            break;
        }
        case kElementSprite: {
            auto* sprite = reinterpret_cast<ELEMENT_SPRITE*>(e);
            state.x = refresh(sprite->x.source, vars);
            double y = refresh(sprite->y.source, vars);
            state.r = refresh(sprite->rotation.source, vars);
            // The one callback slot in use drives the vertical axis.
            state.y = sprite->callbacks[2] ? sprite->callbacks[2](sprite) : y;
            break;
        }
        default:
            break;
    }

    // Zero takes effect after the reads, so the callbacks still run. Darken clears only the text,
    // and Hide leaves the values alone because `own_picture_drawn` handles it.
    if (state.failure == FailureAction::Zero) {
        state.value = state.x = state.y = state.r = 0;
        state.text.clear();
    } else if (state.failure == FailureAction::Darken) {
        state.text.clear();
    }
}

}  // namespace panel
