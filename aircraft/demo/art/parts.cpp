/*
 * Painting helpers shared by the demo windows. The plates, slots, recesses, shadows, glareshield
 * and edges are drawn only on the day picture. Lines, arrows and legends go through Painting::lit
 * so they also glow at night, and glareshield adds flood lights. InFace and lit_in_face let
 * callers draw in a placed gauge's own face pixels. Gauge boxes come from Panel placements.
 */
#include "aircraft/demo/art/parts.h"

#include <algorithm>
#include <cmath>

namespace demo {

using art::Rect;
using art::Rgb;

// Saves the cairo state, then translates and scales it, so face pixel (fx,fy) lands at
// placed.at(fx,fy). The destructor restores that saved state, so nested uses must end in reverse
// order.
InFace::InFace(art::Canvas& canvas, const Placed& placed) : cr_(canvas.cr()) {
    cairo_save(cr_);
    cairo_translate(cr_, placed.x, placed.y);
    cairo_scale(cr_, placed.sx, placed.sy);
}

InFace::~InFace() { cairo_restore(cr_); }

// The InFace lives inside the lambda, so the face transform is applied and removed separately for
// each of the two canvases.
void lit_in_face(Painting& p, const Placed& placed,
                 const std::function<void(art::Canvas&, const art::LabelStyle&)>& draw, const art::LabelStyle& style) {
    p.lit(
        [&](art::Canvas& c, const art::LabelStyle& s) {
            InFace face(c, placed);
            draw(c, s);
        },
        style);
}

void edge_screws(art::Canvas& c, const Rect& area, double inset, double pitch, double radius,
                 const art::ScrewStyle& style) {
    // A pitch of zero or less draws no screws at all.
    if (pitch <= 0) return;
    const Rect r = art::inset(area, inset);
    // The number of gaps is rounded from the edge length. For example, a width of 200 at pitch 70
    // gives lround(2.86)=3 gaps, so screws sit at 0, 66.7, 133.3 and 200. At least one gap is
    // kept, so corners always get screws.
    const int across = std::max(1, static_cast<int>(std::lround(r.w / pitch)));
    const int down = std::max(1, static_cast<int>(std::lround(r.h / pitch)));
    // Each screw turned its own way, as a mechanic leaves them.
    int n = 0;
    // The turn cycles through seven angles, 15°, 52° and so on up to 237°, in the order screws are
    // put.
    auto put = [&](double x, double y) { art::screw(c, x, y, radius, 15 + 37.0 * (n++ % 7), style); };
    // The top and bottom rows include the corners. The sides run from 1 to down-1, so no corner
    // screw is drawn twice.
    for (int i = 0; i <= across; ++i) {
        put(r.x + r.w * i / across, r.y);
        put(r.x + r.w * i / across, r.y + r.h);
    }
    for (int i = 1; i < down; ++i) {
        put(r.x, r.y + r.h * i / down);
        put(r.x + r.w, r.y + r.h * i / down);
    }
}

// The shadow goes down before the face so the plate covers its inner part. The screws sit 9 px in,
// radius 4.2, on the day picture only.
void sub_panel(Painting& p, const Rect& area, double pitch, const art::FaceStyle& style) {
    cairo_t* cr = p.day().cr();
    art::box_shadow(cr, area, style.corner_radius, 2.5, 6, 0.45);
    art::panel_face(p.day(), area, style);
    edge_screws(p.day(), area, 9, pitch, 4.2);
}

void face_shadow(art::Canvas& c, const Placed& placed, const Face& face) {
    // A face of zero size has no mask and casts nothing.
    if (face.width <= 0 || face.height <= 0) return;
    // The face's shape as a mask, at its own size.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, face.width, face.height);
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    bool any = false;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            const bool drawn = face.drawn[static_cast<size_t>(y * face.width + x)] != 0;
            data[y * stride + x] = drawn ? 255 : 0;
            any = any || drawn;
        }
    cairo_surface_mark_dirty(mask);
    // A face that draws no pixel casts no shadow.
    if (any) {
        // Soft: the shape laid down many times, faintly, round a point down
        // and to the right of the face.
        cairo_t* cr = c.cr();
        art::Saved saved(cr);
        const double offset = 4, blur = 7;
        constexpr int kRings = 3, kSteps = 8;
        // Ring 0 is one copy at the offset point. Rings 1 to 3 are eight copies each, at radii
        // 7/3, 14/3 and 7, for 25 copies. Each copy is painted at alpha 0.55/25×2.2≈0.048. The
        // offset is (2.4, 4) window pixels.
        for (int ring = 0; ring <= kRings; ++ring) {
            const int steps = ring == 0 ? 1 : kSteps;
            for (int i = 0; i < steps; ++i) {
                const double r = blur * ring / kRings, a = 2 * art::kPi * i / steps;
                art::Saved s(cr);
                cairo_translate(cr, placed.x + offset * 0.6 + r * std::cos(a), placed.y + offset + r * std::sin(a));
                // The scale is applied after the translate, so the mask is laid out in face pixels
                // like the gauge itself.
                cairo_scale(cr, placed.sx, placed.sy);
                art::set_source(cr, art::kShadowInk, 0.55 / (1 + kRings * kSteps) * 2.2);
                cairo_mask_surface(cr, mask, 0, 0);
            }
        }
    }
    cairo_surface_destroy(mask);
}

