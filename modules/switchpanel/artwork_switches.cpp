// The electrical switches' artwork: the black rocker of the lights and pitot
// heat, the avionics and GPS toggles, the red and yellow fuel pump rocker,
// the round push button of the panel lights and the spare switches, and the
// red split master switch.
//
// The switches sit on the aircraft's own panel: everything round a switch is
// pure black, which the host leaves out, so the panel shows through. Six
// rockers share one pair of pictures and three push buttons another, so the
// pictures carry ON and OFF marks but no system's name; the names are the
// panel's placards.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "art/draw.h"
#include "modules/switchpanel/artwork_parts.h"

namespace switchpanel {
namespace {

using art::Align;
using art::Canvas;
using art::Rect;

constexpr art::LabelStyle kMark = art::kEngravedSmall;

// ---------------------------------------------------------------------------
// The rocker of the lights and pitot heat: 57x101, the rocker in the middle
// with ON above it and OFF below.

constexpr Rect kRocker{11, 14, 35, 72};
constexpr double kRockerMarkSize = 8.5;

void draw_rocker(Canvas& canvas, bool on) {
    art::rocker(canvas, kRocker, on);
    const double cx = kRocker.x + kRocker.w / 2;
    art::engraved_label(canvas, "ON", cx, kRocker.y - 4, kRockerMarkSize, Align::kCentre, kMark);
    art::engraved_label(canvas, "OFF", cx, kRocker.y + kRocker.h + 4 + kRockerMarkSize, kRockerMarkSize,
                        Align::kCentre, kMark);
}

void draw_rocker_off(Canvas& canvas) { draw_rocker(canvas, false); }
void draw_rocker_on(Canvas& canvas) { draw_rocker(canvas, true); }

// ---------------------------------------------------------------------------
// The toggle of the avionics master and the GPS: 22x38, a hex nut with a
// chrome bat lever; the click area covers the nut and the lever thrown up.

constexpr double kToggleCx = 11;
constexpr double kToggleCy = 19;
constexpr double kToggleNut = 6.4;

void draw_toggle(Canvas& canvas, bool up) { art::toggle_switch(canvas, kToggleCx, kToggleCy, kToggleNut, up); }
void draw_toggle_down(Canvas& canvas) { draw_toggle(canvas, false); }
void draw_toggle_up(Canvas& canvas) { draw_toggle(canvas, true); }

// ---------------------------------------------------------------------------
// The fuel pump rocker: 31x51, its paddle red at the top, the end pressed to
// run the pump, and yellow below.

constexpr Rect kPumpRocker{3, 2, 25, 47};
constexpr art::RockerStyle kYellowRocker{
    {{226, 178, 30}, 0.70, 0.55, 0.30, 20, 0.0}, art::kSatinBlack, {40, 32, 8}, 16};

void draw_pump(Canvas& canvas, bool on) {
    cairo_t* cr = canvas.cr();
    const double mid = kPumpRocker.y + kPumpRocker.h / 2;
    {
        art::Saved saved(cr);
        cairo_rectangle(cr, 0, 0, canvas.width(), mid);
        cairo_clip(cr);
        art::rocker(canvas, kPumpRocker, on, {}, art::kRedRocker);
    }
    {
        art::Saved saved(cr);
        cairo_rectangle(cr, 0, mid, canvas.width(), canvas.height() - mid);
        cairo_clip(cr);
        art::rocker(canvas, kPumpRocker, on, {}, kYellowRocker);
    }
}

void draw_pump_off(Canvas& canvas) { draw_pump(canvas, false); }
void draw_pump_on(Canvas& canvas) { draw_pump(canvas, true); }

// ---------------------------------------------------------------------------
// The round push button, centred in the spare switches' click area: a chrome
// bezel round a black cap. Off, the cap stands out of the bezel on a white
// collar, as a pilot knows a popped switch; on, it sits pushed in, the
// collar hidden.

constexpr PIXPOINT kButtonCentre = box_centre(layout::kSpareButtonArea);
constexpr double kButtonBezel = 21;
constexpr double kButtonCap = 13.5;
constexpr double kButtonCollar = 5.0;  // how far the cap stands up the panel off, showing the collar below
constexpr art::KnobStyle kButtonRing{art::kChrome, art::kChrome, 0.78, 50, 0, 0.6, 0.12, 0.6};
constexpr art::KnobStyle kButtonCapStyle{art::kBlackPlastic, art::kKnobTop, 0.80, 40, 0, 0.0, 0.16, 0.7};
constexpr art::Rgb kCollarWhite{228, 228, 220};

void draw_button(Canvas& canvas, bool in) {
    cairo_t* cr = canvas.cr();
    const double cx = px(kButtonCentre.x), cy = px(kButtonCentre.y);
    art::knob_plain(canvas, cx, cy, kButtonBezel, kButtonRing);
    {
        // The well the cap moves in.
        art::Saved saved(cr);
        art::Pattern well = art::radial_pattern(cx - 2, cy - 2, 0, cx, cy, kButtonCap + 2.5);
        art::stop(well.get(), 0, {20, 20, 22});
        art::stop(well.get(), 1, {6, 6, 7});
        cairo_set_source(cr, well.get());
        art::circle_path(cr, cx, cy, kButtonCap + 2.5);
        cairo_fill(cr);
    }
    if (in) {
        // Pushed in: the cap sits deep in the well, in the bezel's shade.
        art::KnobStyle sunk = kButtonCapStyle;
        sunk.shadow_alpha = 0;
        art::knob_plain(canvas, cx, cy, kButtonCap, sunk);
        art::Saved saved(cr);
        art::circle_path(cr, cx, cy, kButtonCap);
        art::set_source(cr, art::kShadowInk, 0.25);
        cairo_fill(cr);
        return;
    }
    // Out: the cap stands towards the pilot, lifted up the panel a little,
    // the white collar under it showing below.
    const double lift = kButtonCollar;
    {
        art::Saved saved(cr);
        art::Pattern collar = art::linear_pattern(cx - kButtonCap, 0, cx + kButtonCap, 0);
        art::stop(collar.get(), 0, art::mix(kCollarWhite, art::kShadowInk, 0.35));
        art::stop(collar.get(), 0.35, kCollarWhite);
        art::stop(collar.get(), 1, art::mix(kCollarWhite, art::kShadowInk, 0.45));
        cairo_set_source(cr, collar.get());
        art::circle_path(cr, cx, cy, kButtonCap + 1);
        cairo_fill(cr);
    }
    art::knob_plain(canvas, cx, cy - lift, kButtonCap - 1, kButtonCapStyle);
}

void draw_button_out(Canvas& canvas) { draw_button(canvas, false); }
void draw_button_in(Canvas& canvas) { draw_button(canvas, true); }

// ---------------------------------------------------------------------------
// The split master switch: two red rocker halves in one frame, ALT at the
// left and BAT at the right, each pressed at its top end when on. The halves
// meet over the columns that take no click, so each half's picture holds
// nothing of the other half's paddle.

constexpr Rect kMasterAltRocker{0, 0, 14, 50};
constexpr Rect kMasterBatRocker{13, 0, 16, 50};
constexpr double kMasterLegendSize = 6.0;
constexpr art::LabelStyle kMasterLegend{{245, 245, 240}, "DejaVu Sans Condensed", true, 0.0, 0.0};

// The halves' paddles must lie in their own pictures, clear of the columns
// between the click areas.
static_assert(kMasterAltRocker.x + kMasterAltRocker.w <= layout::kMasterAltHelp.x + layout::kMasterAltHelp.width + 1);
static_assert(kMasterBatRocker.x + 2 >= layout::kMasterBatHelp.x);
static_assert(kMasterBatRocker.x >= layout::kMasterBatPosition.x);

// One half's legend, reading upwards along the lower part of its paddle.
void master_legend(Canvas& canvas, const Rect& half, const char* text) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    cairo_translate(cr, half.x + half.w / 2 + kMasterLegendSize * 0.36, half.y + half.h * 0.84);
    cairo_rotate(cr, -art::kPi / 2);
    art::engraved_label(canvas, text, 0, 0, kMasterLegendSize, Align::kLeft, kMasterLegend);
}

// The whole switch, drawn `dx` pixels to the left: a half's picture is the
// whole switch seen through that half's place.
void draw_master(Canvas& canvas, bool alt_on, bool bat_on, double dx) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    cairo_translate(cr, -dx, 0);
    art::rocker(canvas, kMasterAltRocker, alt_on, {}, art::kRedRocker);
    art::rocker(canvas, kMasterBatRocker, bat_on, {}, art::kRedRocker);
    master_legend(canvas, kMasterAltRocker, "ALT");
    master_legend(canvas, kMasterBatRocker, "BAT");
}

