/*
 * Turns an element's state after the last update into one ElementPicture: the bitmap, whether
 * black is see-through, whether it keeps its light at night, and where and how it lies for its
 * kind. It reads only the record and the placement, so every painter draws the same decision.
 */
#include "host/render/element_picture.h"

#include <cmath>

namespace panel::render {

bool element_picture(const ElementState& e, ElementPicture& picture) {
    const ELEMENT_HEADER& record = *e.record;
    const Placement& p = e.placement;
    // The update decided what is drawn (hide flag, failures, icon states,
    // values that cannot be placed, the module holding the picture).
    if (!e.drawn || record.kind == kElementString || p.bitmap < 0) return false;
    using Kind = ElementPicture::Kind;
    // Cleared so fields of a kind drawn earlier do not carry over.
    picture = {};
    picture.bitmap = p.bitmap;
    picture.transparent = (record.image_flags & kImageTransparent) != 0;
    picture.keeps_light = (record.image_flags & kImageKeepsLight) != 0;
    picture.x = record.position.x;
    picture.y = record.position.y;
    switch (record.kind) {
        case kElementNeedle:
            picture.kind = Kind::Needle;
            picture.ox = record.offset.x;
            picture.oy = record.offset.y;
            // fmod keeps the sign: 370 gives 10, and -30 stays -30.
            picture.degrees = std::fmod(p.shown_angle, 360.0);
            break;
        case kElementSlider:
            // A slider stays an Image, moved by its offset from the record's position.
            picture.x += p.dx;
            picture.y += p.dy;
            break;
        case kElementMovingImage:
            // Strips and sprites need the companion bitmap held after their own; without it
            // nothing is drawn.
            if (e.held_bitmap(1) == nullptr) return false;
            picture.kind = Kind::Strip;
            picture.dx = p.dx;
            picture.dy = p.dy;
            break;
        case kElementSprite: {
            if (e.held_bitmap(1) == nullptr) return false;
            // The record is read as a sprite record for its texture scale.
            auto* sprite = reinterpret_cast<const ELEMENT_SPRITE*>(&record);
            picture.kind = Kind::Sprite;
            picture.cx = p.cx;
            picture.cy = p.cy;
            picture.turn = p.turn;
            picture.sx = sprite->texture_scale_x;
            picture.sy = sprite->texture_scale_y;
            break;
        }
        default:  // static images and icons (an icon's state is its bitmap)
            break;
    }
    return true;
}

}  // namespace panel::render