void slot(art::Canvas& c, const Rect& area, double radius) {
    cairo_t* cr = c.cr();
    art::Saved saved(cr);
    // The lip round the cut: lit below and right, in shade above and left.
    art::rounded_rect_path(cr, art::inset(area, -2.5), radius + 2.5);
    art::Pattern rim = art::linear_pattern(area.x, area.y, area.x + area.w * 0.3, area.y + area.h);
    art::stop(rim.get(), 0, art::kShadowInk, 0.55);
    art::stop(rim.get(), 1, art::kHighlightInk, 0.22);
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);
    // The cut: near black, a little grey at the bottom where light reaches in.
    art::rounded_rect_path(cr, area, radius);
    art::Pattern floor = art::linear_pattern(0, area.y, 0, area.y + area.h);
    art::stop(floor.get(), 0, {6, 6, 7});
    art::stop(floor.get(), 1, {22, 22, 24});
    cairo_set_source(cr, floor.get());
    cairo_fill(cr);
    // The upper wall's shadow inside.
    art::rounded_rect_path(cr, area, radius);
    // The clip keeps the wall shadow inside the cut's rounded outline.
    cairo_clip(cr);
    art::Pattern wall = art::linear_pattern(area.x, area.y, area.x + 4, area.y + 5);
    art::stop(wall.get(), 0, art::kShadowInk, 0.8);
    art::stop(wall.get(), 1, art::kShadowInk, 0.0);
    cairo_set_source(cr, wall.get());
    cairo_paint(cr);
}

void recess(art::Canvas& c, const Rect& area, double radius, Rgb floor) {
    cairo_t* cr = c.cr();
    art::Saved saved(cr);
    // Same layering as slot: a 2-px lip, then the floor over it, then walls clipped to the floor.
    art::rounded_rect_path(cr, art::inset(area, -2), radius + 2);
    art::Pattern rim = art::linear_pattern(area.x, area.y, area.x + area.w * 0.2, area.y + area.h);
    art::stop(rim.get(), 0, art::kShadowInk, 0.5);
    art::stop(rim.get(), 1, art::kHighlightInk, 0.18);
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);
    art::rounded_rect_path(cr, area, radius);
    art::set_source(cr, floor);
    cairo_fill(cr);
    art::rounded_rect_path(cr, area, radius);
    cairo_clip(cr);
    // The walls: deep shade under the top edge and along the left.
    art::Pattern top = art::linear_pattern(0, area.y, 0, area.y + 26);
    art::stop(top.get(), 0, art::kShadowInk, 0.85);
    art::stop(top.get(), 1, art::kShadowInk, 0.0);
    cairo_set_source(cr, top.get());
    cairo_paint(cr);
    art::Pattern left = art::linear_pattern(area.x, 0, area.x + 14, 0);
    art::stop(left.get(), 0, art::kShadowInk, 0.6);
    art::stop(left.get(), 1, art::kShadowInk, 0.0);
    cairo_set_source(cr, left.get());
    cairo_paint(cr);
}

void glareshield(Painting& p, double top, double lip) {
    cairo_t* cr = p.day().cr();
    const double w = p.width();
    art::Saved saved(cr);
    // Its shadow on the panel below the lip.
    {
        art::Saved s(cr);
        art::Pattern shade = art::linear_pattern(0, lip, 0, lip + 46);
        art::stop(shade.get(), 0, art::kShadowInk, 0.75);
        art::stop(shade.get(), 0.35, art::kShadowInk, 0.35);
        art::stop(shade.get(), 1, art::kShadowInk, 0.0);
        cairo_set_source(cr, shade.get());
        cairo_rectangle(cr, 0, lip, w, 46);
        cairo_fill(cr);
    }
    // The padded top, falling away from the pilot, then the rolled lip.
    const double roll = std::min(26.0, (lip - top) * 0.45);
    art::Pattern pad = art::linear_pattern(0, top, 0, lip);
    const double t = (lip - top - roll) / (lip - top);
    art::stop(pad.get(), 0, {30, 30, 32});
    art::stop(pad.get(), t * 0.8, {24, 24, 26});
    art::stop(pad.get(), t, {34, 34, 37});
    art::stop(pad.get(), t + (1 - t) * 0.35, {62, 62, 66});
    art::stop(pad.get(), t + (1 - t) * 0.7, {30, 30, 32});
    art::stop(pad.get(), 1, {12, 12, 13});
    cairo_set_source(cr, pad.get());
    cairo_rectangle(cr, 0, top, w, lip - top);
    cairo_fill(cr);
    // The vinyl's grain, and the stitching along the lip.
    art::surface_finish(p.day(), {0, top, w, lip - top}, 0, 0.05, 1, 31);
    // The stitching runs 3 px above where the roll begins.
    const double seam = lip - roll - 3;
    art::set_source(cr, {58, 58, 60});
    cairo_set_line_width(cr, 1.2);
    const double dashes[] = {5, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, 0, seam);
    cairo_line_to(cr, w, seam);
    cairo_stroke(cr);
    // At night the lights under the lip flood the panel's upper part.
    for (double x = w / 12; x < w; x += w / 6) p.flood({x, lip + 60, w / 7, 260, 0.9});
}

