// The attitude indicator "Attitude": its case, the bank ring and the pitch
// ball, and the two companions that frame them.
//
// The host draws the face, then the bank ring turned against the bank and
// seen through its companion's near-black window, then the pitch ball,
// turned the same way and moved down with the pitch, seen through its
// companion's smaller near-black disc. Each companion's other colours (the
// upper bezel, the fixed miniature aircraft and the bank pointer) lie over
// its sprite; pure black leaves what is below. Below the companions' last
// row the face's lower plate covers the bottom of the window.
//
// Sprite pictures are drawn at 256x256 and shrunk by their texture scales, so
// their geometry is worked out in sprite pixels from the gauge pixels of the
// layout.
#include <cmath>
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/attitudepanel/artwork_parts.h"
#include "modules/attitudepanel/bitmaps.h"
#include "modules/attitudepanel/layout.h"

namespace {

using art::Canvas;
using art::Rgb;
namespace lay = attitudepanel::layout;

constexpr double kCx = lay::kCentre.x;
constexpr double kCy = lay::kCentre.y;

// Sky and ground: lighter towards the horizon, as on a real ball.
constexpr Rgb kSkyHigh{34, 92, 178};
constexpr Rgb kSkyLow{92, 158, 222};
constexpr Rgb kGroundHigh{146, 92, 44};
constexpr Rgb kGroundLow{94, 58, 28};
constexpr Rgb kWhite{244, 244, 238};
// The miniature aircraft and the bank pointer.
constexpr Rgb kSymbol{246, 140, 30};
constexpr Rgb kSymbolEdge{90, 44, 8};
// The pedestal the miniature aircraft stands on, and the inner mask ring.
constexpr Rgb kPedestal{40, 40, 42};

// -- the case ---------------------------------------------------------------------

// The fixed mask ring between the window and the bezel, sloping down to the
// window like a funnel.
void draw_mask_ring(Canvas& canvas) {
    art::shade_pixels(canvas.cr(), {kCx - lay::kBezelOpening - 1, kCy - lay::kBezelOpening - 1,
                                    2 * lay::kBezelOpening + 2, 2 * lay::kBezelOpening + 2},
                      [](double x, double y) {
                          const double dx = x - kCx, dy = y - kCy, d = std::hypot(dx, dy);
                          if (d < lay::kWindowRadius || d > lay::kBezelOpening + 0.5) return art::Shade{};
                          art::Shade s = art::lit(art::kBlackPaint, art::tilted_normal(art::angle_of(dx, dy) + 180, 28));
                          // A fine light lip where the ring meets the window.
                          return d < lay::kWindowRadius + 1.2 ? art::scaled(s, 2.2) : s;
                      });
}

void draw_bezel(Canvas& canvas) {
    const double width = (lay::kBezelRadius - lay::kBezelOpening) / lay::kBezelRadius;
    art::round_bezel(canvas, kCx, kCy, lay::kBezelRadius, {art::kSatinBlack, width, 0.10, 0.70});
}

// The miniature aircraft on its pedestal, and the bank pointer at the top.
void draw_symbols(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    // The pedestal, widening down to the window's edge.
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 2.5, kCy);
    cairo_line_to(cr, kCx + 2.5, kCy);
    cairo_line_to(cr, kCx + 16, kCy + lay::kWindowRadius);
    cairo_line_to(cr, kCx - 16, kCy + lay::kWindowRadius);
    cairo_close_path(cr);
    art::set_source(cr, kPedestal);
    cairo_fill(cr);

    // The wings: a bar each side, bent down at its inner end, and the dot.
    cairo_new_path(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kCx + side * 58, kCy);
        cairo_line_to(cr, kCx + side * 20, kCy);
        cairo_line_to(cr, kCx + side * 13, kCy + 7);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    art::set_source(cr, kSymbolEdge);
    cairo_set_line_width(cr, 6.0);
    cairo_stroke_preserve(cr);
    art::set_source(cr, kSymbol);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    art::circle_path(cr, kCx, kCy, 4.2);
    art::set_source(cr, kSymbolEdge);
    cairo_fill(cr);
    art::circle_path(cr, kCx, kCy, 3.0);
    art::set_source(cr, kSymbol);
    cairo_fill(cr);

    // The bank pointer, pointing up at the ring's marks.
    const double tip = kCy - lay::kBallRadius - 1, base = tip + 12;
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, tip);
    cairo_line_to(cr, kCx + 7, base);
    cairo_line_to(cr, kCx - 7, base);
    cairo_close_path(cr);
    art::set_source(cr, kSymbol);
    cairo_fill_preserve(cr);
    art::set_source(cr, kSymbolEdge);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// A hard-edged disc in near-black: where a sprite shows. No anti-aliasing,
