// The whiskey compass card strip and its window.
//
// The card reads from left to right N, 33, 30, W, 24, 21, S, 15, 12, E, 6,
// 3, N: each heading sits at compass.h's strip_x, 48 px per 30 degrees, so
// whatever the window shows matches the heading under the lubber line.
// Marks every 5 degrees stand along the lower half, longer every 10 and
// longest at the labels; labels and marks carry on past both ends as far as
// the strip reaches, as on the round card.
#include <cmath>
#include <string>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/shared/whiskey_compass/whiskey_compass.h"
#include "modules/shared/whiskey_compass/whiskey_compass_art.h"

namespace whiskey_compass {
namespace {

constexpr art::Rgb kCardTop{34, 33, 31};
constexpr art::Rgb kCardBottom{14, 14, 13};
constexpr art::Rgb kMarking{238, 238, 228};
constexpr art::LabelStyle kFigures{kMarking, "DejaVu Sans Condensed", true, 0.0, 0.0};
constexpr double kLabelBaseline = 13.5;
constexpr double kLabelSize = 11.5;
constexpr double kCardinalSize = 13;

std::string label(int heading) {
    switch (heading) {
        case 0: return "N";
        case 90: return "E";
        case 180: return "S";
        case 270: return "W";
        default: return std::to_string(heading / 10);
    }
}

void draw_card(art::Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    art::Saved saved(cr);
    const double w = canvas.width(), h = canvas.height();
    art::Pattern card = art::linear_pattern(0, 0, 0, h);
    art::stop(card.get(), 0, kCardTop);
    art::stop(card.get(), 1, kCardBottom);
    cairo_set_source(cr, card.get());
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);

    // Every 5 degrees from a little past north at the left end to a little
    // past north at the right.
    art::set_source(cr, kMarking);
    for (int heading = 400; heading >= -40; heading -= 5) {
        const double x = strip_x(heading);
        if (x < -20 || x > w + 20) continue;
        const int h360 = ((heading % 360) + 360) % 360;
        const double length = h360 % 30 == 0 ? 11 : (h360 % 10 == 0 ? 8 : 5);
        cairo_rectangle(cr, x - 0.6, h - 2 - length, 1.2, length);
        cairo_fill(cr);
        if (h360 % 30 == 0) {
            const bool cardinal = h360 % 90 == 0;
            art::engraved_label(canvas, label(h360), x, kLabelBaseline, cardinal ? kCardinalSize : kLabelSize,
                                art::Align::kCentre, kFigures);
        }
    }
}

void draw_window(art::Canvas& canvas) {
    const art::Rgb edge{200, 200, 192}, middle{244, 244, 236};
    for (int y = 0; y < canvas.height(); ++y) {
        for (int i = 0; i < kLubberWidth; ++i) {
            canvas.set_pixel(kLubberLeft + i, y, i == kLubberWidth / 2 ? middle : edge);
        }
    }
}

}  // namespace

std::vector<art::Drawing> drawings(uint32_t card) { return {{card, draw_card}, {card + 1, draw_window}}; }

}  // namespace whiskey_compass
