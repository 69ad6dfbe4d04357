// The flight instruments' family look, shared by the artwork of the modules
// that draw these round instruments: a black square case with its mounting screws,
// a matte black dial, white marks and figures where the needle points, a
// satin black bezel with a faint cover glass, and white needles with a
// domed black hub.
//
// A face is drawn in this order: instrument_case, dial, what is printed on
// the dial, then bezel over the dial's edge.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "modules/shared/flight_instruments/dial_layout.h"

namespace instrument_art {

// Printed marks and figures: crisp white, no cut.
inline constexpr art::LabelStyle kPrint = art::kDialPrint;
// Smaller legends on the dial, in the same white.
inline constexpr art::LabelStyle kLegend{{226, 226, 220}, "DejaVu Sans Condensed", true, 0.0, 0.0};
inline constexpr art::Rgb kMarkWhite{238, 238, 232};
// The bezel's ring is this fraction of its outer radius.
inline constexpr double kBezelWidth = 0.085;

using art::point;
using art::rect;

// The square flange filling the canvas, with a screw in each corner that
// `screws` asks for (top left, top right, bottom left, bottom right).
inline void instrument_case(art::Canvas& canvas, const bool (&screws)[4] = {true, true, true, true}) {
    const double w = canvas.width(), h = canvas.height();
    const art::CaseStyle& style = art::kBlackCase;
    art::panel_face(canvas, {0, 0, w, h}, style.face);
    const double side = std::min(w, h), r = side * style.screw_radius, in = side * style.screw_inset;
    const double xs[2] = {in, w - in}, ys[2] = {in, h - in};
    const double turns[4] = {23.0, 67.0, -12.0, 41.0};  // screws never line up
    for (int i = 0; i < 4; ++i) {
        if (screws[i]) art::screw(canvas, xs[i % 2], ys[i / 2], r, turns[i], style.screw);
    }
}

// The matte dial inside a bezel of outer radius `bezel_radius`.
inline void dial(art::Canvas& canvas, art::Point centre, double bezel_radius) {
    art::dial_face(canvas, centre.x, centre.y, bezel_radius * (1 - kBezelWidth) + 2);
}

// The bezel over the dial's edge, and the faint reflections of the glass.
inline void bezel(art::Canvas& canvas, art::Point centre, double bezel_radius) {
    art::round_bezel(canvas, centre.x, centre.y, bezel_radius, {art::kSatinBlack, kBezelWidth, 0.10, 0.70});
    art::glass_reflection(canvas, centre.x, centre.y, bezel_radius * (1 - kBezelWidth));
}

// The scale a needle's calibration table prints.
template <size_t N>
art::CalibratedScale scale(PIXPOINT pivot, const dials::ScalePoint (&points)[N]) {
    std::vector<art::ScaleStop> stops;
    for (const dials::ScalePoint& p : points) stops.push_back({p.value, point(p.point)});
    return art::CalibratedScale(point(pivot), stops);
}

inline art::MarkStyle minor_marks(const dials::Marks& m, double width = 1.6, art::Rgb colour = kMarkWhite) {
    return {colour, static_cast<double>(m.outer), static_cast<double>(m.outer - m.minor_inner), width};
}

inline art::MarkStyle major_marks(const dials::Marks& m, double width = 3.0, art::Rgb colour = kMarkWhite) {
    return {colour, static_cast<double>(m.outer), static_cast<double>(m.outer - m.major_inner), width};
}

// A needle bitmap: the needle drawn pointing right from its hub, and, where
// `hub_radius` is given, the domed cap over the pivot. The tail behind the
// pivot and the cap are kept inside the bitmap.
inline void needle_bitmap(art::Canvas& canvas, const dials::Needle& n, art::NeedleStyle style, double hub_radius) {
    const art::Point hub = point(n.hub);
    const double room_behind = hub.x - style.width / 2 - 1;
    style.tail = std::min(style.tail, std::max(0.0, room_behind / n.length));
    art::needle(canvas, hub.x, hub.y, n.length, style);
    const double room = std::min({hub.x, hub.y, n.bitmap.height - hub.y}) - 1.5;
    if (hub_radius > 0) art::needle_hub(canvas, hub.x, hub.y, std::min(hub_radius, room), art::kBlackHubWithPin);
}

// Lines of legend centred on x, the first baseline at y, `size` high, each
// next line `leading` further down.
inline void legend(art::Canvas& canvas, std::span<const char* const> lines, double x, double y, double size,
                   double leading) {
    for (const char* line : lines) {
        art::engraved_label(canvas, line, x, y, size, art::Align::kCentre, kLegend);
        y += leading;
    }
}

}  // namespace instrument_art