// so every pixel is either the window or not.
void draw_window(Canvas& canvas, double radius, Rgb colour) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    art::circle_path(cr, kCx, kCy, radius);
    art::set_source(cr, colour);
    cairo_fill(cr);
}

void draw_face(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), plate = lay::kCompanion.height;
    art::square_case(canvas, {0, 0, w, h});
    draw_mask_ring(canvas);
    {
        // The window, flat blue, where the sprites show: above the companions' last row.
        art::Saved saved(cr);
        cairo_rectangle(cr, 0, 0, w, plate);
        cairo_clip(cr);
        draw_window(canvas, lay::kWindowRadius, {0, 0, 255});
    }
    {
        // The lower plate across the bottom of the opening, below that row.
        art::Saved saved(cr);
        cairo_rectangle(cr, 0, plate, w, h - plate);
        cairo_clip(cr);
        art::circle_path(cr, kCx, kCy, lay::kBezelOpening + 1);
        cairo_clip(cr);
        art::panel_face(canvas, {0, plate, w, h - plate}, {{58, 58, 61}, {38, 38, 40}, 0, 0, 0, 0, 0.02, 1.0});
        art::set_source(cr, {160, 160, 160}, 0.5);  // its lit top edge
        cairo_rectangle(cr, 0, plate, w, 1);
        cairo_fill(cr);
    }
    art::engraved_label(canvas, "VACUUM", kCx, plate + 15, 8, art::Align::kCentre, art::kEngravedSmall);
    draw_bezel(canvas);
    art::knob_ribbed(canvas, lay::kKnob.x, lay::kKnob.y, lay::kKnobRadius, 30);
    art::pointer_mark(canvas, lay::kKnob.x, lay::kKnob.y, lay::kKnobRadius * art::kBlackKnob.cap_fraction, 0);
}

// A companion: pure black outside the bezel, the upper bezel and mask ring,
// near-black where its sprite shows, and the symbols over it.
void draw_companion(Canvas& canvas, double window_radius) {
    draw_mask_ring(canvas);
    draw_window(canvas, window_radius, art::kNearBlack);
    draw_bezel(canvas);
    draw_symbols(canvas);
}

void draw_ball_companion(Canvas& canvas) {
    // Between the ball's disc and the window the bank ring below shows
    // through: left pure black.
    draw_mask_ring(canvas);
    draw_window(canvas, lay::kWindowRadius, art::kTransparentBlack);
    draw_window(canvas, lay::kBallRadius, art::kNearBlack);
    draw_bezel(canvas);
    draw_symbols(canvas);
}

void draw_ring_companion(Canvas& canvas) { draw_companion(canvas, lay::kWindowRadius); }

// -- the sprites ------------------------------------------------------------------

constexpr double kSide = lay::kSpriteSide;
constexpr double kMid = kSide / 2;

// Sky over ground inside a disc of radius r round the sprite's centre.
void sky_and_ground(Canvas& canvas, double r, double shade) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::circle_path(cr, kMid, kMid, r);
    cairo_clip(cr);
    auto dim = [shade](Rgb c) { return art::mix(c, art::kShadowInk, shade); };
    art::Pattern sky = art::linear_pattern(0, 0, 0, kMid);
    art::stop(sky.get(), 0, dim(kSkyHigh));
    art::stop(sky.get(), 1, dim(kSkyLow));
    cairo_set_source(cr, sky.get());
    cairo_rectangle(cr, 0, 0, kSide, kMid);
    cairo_fill(cr);
    art::Pattern ground = art::linear_pattern(0, kMid, 0, kSide);
    art::stop(ground.get(), 0, dim(kGroundHigh));
    art::stop(ground.get(), 1, dim(kGroundLow));
    cairo_set_source(cr, ground.get());
    cairo_rectangle(cr, 0, kMid, kSide, kMid);
    cairo_fill(cr);
}

// Text that shows upright and unstretched once the sprite is shrunk by its
// texture scales.
void ball_label(Canvas& canvas, const char* text, double x, double baseline, double size, art::Align align) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    cairo_translate(cr, x, baseline);
    cairo_scale(cr, 1.0 / lay::kBallScaleX, 1.0 / lay::kBallScaleY);
    art::engraved_label(canvas, text, 0, 0, size, align, {kWhite, "DejaVu Sans Condensed", true, 0, 0});
}

