// The artwork of the slot that holds the ADF indicator and the tachometer.
//
// Tachometer: the face in hundreds of revolutions per minute, 0 to 35, its
// marks printed where the needle's calibration table points, with the green
// arc, the red line and an hour meter; and its needle, pointing right with
// its hub at (10,10).
//
// ADF: the case with eight index marks round the card window and the card
// knob (PUSH) at the lower left, centred between the two halves of its mouse
// box; the compass card (the heading indicator's picture); the card's
// companion, which repeats the case over the card with the window in
// near-black; and the bearing needle, a full-length arrow turning about its
// middle. The root and the chain's last image are all black: see-through.
#include <iterator>
#include <string>

#include "modules/gyropanel/artwork_parts.h"
#include "modules/gyropanel/bitmaps.h"
#include "modules/shared/tachometer/tachometer_arcs.h"

namespace gyropanel {
namespace {

using art::Canvas;
using namespace adfrpm_layout;

// ---------------------------------------------------------------------------
// Tachometer

using tachometer::kGreenFrom;
using tachometer::kRedLine;
// The marks' outer ends, from the pivot; the needle's tip reaches their inner ends.
constexpr double kMarkOuter = 114;
constexpr double kNeedleLength = kTachNeedleSize.width - kTachNeedleHub.x - 2;

void draw_tach_face(Canvas& canvas) {
    const std::span<const NONLINEARITY> table = kTachCalibration;
    instrument_case(canvas, kTachDial);
    art::calibrated_band(canvas, table, kTachPivot, kGreenFrom, kRedLine, kMarkOuter, kMarkOuter + 6, art::kArcGreen);
    art::calibrated_marks(canvas, table, kTachPivot, {0, kTachTop, 100, 500, kMarkOuter, 8, kMarkOuter - kNeedleLength, 2.2, 4.2});
    art::dial_mark(canvas, kTachPivot.x, kTachPivot.y, art::calibrated_angle(table, kTachPivot, kRedLine),
               kMarkOuter - 18, kMarkOuter + 7, 4.5, art::kArcRed);
    for (int hundreds = 0; hundreds <= 35; hundreds += 5) {
        art::calibrated_figure(canvas, table, kTachPivot, hundreds * 100.0, 80, std::to_string(hundreds), 17);
    }
    art::centred_label(canvas, "RPM", kTachPivot.x, kTachPivot.y - 42, 13);
    art::centred_label(canvas, "x100", kTachPivot.x, kTachPivot.y - 25, 9);
    // The hour meter below the hub.
    const art::Rect meter{kTachPivot.x - 29, kTachPivot.y + 40, 58, 17};
    art::panel_face(canvas, art::inset(meter, -3), {{34, 34, 36}, {24, 24, 26}, 3, 1.0, 0.2, 0.5, 0, 1});
    art::drum_digits(canvas, meter, "0347", 0.0, art::kBlackDrum);
    art::centred_label(canvas, "HOURS", kTachPivot.x, meter.y + meter.h + 12, 6.5);
    instrument_bezel(canvas, kTachDial);
}

void draw_tach_needle(Canvas& canvas) {
    art::NeedleStyle style = art::kWhiteNeedle;
    style.tail = (kTachNeedleHub.x - 1.0) / kNeedleLength;
    art::needle(canvas, kTachNeedleHub.x, kTachNeedleHub.y, kNeedleLength, style);
    art::needle_hub(canvas, kTachNeedleHub.x, kTachNeedleHub.y, 8, art::kBlackHubWithPin);
}

// ---------------------------------------------------------------------------
// ADF

constexpr art::Rgb kWhite{240, 240, 234};

// A triangle on the bezel pointing in at the card.
void index_mark(Canvas& canvas, double angle, double depth, double half_width) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double cx = kAdfWindow.cx, cy = kAdfWindow.cy, r = kAdfWindow.r + depth + 1;
    const art::Point tip = art::at_angle(cx, cy, kAdfWindow.r + 0.5, angle);
    const art::Point a = art::at_angle(cx, cy, r, angle - half_width), b = art::at_angle(cx, cy, r, angle + half_width);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    art::set_source(cr, kWhite);
    cairo_fill(cr);
}

// The case: everything but the window's contents, which are `window`.
void draw_adf_case(Canvas& canvas, art::Rgb window) {
    cairo_t* cr = canvas.cr();
    art::square_case(canvas, {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())});
    art::round_bezel(canvas, kAdfWindow.cx, kAdfWindow.cy, kAdfBezelRadius);
    {
        // Filled after the bezel: its shadow falls on the card, not on the window's mark.
        art::Saved saved(cr);
        art::set_source(cr, window);
        art::circle_path(cr, kAdfWindow.cx, kAdfWindow.cy, kAdfWindow.r);
        cairo_fill(cr);
    }
    for (int i = 1; i < 8; ++i) index_mark(canvas, 45.0 * i, 8, 3.2);
    index_mark(canvas, 0, 10, 4.2);
    const double kx = kCardKnob.x + kKnobLeftHalf.width, ky = centre_y(kCardKnob);
    art::knob_ribbed(canvas, kx, ky, kKnobRadius, 34);
    art::centred_label(canvas, "PUSH", kx, ky, 7);
    art::centred_label(canvas, "ADF", 254, 258, 11, art::kEngravedWhite);
}

void draw_adf_face(Canvas& canvas) { draw_adf_case(canvas, {8, 8, 9}); }
void draw_card_companion(Canvas& canvas) { draw_adf_case(canvas, art::kNearBlack); }

void draw_card(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    art::compass_card(canvas, c, c, c - 1);
}

// The bearing needle: head on the right, a swallow tail on the left, a cap
// on the pivot in its middle.
void draw_bearing_needle(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double px = kBearingNeedleHub.x, py = kBearingNeedleHub.y;
    const double right = kBearingNeedleSize.width - 1.5, left = 1.5;
    {
        art::Saved saved(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, right, py);
        cairo_line_to(cr, right - 20, py - 6);
        cairo_line_to(cr, right - 20, py - 1.6);
        cairo_line_to(cr, left + 14, py - 1.6);
        cairo_line_to(cr, left + 4, py - 6);
        cairo_line_to(cr, left, py - 6);
        cairo_line_to(cr, left + 8, py);
        cairo_line_to(cr, left, py + 6);
        cairo_line_to(cr, left + 4, py + 6);
        cairo_line_to(cr, left + 14, py + 1.6);
        cairo_line_to(cr, right - 20, py + 1.6);
        cairo_line_to(cr, right - 20, py + 6);
        cairo_close_path(cr);
        cairo_path_t* shape = cairo_copy_path(cr);
        cairo_new_path(cr);
        art::soft_shadow(cr, shape, 1.0, 1.6, 1.2, 0.5);
        cairo_append_path(cr, shape);
        art::set_source(cr, {246, 200, 60});
        cairo_fill(cr);
        cairo_path_destroy(shape);
    }
    art::needle_hub(canvas, px, py, 6.5, art::kBlackHubWithPin);
}

void draw_all_black(Canvas&) {}

constexpr art::Drawing kDrawings[] = {
    {kBmpAdfrpmRoot, draw_all_black},
    {kBmpTachFace, draw_tach_face},
    {kBmpTachNeedle, draw_tach_needle},
    {kBmpAdfFace, draw_adf_face},
    {kBmpAdfChainEnd, draw_all_black},
    {kBmpAdfNeedle, draw_bearing_needle},
    {kBmpAdfCard, draw_card},
    {kBmpAdfCardCompanion, draw_card_companion},
};

}  // namespace

std::vector<art::Drawing> adfrpm_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace gyropanel
