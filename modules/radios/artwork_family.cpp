/*
 * Draws the parts every radio unit shares: a maker's mark of three slanted bars, name and optional
 * model, plus display glass and a divider cut. Each function draws straight onto the canvas's
 * cairo context; callers draw the glass before its divider so the cut lands on it.
 */
#include "modules/radios/artwork_family.h"

#include "art/draw.h"

namespace radios {

void draw_maker_mark(art::Canvas& canvas, double x, double baseline, double scale, const char* model) {
    cairo_t* cr = canvas.cr();
    const double s = scale, y = baseline;
    const struct {
        double length;
        bool accent;
    } bars[] = {{20, true}, {16, false}, {12, false}};
    for (int i = 0; i < 3; ++i) {
        // Each lower bar sits 4 units down and ends 2 units further left, all times s; at scale 1,
        // bar i=1 has its top at y-7, its right end at x+22, and is 16 long.
        const double top = y + (-11 + i * 4.0) * s, right = x + (24 - i * 2.0) * s, slant = 2.2 * s;
        cairo_new_path(cr);
        cairo_move_to(cr, right - bars[i].length * s + slant, top);
        cairo_line_to(cr, right + slant, top);
        cairo_line_to(cr, right, top + 2.6 * s);
        cairo_line_to(cr, right - bars[i].length * s, top + 2.6 * s);
        cairo_close_path(cr);
        art::engrave_current_path(cr, bars[i].accent ? art::LabelStyle{{214, 58, 38}, "", true, 0.55, 0.10}
                                                     : art::kEngravedWhite);
    }
    art::engraved_label(canvas, "NORVANE", x + 30 * s, y, 12 * s, art::Align::kLeft,
                        {{226, 226, 220}, "DejaVu Sans", true, 0.55, 0.10});
    // A null model draws only the mark and name.
    if (model != nullptr) {
        art::engraved_label(canvas, model, x + 100 * s, y, 8 * s, art::Align::kLeft, art::kEngravedSmall);
    }
}

void draw_display_glass(art::Canvas& canvas, const art::Rect& glass, double bezel) {
    // A negative inset grows the glass by bezel on every side, so the frame surrounds the window.
    art::panel_face(canvas, art::inset(glass, -bezel), {{34, 34, 36}, {24, 24, 26}, bezel + 2, 1.3, 0.22, 0.6, 0, 1});
    art::recessed_window(canvas, glass, {{13, 10, 8}, {70, 70, 74}, 3.0, 1.2, 6.0, 0.60, 0.030});
}

void draw_display_divider(art::Canvas& canvas, const art::Rect& glass, double x, double margin) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    art::set_source(cr, {30, 28, 26});
    // A lighter strip left of x and a darker one at x give the cut its edge.
    cairo_rectangle(cr, x - 1, glass.y + margin, 1, glass.h - 2 * margin);
    cairo_fill(cr);
    art::set_source(cr, {5, 4, 3});
    cairo_rectangle(cr, x, glass.y + margin, 1, glass.h - 2 * margin);
    cairo_fill(cr);
}

}  // namespace radios