// The pitch ball: sky and ground parted by the horizon line, pitch lines
// every 5 degrees to 20 either way (10 and 20 labelled), and the ground's
// perspective lines running to the horizon.
void draw_ball(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double r = kMid - 0.5;
    sky_and_ground(canvas, r, 0);
    art::Saved saved(cr);
    art::circle_path(cr, kMid, kMid, r);
    cairo_clip(cr);

    art::set_source(cr, kWhite, 0.55);
    cairo_set_line_width(cr, 1.3);
    for (double a : {18.0, 38.0, 62.0}) {
        for (double side : {-1.0, 1.0}) {
            const art::Point end = art::at_angle(kMid, kMid, kSide, 180 + side * a);
            cairo_move_to(cr, kMid, kMid);
            cairo_line_to(cr, end.x, end.y);
        }
    }
    cairo_stroke(cr);

    art::set_source(cr, kWhite);
    cairo_rectangle(cr, 0, kMid - 1.2, kSide, 2.4);
    cairo_fill(cr);

    // One degree of pitch moves the ball this far, in sprite pixels.
    const double per_degree = lay::kPitchPixelsPerDegree / lay::kBallScaleY;
    for (int degrees = -20; degrees <= 20; degrees += 5) {
        if (degrees == 0) continue;
        const bool labelled = degrees % 10 == 0;
        const double y = kMid - degrees * per_degree, half = (labelled ? 30.0 : 14.0) / lay::kBallScaleX;
        art::set_source(cr, kWhite);
        cairo_rectangle(cr, kMid - half, y - 1.0, 2 * half, 2.0);
        cairo_fill(cr);
        if (!labelled) continue;
        const char* text = std::abs(degrees) == 10 ? "10" : "20";
        const double gap = 3 / lay::kBallScaleX, baseline = y + 3.6 / lay::kBallScaleY;
        ball_label(canvas, text, kMid - half - gap, baseline, 10, art::Align::kRight);
        ball_label(canvas, text, kMid + half + gap, baseline, 10, art::Align::kLeft);
    }
}

// The bank ring: the same sky and ground a shade darker round the ball,
// white marks at 10, 20, 30, 45 and 60 degrees either side of the index at
// the top, and the horizon bars at the sides.
void draw_ring(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // Sprite pixels per gauge pixel.
    const double k = 1.0 / lay::kRingScaleX;
    const double outer = kMid - 0.5, inner = lay::kBallRadius * k;
    sky_and_ground(canvas, outer, 0.22);
    {
        art::Saved saved(cr);
        art::circle_path(cr, kMid, kMid, inner);
        cairo_clip(cr);
        sky_and_ground(canvas, inner, 0);
    }
    art::Saved saved(cr);
    art::set_source(cr, {20, 20, 22}, 0.6);
    cairo_set_line_width(cr, 1.5);
    art::circle_path(cr, kMid, kMid, inner + 0.5);
    cairo_stroke(cr);

    const double from = inner + 1.5;  // the marks start at the ring's inner edge
    auto mark = [&](double angle, double length, double width) {
        const double w = width / 2, nx = std::cos(art::radians(angle)) * w, ny = std::sin(art::radians(angle)) * w;
        const art::Point a = art::at_angle(kMid, kMid, from, angle), b = art::at_angle(kMid, kMid, from + length, angle);
        cairo_move_to(cr, a.x - nx, a.y - ny);
        cairo_line_to(cr, b.x - nx, b.y - ny);
        cairo_line_to(cr, b.x + nx, b.y + ny);
        cairo_line_to(cr, a.x + nx, a.y + ny);
        cairo_close_path(cr);
    };
    auto triangle = [&](double angle, double length, double half_width) {
        const art::Point tip = art::at_angle(kMid, kMid, from, angle);
        const art::Point base = art::at_angle(kMid, kMid, from + length, angle);
        const double nx = std::cos(art::radians(angle)) * half_width, ny = std::sin(art::radians(angle)) * half_width;
        cairo_move_to(cr, tip.x, tip.y);
        cairo_line_to(cr, base.x + nx, base.y + ny);
        cairo_line_to(cr, base.x - nx, base.y - ny);
        cairo_close_path(cr);
    };
    art::set_source(cr, kWhite);
    triangle(0, 15 * k, 8 * k);
    for (double side : {-1.0, 1.0}) {
        mark(side * 10, 9 * k, 2.2 * k);
        mark(side * 20, 9 * k, 2.2 * k);
        mark(side * 30, 17 * k, 2.8 * k);
        triangle(side * 45, 9 * k, 4.5 * k);
        mark(side * 60, 17 * k, 2.8 * k);
        mark(side * 90, outer - from - 2, 4.0 * k);
    }
    cairo_fill(cr);
}

static_assert(lay::kCompanion.width == lay::kFace.width);

constexpr art::Drawing kDrawings[] = {
    {attitudepanel::kBmpAttitudeFace, draw_face},
    {attitudepanel::kBmpPitchBall, draw_ball},
    {attitudepanel::kBmpPitchBallCompanion, draw_ball_companion},
    {attitudepanel::kBmpBankRing, draw_ring},
    {attitudepanel::kBmpBankRingCompanion, draw_ring_companion},
};

}  // namespace

std::vector<art::Drawing> attitudepanel::attitude_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
