// The turn coordinator's artwork: its face with the wing-level and
// standard-rate marks, the inclinometer tube and the red power flag; the
// cover laid over that flag; the ball; and the aircraft symbol seen from
// behind, wings level.
//
// The marks sit where the symbol's wing tips point: the level marks at 3
// and 9 o'clock, the standard-rate marks where the tables put the right wing
// for plus 546 (R, lower right) and the left wing for minus 546 (L, lower
// left). The tube's middle is the ball's place at zero sideslip, and it is
// long enough for the ball at the sideslip that puts it against either end.
#include <cmath>
#include <iterator>

#include "modules/gyropanel/artwork_parts.h"
#include "modules/gyropanel/bitmaps.h"

namespace gyropanel {
namespace {

using art::Canvas;
using namespace turn_layout;

constexpr art::Rgb kWhite{240, 240, 234};
constexpr art::Rgb kFlagRed{206, 34, 28};

// Where the marks start: just beyond the wing tips.
constexpr double kWingSpan = kAircraftHub.x - 0.5;  // each wing, from the hub
constexpr double kMarkInner = kWingSpan + 1;
constexpr double kMarkOuter = 116;
constexpr double kMarkWidth = 5;

// The ball's rest centre on the face, and the tube round its travel.
constexpr double kRestX = kBallPosition.x + kBallCx;
constexpr double kRestY = kBallPosition.y + kBallCy;
constexpr double kTubeHalfLength = kBallScale * kBallFullSlip + kBallRadius + 3;
constexpr double kTubeHalfHeight = kBallRadius + 2;

// The needle's angle (clockwise from 12 o'clock) for a turn rate.
double wing_angle(double rate) { return art::calibrated_angle(kCalibration, kPivot, rate); }

void draw_marks(Canvas& canvas) {
    const double cx = kPivot.x, cy = kPivot.y;
    // Wings level: the right wing at 3 o'clock, the left at 9.
    const double level = wing_angle(0);
    const double right_turn = wing_angle(kStandardRate);          // right wing down
    const double left_turn = wing_angle(-kStandardRate) + 180.0;  // left wing down
    for (const double a : {level, level + 180.0, right_turn, left_turn}) {
        art::dial_mark(canvas, cx, cy, a, kMarkInner, kMarkOuter, kMarkWidth, kWhite);
    }
    const art::Point l = art::at_angle(cx, cy, kMarkOuter - 2, left_turn - 13);
    const art::Point r = art::at_angle(cx, cy, kMarkOuter - 2, right_turn + 13);
    art::centred_label(canvas, "L", l.x, l.y, 15);
    art::centred_label(canvas, "R", r.x, r.y, 15);
}

void draw_legends(Canvas& canvas) {
    const double cx = kDial.cx;
    art::centred_label(canvas, "TURN COORDINATOR", cx, 52, 10);
    art::centred_label(canvas, "2 MIN", cx, 246, 11);
    art::centred_label(canvas, "NO PITCH", cx, 262, 6.5);
    art::centred_label(canvas, "INFORMATION", cx, 271, 6.5);
    const double flag_left = kFlag.x - 14.0, flag_middle = kFlag.y + kFlag.height / 2.0;
    art::centred_label(canvas, "D.C.", flag_left, flag_middle - 4.5, 6);
    art::centred_label(canvas, "ELEC.", flag_left, flag_middle + 4.5, 6);
}

// The curved glass tube with its fluid, and the two reference wires the
// ball centres between when the turn is coordinated.
void draw_tube(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const art::Rect tube{kRestX - kTubeHalfLength, kRestY - kTubeHalfHeight, 2 * kTubeHalfLength,
                         2 * kTubeHalfHeight};
    art::box_shadow(cr, tube, kTubeHalfHeight, 1.5, 2.5, 0.6);
    art::rounded_rect_path(cr, tube, kTubeHalfHeight);
    art::Pattern fluid = art::linear_pattern(0, tube.y, 0, tube.y + tube.h);
    art::stop(fluid.get(), 0, {96, 96, 88});
    art::stop(fluid.get(), 0.45, {200, 198, 184});
    art::stop(fluid.get(), 1, {132, 130, 118});
    cairo_set_source(cr, fluid.get());
    cairo_fill(cr);
    // The glass: a bright streak along its upper side.
    art::rounded_rect_path(cr, art::inset(tube, 2.5), kTubeHalfHeight - 2.5);
    cairo_clip(cr);
    art::set_source(cr, art::kHighlightInk, 0.35);
    cairo_rectangle(cr, tube.x, tube.y + 3, tube.w, 2.2);
    cairo_fill(cr);
    cairo_reset_clip(cr);
    // The wires, one ball's width apart.
    art::set_source(cr, {20, 20, 22});
    for (const double x : {kRestX - kBallRadius - 2.5, kRestX + kBallRadius + 1.0}) {
        cairo_rectangle(cr, x, tube.y - 1, 1.6, tube.h + 2);
    }
    cairo_fill(cr);
    // The tube's rim.
    art::set_source(cr, {70, 70, 72});
    cairo_set_line_width(cr, 1.2);
    art::rounded_rect_path(cr, tube, kTubeHalfHeight);
    cairo_stroke(cr);
}

// The small window the power flag shows in; the flag itself when `flag`.
void draw_flag_window(Canvas& canvas, bool flag) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const art::Rect window{kFlag.x - 2.0, kFlag.y - 2.0, kFlag.width + 4.0, kFlag.height + 4.0};
    art::recessed_window(canvas, window, {{16, 16, 18}, {70, 70, 74}, 1.5, 1.0, 3.0, 0.6, 0.0});
    if (!flag) return;
    const art::Rect f{static_cast<double>(kFlag.x), static_cast<double>(kFlag.y), static_cast<double>(kFlag.width),
                      static_cast<double>(kFlag.height)};
    cairo_rectangle(cr, f.x, f.y, f.w, f.h);
    cairo_clip(cr);
    art::set_source(cr, kFlagRed);
    cairo_paint(cr);
    // White diagonal stripes, as on a warning flag.
    art::set_source(cr, {236, 232, 224});
    for (double x = f.x - f.h; x < f.x + f.w; x += 7) {
        cairo_move_to(cr, x, f.y + f.h);
        cairo_line_to(cr, x + f.h, f.y);
        cairo_line_to(cr, x + f.h + 2.5, f.y);
        cairo_line_to(cr, x + 2.5, f.y + f.h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// The whole face, with or without the flag painted in its window.
void draw_face_with(Canvas& canvas, bool flag) {
    instrument_case(canvas, kDial);
    draw_marks(canvas);
    draw_legends(canvas);
    draw_tube(canvas);
    draw_flag_window(canvas, flag);
    instrument_bezel(canvas, kDial);
}

void draw_face(Canvas& canvas) { draw_face_with(canvas, true); }

// The cover: exactly the face where it lies, without the flag.
void draw_flag_cover(Canvas& canvas) {
    Canvas face(kFace.width, kFace.height);
    draw_face_with(face, false);
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    cairo_set_source_surface(cr, face.surface(), -kFlagCoverPosition.x, -kFlagCoverPosition.y);
    cairo_paint(cr);
}

void draw_ball(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = kBallCx, cy = kBallCy, r = kBallRadius;
    art::shade_pixels(cr, {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())},
                      [&](double x, double y) {
                          const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
                          if (d > r) return art::Shade{};
                          const double tilt = std::asin(std::min(1.0, d / r)) * 180 / art::kPi;
                          return art::lit({{24, 24, 26}, 0.55, 0.6, 0.9, 40, 0.2},
                                          art::tilted_normal(art::angle_of(dx, dy), tilt));
                      });
}

// The aircraft seen from behind: wings level, a round fuselage on the
// pivot, the fin above it and the tailplane, all white.
void draw_aircraft(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double hx = kAircraftHub.x, hy = kAircraftHub.y, span = kWingSpan;
    cairo_new_path(cr);
    // Wings: thickest at the root, tapering to the tips.
    cairo_move_to(cr, hx - span, hy - 2.0);
    cairo_line_to(cr, hx - 14, hy - 4.2);
    cairo_line_to(cr, hx + 14, hy - 4.2);
    cairo_line_to(cr, hx + span, hy - 2.0);
    cairo_line_to(cr, hx + span, hy + 2.2);
    cairo_line_to(cr, hx + 14, hy + 4.4);
    cairo_line_to(cr, hx - 14, hy + 4.4);
    cairo_line_to(cr, hx - span, hy + 2.2);
    cairo_close_path(cr);
    // Tailplane and fin.
    art::rounded_rect_path(cr, {hx - 27, hy - 17, 54, 4.4}, 2);
    cairo_move_to(cr, hx - 3.4, hy - 6);
    cairo_line_to(cr, hx - 2.0, hy - 28);
    cairo_line_to(cr, hx + 2.0, hy - 28);
    cairo_line_to(cr, hx + 3.4, hy - 6);
    cairo_close_path(cr);
    // The fuselage seen end on.
    art::circle_path(cr, hx, hy, 11);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_new_path(cr);
    art::soft_shadow(cr, shape, 1.2, 2.0, 1.6, 0.6);
    cairo_append_path(cr, shape);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    art::set_source(cr, kWhite);
    cairo_fill(cr);
    cairo_path_destroy(shape);
    // The pivot's cap in the fuselage's middle.
    art::needle_hub(canvas, hx, hy, 5.5, art::kBlackHub);
}

constexpr art::Drawing kDrawings[] = {
    {kBmpTurnFace, draw_face},
    {kBmpTurnBall, draw_ball},
    {kBmpTurnFlagCover, draw_flag_cover},
    {kBmpTurnAircraft, draw_aircraft},
};

}  // namespace

std::vector<art::Drawing> turn_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace gyropanel