Rect around(const Panel& panel, uint32_t window, std::initializer_list<const char*> names, double margin) {
    // Each named gauge is looked up with Panel::gauge, which throws if the gauge is not in the
    // window.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const char* name : names) {
        const Placed g = panel.gauge(window, name);
        left = std::min(left, g.x);
        top = std::min(top, g.y);
        right = std::max(right, g.x + g.w);
        bottom = std::max(bottom, g.y + g.h);
    }
    return {left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin};
}

void legend_lines(Painting& p, std::string_view text, double x, double y, double size, const art::LabelStyle& style) {
    size_t start = 0;
    // The loop runs while start ≤ size, so text after the last '\n' (even empty text) gets its own
    // line. Lines are 1.15×size apart. For example, "COWL\nFLAPS" at 10.5 puts the second baseline
    // 12.075 px lower.
    for (int line = 0; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        p.legend(text.substr(start, end - start), x, y + line * size * 1.15, size, art::Align::kCentre, style);
        start = end + 1;
    }
}

void bracket_legend(Painting& p, std::string_view text, double x0, double x1, double y) {
    constexpr double kSize = 10;
    // A 5-px gap is left on each side of the text, where the line breaks.
    const double half = art::label_width(p.day(), text, kSize, kPanelLegend) / 2 + 5;
    const double mid = (x0 + x1) / 2;
    // The horizontals overrun x0 and x1 by 0.7 px, half of the 1.4 width, and the verticals reach
    // 0.6 px above y, so the corners meet without a notch.
    lit_line(p, x0, y + 5, x0, y - 0.6, 1.4);
    lit_line(p, x0 - 0.7, y, mid - half, y, 1.4);
    lit_line(p, mid + half, y, x1 + 0.7, y, 1.4);
    lit_line(p, x1, y + 5, x1, y - 0.6, 1.4);
    p.legend(text, mid, y + kSize * 0.36, kSize, art::Align::kCentre, kPanelLegend);
}

void lit_arrow(Painting& p, double cx, double cy, double size, art::Direction direction) {
    p.lit([&](art::Canvas& c, const art::LabelStyle& s) { art::engraved_arrow(c, cx, cy, size, direction, s); },
          kPanelLegend);
}

void panel_bottom_edge(Painting& p, double bottom) {
    cairo_t* cr = p.day().cr();
    art::Saved saved(cr);
    // An 18-px band ending at `bottom`: a faint highlight near its top turning to deep shade at
    // the edge.
    const double top = bottom - 18;
    art::Pattern edge = art::linear_pattern(0, top, 0, bottom);
    art::stop(edge.get(), 0, art::kHighlightInk, 0.0);
    art::stop(edge.get(), 0.25, art::kHighlightInk, 0.16);
    art::stop(edge.get(), 0.45, art::kShadowInk, 0.05);
    art::stop(edge.get(), 1, art::kShadowInk, 0.75);
    cairo_set_source(cr, edge.get());
    cairo_rectangle(cr, 0, top, p.width(), bottom - top);
    cairo_fill(cr);
}

void radio_rack(Painting& p, const Rect& area) {
    // The recess is drawn first so the rails, 3 px wide and 4 px short of each end, sit on its
    // floor.
    recess(p.day(), area, 3, {22, 22, 24});
    // The rack's rails down each side, where the units' clamps hold.
    cairo_t* cr = p.day().cr();
    art::Saved saved(cr);
    for (double x : {area.x + 2.0, area.x + area.w - 5.0}) {
        art::set_source(cr, {46, 46, 49});
        cairo_rectangle(cr, x, area.y + 4, 3, area.h - 8);
        cairo_fill(cr);
    }
}

// The line takes the style's ink, so it is panel-legend coloured by day and white on the glow
// picture. Butt caps stop it exactly at its end points.
void lit_line(Painting& p, double x0, double y0, double x1, double y1, double width) {
    p.lit(
        [&](art::Canvas& c, const art::LabelStyle& s) {
            cairo_t* cr = c.cr();
            art::Saved saved(cr);
            art::set_source(cr, s.ink);
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_stroke(cr);
        },
        kPanelLegend);
}

}  // namespace demo
