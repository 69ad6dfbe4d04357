/*
 * Draws a north-up moving map centred on the aircraft, inside one clipped rectangle. The picture
 * is built in layers: water, a dashed range ring, runways drawn to scale, aid and airport symbols,
 * the track line and aircraft, and finally a north arrow and a top data band. Screen positions use
 * a flat projection about the aircraft. A degree of latitude counts as 60 miles, and a degree of
 * longitude counts as that times the cosine of the aircraft's latitude. automatic_map_range picks
 * a range that keeps the nearest airport comfortably inside the map.
 */
#include "host/render/moving_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace panel::render {
namespace {

constexpr double kPi = 3.14159265358979323846;
// A minute of latitude is one nautical mile, hence 60 miles a degree.
constexpr double kNmPerDegree = 60.0;
// Used to turn a runway's width in feet into miles, and then into pixels.
constexpr double kFeetPerNm = 6076.12;

struct Colour {
    double r, g, b;
};
constexpr Colour kWater{0.05, 0.08, 0.14};
constexpr Colour kRing{0.35, 0.42, 0.55};
constexpr Colour kVorCyan{0.30, 0.85, 0.95};
constexpr Colour kNdbAmber{0.90, 0.62, 0.25};
constexpr Colour kLocaliserGreen{0.35, 0.85, 0.40};
constexpr Colour kAirportMagenta{0.92, 0.35, 0.85};
constexpr Colour kWhite{0.95, 0.95, 0.92};
constexpr Colour kTrack{0.95, 0.95, 0.92};
constexpr Colour kBand{0.0, 0.0, 0.0};
constexpr Colour kBandText{0.40, 0.95, 0.45};

void set(cairo_t* cr, Colour c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

double radians(double degrees) { return degrees * kPi / 180.0; }

// Screen offset of a direction `track` degrees true (north up, clockwise).
void along(double track, double distance, double& dx, double& dy) {
    // Screen y grows downward, so track 0 (north) gives dy = -distance. Track 90 gives dx =
    // distance, dy ≈ 0.
    dx = std::sin(radians(track)) * distance;
    dy = -std::cos(radians(track)) * distance;
}

void label(cairo_t* cr, const std::string& text, double x, double y, double size, Colour c) {
    // The font and colour are set on every call, so a label does not depend on the state left by
    // earlier drawing. (x, y) is the left end of the text's baseline.
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    set(cr, c);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void hexagon(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 6; ++i) {
        // Vertices lie at 30, 90, …, 330 degrees, and screen y points down. Vertices at 90 and 270
        // therefore sit straight below and above the centre. Only the path is built here; the
        // caller strokes it.
        const double a = radians(60.0 * i + 30);
        if (i == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A VOR: its hexagon (boxed with a DME), and the compass rose round it, a
// tick every 30 degrees.
void draw_vor(cairo_t* cr, const MapPlace& p, double x, double y) {
    // save/restore keeps the line width and colour set here from reaching later drawing.
    cairo_save(cr);
    cairo_set_line_width(cr, 1.6);
    set(cr, kVorCyan);
    hexagon(cr, x, y, 7);
    cairo_stroke(cr);
    if (p.kind == MapPlace::Kind::VorDme) {
        cairo_rectangle(cr, x - 8, y - 7, 16, 14);
        cairo_stroke(cr);
    }
    cairo_arc(cr, x, y, 1.6, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    set(cr, kVorCyan, 0.55);
    // The rose has a radius of 26 px and is drawn at 55% opacity, so it stays behind the hexagon.
    cairo_arc(cr, x, y, 26, 0, 2 * kPi);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        double dx, dy;
        along(30.0 * i, 1, dx, dy);
        cairo_move_to(cr, x + dx * 26, y + dy * 26);
        // Ticks at 0, 90, 180 and 270 degrees (i % 3 == 0) run inward from 26 px to 20 px; the
        // others stop at 23 px. For example, i = 3 gives along(90): a tick from x+26 to x+20.
        cairo_line_to(cr, x + dx * (i % 3 == 0 ? 20 : 23), y + dy * (i % 3 == 0 ? 20 : 23));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    label(cr, p.ident, x + 10, y - 9, 11, kVorCyan);
}

// An NDB: two rings of dots round a dot.
void draw_ndb(cairo_t* cr, const MapPlace& p, double x, double y) {
    cairo_save(cr);
    set(cr, kNdbAmber);
    for (int ring = 1; ring <= 2; ++ring) {
        // The inner ring has 16 dots at a radius of 4.5 px, and the outer ring has 22 dots at a
        // radius of 9 px.
        for (int i = 0; i < 10 + 6 * ring; ++i) {
            const double a = 2 * kPi * i / (10 + 6 * ring);
            cairo_arc(cr, x + std::cos(a) * 4.5 * ring, y + std::sin(a) * 4.5 * ring, 0.9, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    label(cr, p.ident, x + 10, y - 9, 11, kNdbAmber);
}

// A localiser: the feathered course line, out from the antenna against the
// front course, 14 miles long; `scale` is pixels a mile.
void draw_localiser(cairo_t* cr, const MapPlace& p, double x, double y, double scale) {
    cairo_save(cr);
    cairo_set_line_width(cr, 1.6);
    set(cr, kLocaliserGreen, 0.9);
    double dx, dy;
    // The line points back along course + 180 and is scale × 14 pixels long, which is 14 miles at
    // the map's scale.
    along(p.course + 180, scale * 14, dx, dy);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx, y + dy);
    cairo_stroke(cr);
    double fx, fy;
    // Edges 3 degrees either side of the line frame a faint 6-degree wedge around it.
    along(p.course + 180 + 3, scale * 14, fx, fy);
    double gx, gy;
    along(p.course + 180 - 3, scale * 14, gx, gy);
    set(cr, kLocaliserGreen, 0.25);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + fx, y + fy);
    cairo_line_to(cr, x + gx, y + gy);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The label sits 55% of the way along the course line.
    label(cr, p.ident, x + dx * 0.55 + 6, y + dy * 0.55 - 6, 10, kLocaliserGreen);
}

// A marker: a lens across the course.
void draw_marker(cairo_t* cr, const MapPlace& p, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, radians(p.course));
    // The unit circle becomes an ellipse 7 px across by 3 px along the course, rotated with the
    // course.
    cairo_scale(cr, 7, 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // cairo keeps the path through restore, but the stroke happens under the untransformed matrix.
    // That way the 1.4 px line is not stretched by the 7×3 scaling.
    cairo_restore(cr);
    cairo_save(cr);
    set(cr, kNdbAmber);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// An airport: a ring round the field (its runways are drawn to scale).
void draw_airport(cairo_t* cr, const MapPlace& p, double x, double y) {
    cairo_save(cr);
    set(cr, kAirportMagenta);
    cairo_set_line_width(cr, 2);
    // The ring's radius is a fixed 16 px and does not change with the map's range.
    cairo_arc(cr, x, y, 16, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_restore(cr);
    label(cr, p.ident, x - 16, y + 30, 11, kAirportMagenta);
}

// One place's symbol at (x, y), its ident beside it; `scale` is pixels a mile.
void draw_place(cairo_t* cr, const MapPlace& p, double x, double y, double scale) {
    switch (p.kind) {
        case MapPlace::Kind::Vor:
        case MapPlace::Kind::VorDme: draw_vor(cr, p, x, y); break;
        case MapPlace::Kind::Ndb: draw_ndb(cr, p, x, y); break;
        case MapPlace::Kind::Localiser: draw_localiser(cr, p, x, y, scale); break;
        case MapPlace::Kind::Marker: draw_marker(cr, p, x, y); break;
        case MapPlace::Kind::Airport: draw_airport(cr, p, x, y); break;
        // Runways are drawn to scale before the places.
        case MapPlace::Kind::Runway: break;
    }
}

// The aircraft: a small white airplane pointing along its track.
void draw_aircraft(cairo_t* cr, double x, double y, double track) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, radians(track));
    // The outline is drawn nose-up (the nose is at (0, -11)), so rotating by the track turns it
    // onto its heading. At track 90 the nose points right, toward east.
    const double shape[][2] = {{0, -11}, {1.6, -7}, {1.6, -2}, {10, 2},  {10, 4},  {1.6, 2},  {1.2, 7},
                               {4, 9},   {4, 11},   {0, 10},   {-4, 11}, {-4, 9},  {-1.2, 7}, {-1.6, 2},
                               {-10, 4}, {-10, 2},  {-1.6, -2}, {-1.6, -7}};
    for (size_t i = 0; i < std::size(shape); ++i) {
        if (i == 0)
            cairo_move_to(cr, shape[i][0], shape[i][1]);
        else
            cairo_line_to(cr, shape[i][0], shape[i][1]);
    }
    cairo_close_path(cr);
    set(cr, kWhite);
    // fill_preserve keeps the path so that the same outline can then be stroked in black.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

double automatic_map_range(const MapAircraft& aircraft, std::span<const MapPlace> places) {
    constexpr double kSteps[] = {5, 10, 20, 40, 80};
    // This is miles per degree of longitude at the aircraft's latitude. At 60° it is cos 60° × 60
    // = 30.
    const double east = std::cos(radians(aircraft.latitude)) * kNmPerDegree;
    double nearest = INFINITY;
    for (const MapPlace& p : places) {
        if (p.kind != MapPlace::Kind::Airport) continue;
        nearest = std::min(nearest, std::hypot((p.longitude - aircraft.longitude) * east,
                                               (p.latitude - aircraft.latitude) * kNmPerDegree));
    }
    // This picks the smallest step that holds the nearest airport within 80% of its range. An
    // airport 7 miles away fails at 5 (4 < 7) and passes at 10 (7 ≤ 8), giving 10. With no
    // airport, nearest stays infinite, so every test fails and the range is 80.
    for (double range : kSteps)
        if (nearest <= range * 0.8) return range;
    return kSteps[std::size(kSteps) - 1];
}

void draw_moving_map(cairo_t* cr, const MapArea& area, const MapAircraft& aircraft, std::span<const MapPlace> places,
                     double range) {
    // An empty area, a zero or negative range, or a NaN range draws nothing. This return comes
    // before the save, so there is nothing to restore.
    if (!(area.w > 0 && area.h > 0 && range > 0)) return;
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    set(cr, kWater);
    cairo_paint(cr);

    const double cx = area.x + area.w / 2, cy = area.y + area.h / 2;
    // The range spans half the shorter side. A 200×160 area at range 10 gives 160 / 2 / 10 = 8 px
    // a mile.
    const double scale = std::min(area.w, area.h) / 2 / range;  // pixels a mile
    const double east = std::cos(radians(aircraft.latitude)) * kNmPerDegree;

    // The range ring at half the range, with its distance.
    cairo_set_line_width(cr, 1);
    set(cr, kRing, 0.8);
    const double dashes[] = {4, 4};
    // The dash is cleared again right after the ring, so every later stroke is solid.
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_arc(cr, cx, cy, scale * range / 2, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    char text[64];
    // %g prints the half range without trailing zeros: range 5 gives "2.5", range 10 gives "5".
    std::snprintf(text, sizeof text, "%g", range / 2);
    // 0.71 is about cos 45°, which puts the text just outside the ring's lower-right point.
    label(cr, text, cx + scale * range / 2 * 0.71 + 3, cy + scale * range / 2 * 0.71 + 10, 10, kRing);

    auto screen_x = [&](double longitude) { return cx + (longitude - aircraft.longitude) * east * scale; };
    // The subtraction turns the northward offset into an upward offset on screen.
    auto screen_y = [&](double latitude) { return cy - (latitude - aircraft.latitude) * kNmPerDegree * scale; };
    // Runways first, to scale (at least a few pixels wide), then the rest.
    for (const MapPlace& p : places) {
        if (p.kind != MapPlace::Kind::Runway) continue;
        set(cr, kWhite, 0.9);
        // A 150 ft runway at 8 px a mile comes out near 0.2 px, so the 3 px minimum applies.
        cairo_set_line_width(cr, std::max(3.0, p.width_ft / kFeetPerNm * scale));
        cairo_move_to(cr, screen_x(p.longitude), screen_y(p.latitude));
        cairo_line_to(cr, screen_x(p.end_longitude), screen_y(p.end_latitude));
        cairo_stroke(cr);
    }
    for (const MapPlace& p : places) {
        if (p.kind == MapPlace::Kind::Runway) continue;
        const double x = screen_x(p.longitude), y = screen_y(p.latitude);
        // Symbols up to 40 px off the area are still drawn, because part of them can show inside
        // the clip. Localisers are never skipped, since their 14-mile course line can reach the
        // map from an antenna far outside it.
        if (p.kind != MapPlace::Kind::Localiser && (x < area.x - 40 || x > area.x + area.w + 40 ||
                                                     y < area.y - 40 || y > area.y + area.h + 40))
            continue;
        draw_place(cr, p, x, y, scale);
    }

    // The track ahead to the map's edge, and the aircraft.
    double dx, dy;
    // The diagonal is at least as long as the distance from the centre to any edge, so the clip
    // always cuts the line at the map's border.
    along(aircraft.track, std::hypot(area.w, area.h), dx, dy);
    set(cr, kTrack, 0.85);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + dx, cy + dy);
    cairo_stroke(cr);
    draw_aircraft(cr, cx, cy, aircraft.track);

    // North, and the data band: track and ground speed, the range.
    label(cr, "N", area.x + 8, area.y + 40, 12, kWhite);
    set(cr, kWhite);
    // This triangle above the "N" points up, showing that the map is north-up.
    cairo_move_to(cr, area.x + 12.5, area.y + 22);
    cairo_line_to(cr, area.x + 8.5, area.y + 29);
    cairo_line_to(cr, area.x + 16.5, area.y + 29);
    cairo_close_path(cr);
    cairo_fill(cr);
    set(cr, kBand, 0.75);
    // The band is 18 px tall across the top, at 75% black, and lies over everything drawn before
    // it.
    cairo_rectangle(cr, area.x, area.y, area.w, 18);
    cairo_fill(cr);
    // The double fmod brings any track into [0, 360): -10 becomes 350.
    const double track = std::fmod(std::fmod(aircraft.track, 360.0) + 360.0, 360.0);
    // A track of 359.6 rounds to 360, which is shown as 000. The bytes after the number are the
    // UTF-8 degree sign, and a negative ground speed is shown as 0.
    std::snprintf(text, sizeof text, "TRK %03.0f\xC2\xB0  GS %3.0f KT", std::round(track) >= 360 ? 0.0 : std::round(track),
                  std::max(0.0, aircraft.ground_speed));
    label(cr, text, area.x + 6, area.y + 13.5, 11, kBandText);
    std::snprintf(text, sizeof text, "%g NM", range);
    cairo_text_extents_t e;
    // The label's font is set before measuring, so the extents match the drawn text and the range
    // ends 6 px from the right edge.
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_text_extents(cr, text, &e);
    label(cr, text, area.x + area.w - e.x_advance - 6, area.y + 13.5, 11, kBandText);
    // The restore also drops the clip set at the start.
    cairo_restore(cr);
}

}  // namespace panel::render