void draw_master_face(Canvas& canvas) { draw_master(canvas, false, false, 0); }
void draw_master_alt_off(Canvas& canvas) { draw_master(canvas, false, false, 0); }
void draw_master_alt_on(Canvas& canvas) { draw_master(canvas, true, false, 0); }
void draw_master_bat_off(Canvas& canvas) { draw_master(canvas, false, false, layout::kMasterBatPosition.x); }
void draw_master_bat_on(Canvas& canvas) { draw_master(canvas, false, true, layout::kMasterBatPosition.x); }

constexpr art::Drawing kDrawings[] = {
    {kBmpRockerBackground, plain_black},
    {kBmpRockerOff, draw_rocker_off},
    {kBmpRockerOn, draw_rocker_on},
    {kBmpToggleBackground, plain_black},
    {kBmpToggleDown, draw_toggle_down},
    {kBmpToggleUp, draw_toggle_up},
    {kBmpGpsBackground, plain_black},
    {kBmpGpsToggleUp, draw_toggle_up},
    {kBmpGpsToggleDown, draw_toggle_down},
    {kBmpFuelPumpBackground, draw_pump_off},
    {kBmpFuelPumpOff, draw_pump_off},
    {kBmpFuelPumpOn, draw_pump_on},
    {kBmpButtonBackground, plain_black},
    {kBmpButtonOut, draw_button_out},
    {kBmpButtonIn, draw_button_in},
    {kBmpMaster, draw_master_face},
    {kBmpMasterAltOff, draw_master_alt_off},
    {kBmpMasterAltOn, draw_master_alt_on},
    {kBmpMasterBatOff, draw_master_bat_off},
    {kBmpMasterBatOn, draw_master_bat_on},
};

}  // namespace

std::vector<art::Drawing> switch_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }

}  // namespace switchpanel
