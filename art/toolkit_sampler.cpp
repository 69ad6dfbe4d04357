// Draws one sample of every drawing primitive on a sheet, for judging the
// toolkit's look as a whole:
//
//   art_sampler OUT.png
//
// --help prints the usage and exits 0; any other option, or a missing or
// extra argument, is refused with the usage and exit status 2.
#include <array>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "art/command_line.h"
#include "art/draw.h"

namespace {

using namespace art;

// Every position below is set by hand to fit this sheet, and draw() fills the background to the
// same size.
constexpr int kWidth = 1400;
constexpr int kHeight = 1180;

void caption(Canvas& c, std::string_view text, double x, double y) {
    // Centred at x in the small engraved style, 10 units high.
    engraved_label(c, text, x, y, 10, Align::kCentre, kEngravedSmall);
}

// A round instrument: case, dial, ranges, graduations, numerals, needle, hub,
// bezel and glass, in the order a module draws them.
void instrument(Canvas& c, double x, double y, double side) {
    // r is 0.46 of the side, leaving a margin inside the square case; the dial is drawn at 0.93r
    // and the scale at 0.86r.
    const double cx = x + side / 2, cy = y + side / 2, r = side * 0.46;
    square_case(c, {x, y, side, side});
    dial_face(c, cx, cy, r * 0.93);
    // The scale sweeps 270 degrees, from -135 through the top to 135. The coloured bands below
    // pick their own spans along it at the same radius.
    const Arc arc{cx, cy, r * 0.86, -135, 135};
    scale_arc(c, {cx, cy, arc.r, -60, 75}, 0.05, kArcGreen);
    scale_arc(c, {cx, cy, arc.r, 75, 110}, 0.05, kArcYellow);
    scale_arc(c, {cx, cy, arc.r, 110, 113}, 0.10, kArcRed);
    scale_ticks(c, arc, 8, 4);
    // Eight numerals are spread along the same arc as the graduations.
    constexpr std::array<std::string_view, 8> numbers{"0", "5", "10", "15", "20", "25", "30", "35"};
    scale_numerals(c, arc, numbers);
    engraved_label(c, "RPM", cx, cy + r * 0.42, r * 0.13, Align::kCentre, kDialPrint);
    engraved_label(c, "x100", cx, cy + r * 0.58, r * 0.09, Align::kCentre, kDialPrint);
    // The needle comes after the print and before the hub, bezel and glass, so each later part is
    // painted over it.
    needle(c, cx, cy, r * 0.80, kWhiteNeedle);
    needle_hub(c, cx, cy, r * 0.09);
    round_bezel(c, cx, cy, r);
    glass_reflection(c, cx, cy, r * 0.92);
}

// A small clock-like dial with rotated numerals and a sword hand.
void clock(Canvas& c, double cx, double cy, double r) {
    dial_face(c, cx, cy, r * 0.92);
    // Numerals span 0 to 330 degrees while the graduations span the full circle; twelve labels
    // spread end to end over 330 degrees sit 30 degrees apart.
    const Arc arc{cx, cy, r * 0.86, 0, 330};
    scale_ticks(c, {cx, cy, arc.r, 0, 360}, 13, 4, {{238, 238, 232}, 0.12, 0.03, 0, 0, 0.05, 0.012});
    constexpr std::array<std::string_view, 12> hours{"12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    scale_numerals(c, arc, hours, {kDialPrint, 0.14, 0.68, false});
    // Two hands share the centre, a short sword at 0.62r and a longer lollipop at 0.8r, with the
    // hub drawn over both.
    needle(c, cx, cy, r * 0.62, kSwordHand);
    needle(c, cx, cy, r * 0.8, kLollipopNeedle);
    needle_hub(c, cx, cy, r * 0.08, kBlackHubWithPin);
    round_bezel(c, cx, cy, r, kChromeBezel);
    glass_reflection(c, cx, cy, r * 0.95);
}

// Needles on a dial strip, and hubs.
void draw_needles(Canvas& c) {
    const Rect strip{660, 70, 420, 280};
    panel_face(c, strip, {{36, 36, 38}, {26, 26, 28}, 4, 1.0, 0.1, 0.4, 0.02, 1});
    // needles and names are parallel arrays; the loop's count of 5 must match both.
    const NeedleStyle needles[] = {kWhiteNeedle, kLollipopNeedle, kThinPointer, kSwordHand, kOrangeMarker};
    const char* names[] = {"tapered", "lollipop", "thin", "sword", "marker"};
    for (int i = 0; i < 5; ++i) {
        // Rows fall 50 apart from y = 104 to 304, inside the strip, which ends at 350.
        const double y = strip.y + 34 + i * 50;
        needle(c, strip.x + 70, y, 200, needles[i]);
        // Odd rows get the hub with a pin, even rows the plain black hub.
        needle_hub(c, strip.x + 70, y, 9, i % 2 ? kBlackHubWithPin : kBlackHub);
        engraved_label(c, names[i], strip.x + 300, y + 4, 11, Align::kLeft, kEngravedSmall);
    }
    needle_hub(c, strip.x + 380, strip.y + 240, 16, kAluminiumHub);
}

// Windows: recessed, LCD, drum counters.
void draw_windows(Canvas& c) {
    recessed_window(c, {1110, 70, 260, 60});
    // Right-aligned at 1350, inside the window spanning 1110 to 1370, with its baseline at 116,
    // between the window's top at 70 and bottom at 130.
    engraved_label(c, "118.00", 1350, 116, 34, Align::kRight, {{255, 150, 40}, "DSEG7 Classic", false, 0, 0});
    caption(c, "recessed_window", 1240, 148);
    lcd_window(c, {1110, 166, 125, 44}, "888.8", kGreenLcd);
    lcd_window(c, {1245, 166, 125, 44}, "88.88", kAmberLcd);
    caption(c, "lcd_window", 1240, 228);
    drum_digits(c, {1110, 246, 130, 40}, "7700");
    drum_digits(c, {1250, 246, 120, 40}, "1234", 0.35, kWhiteDrum);
    caption(c, "drum_digits", 1240, 304);
}

// Knobs.
void draw_knobs(Canvas& c) {
    // One row for all knobs; each caption sits 52 below its knob's centre.
    const double ky = 430;
    knob_plain(c, 70, ky, 30);
    caption(c, "knob_plain", 70, ky + 52);
    knob_ribbed(c, 170, ky, 30, 36);
    // The mark's radius is 30 times kBlackKnob's cap fraction, tying it to the 30-unit knob beside
    // it.
    pointer_mark(c, 170, ky, 30 * kBlackKnob.cap_fraction, -40);
    caption(c, "knob_ribbed", 170, ky + 52);
    knob_dual_concentric(c, 290, ky, 34, 20);
    caption(c, "knob_dual_concentric", 290, ky + 52);
    knob_ribbed(c, 410, ky, 30, 40, kSilverCapKnob);
    caption(c, "silver cap", 410, ky + 52);
    knob_ribbed(c, 510, ky, 30, 44, kAluminiumKnob);
    caption(c, "aluminium", 510, ky + 52);
    knob_with_flats(c, 610, ky, 30, 30);
    caption(c, "knob_with_flats", 610, ky + 52);
    bug_knob(c, 710, ky, 22);
    caption(c, "bug_knob", 710, ky + 52);
    // Four screws at x = 770, 800, 830 and 860, sizes 6 to 9, turned 0, 15, 30 and 45 degrees,
    // alternating styles; the caption at 815 is their midpoint.
    for (int i = 0; i < 4; ++i) screw(c, 770 + i * 30, ky, 6 + i, 15.0 * i, i % 2 ? kBlackScrew : kPanelScrew);
    caption(c, "screw", 815, ky + 52);
}

// Switches and buttons.
void draw_switches(Canvas& c) {
    const double sy = 600;
    toggle_switch(c, 70, sy, 16, true);
    caption(c, "toggle up", 70, sy + 62);
    toggle_switch(c, 150, sy, 16, false);
    caption(c, "toggle down", 150, sy + 62);
    toggle_switch(c, 230, sy, 16, true, kBlackToggle);
    caption(c, "black bat", 230, sy + 62);
    // Rockers are 76 high from sy - 40, so they centre just above the row line; the caption at 370
    // is the middle of the three (290 to 450).
    rocker(c, {290, sy - 40, 40, 76}, true, "PITOT");
    rocker(c, {350, sy - 40, 40, 76}, false, "PITOT");
    rocker(c, {410, sy - 40, 40, 76}, true, "BAT", kRedRocker);
    caption(c, "rocker on / off / red", 370, sy + 62);
    // Buttons 56 high from sy - 28 centre on the row; "\n" splits the legend into two lines, and
    // the caption at 584 centres the three buttons (490 to 678).
    push_button(c, {490, sy - 28, 56, 56}, false, "GPS\nNAV", 9);
    push_button(c, {556, sy - 28, 56, 56}, true, "GPS\nNAV", 9);
    push_button(c, {622, sy - 28, 56, 56}, false, "TEST", 9, kGreyButton);
    caption(c, "push_button up / pressed", 584, sy + 62);
}

// Lamps and annunciators.
void draw_lamps(Canvas& c) {
    const double ly = 760;
    // colours and lamp_names are parallel arrays; the same colours are reused for the annunciator
    // tiles.
    const LampColour colours[] = {LampColour::kGreen, LampColour::kAmber, LampColour::kRed, LampColour::kBlue,
                                  LampColour::kWhite};
    const char* lamp_names[] = {"GEAR", "LOW FUEL", "WARN", "MKR", "TEST"};
    for (int i = 0; i < 5; ++i) {
        lamp(c, 60 + i * 90, ly, 14, colours[i], true, lamp_names[i]);
        // The unlit row sits 80 below the lit one and alternates dome and jewel styles.
        lamp(c, 60 + i * 90, ly + 80, 14, colours[i], false, lamp_names[i], i % 2 ? kDomeLamp : kJewelLamp);
    }
    const char* tiles[] = {"GEAR\nDOWN", "LOW\nVOLTS", "OIL\nPRESS", "AP\nTRIM", "DOOR\nAJAR"};
    for (int i = 0; i < 5; ++i) {
        // Tiles are 88 wide on a 100 pitch, lit above and unlit 80 lower.
        annunciator(c, {500 + i * 100.0, ly - 24, 88, 44}, tiles[i], 9, colours[i], true);
        annunciator(c, {500 + i * 100.0, ly + 56, 88, 44}, tiles[i], 9, colours[i], false);
    }
    caption(c, "lamp and annunciator, lit and unlit", 500, ly + 128);
}

// Placards and engraving.
void draw_placards(Canvas& c) {
    const double py = 960;
    placard(c, {40, py, 200, 36}, "MANEUVERING SPEED\n112 KIAS", 8);
    placard(c, {260, py, 160, 36}, "NO SMOKING", 10, kWhitePlacard);
    // A copy of the shared style with rivets turned on, so kBlackPlacard itself stays unchanged.
    PlacardStyle riveted = kBlackPlacard;
    riveted.rivets = true;
    placard(c, {440, py, 200, 24}, "COWL FLAPS", 9, riveted);
    engraved_label(c, "ENGRAVED LABEL", 680, py + 22, 14);
    engraved_arrow(c, 860, py + 16, 9, Direction::kUp);
    engraved_arrow(c, 880, py + 16, 9, Direction::kDown);
    engraved_tick(c, 940, py + 40, 20, 30, -30, 2);
    engraved_wedge(c, 940, py + 40, 26, 0, 90, 1, 5);
    caption(c, "placard, engraving", 500, py + 64);
}

// Faces and finishes.
void draw_faces(Canvas& c) {
    panel_face(c, {900, 420, 470, 120}, kBrushedFace);
    engraved_label(c, "kBrushedFace", 920, 450, 12);
    panel_face(c, {900, 560, 470, 120}, kAnodisedFace);
    engraved_label(c, "kAnodisedFace", 920, 590, 12);
    square_case(c, {1000, 760, 160, 160});
    caption(c, "square_case", 1080, 940);
    round_bezel(c, 1270, 840, 70);
    dial_face(c, 1270, 840, 64);
    round_bezel(c, 1270, 840, 70);
    glass_reflection(c, 1270, 840, 65);
    caption(c, "round_bezel", 1270, 940);
}

void draw(Canvas& c) {
    // The background comes first because every later drawing is painted over it.
    panel_face(c, {0, 0, kWidth, kHeight}, kPanelSheet);
    engraved_label(c, "Drawing toolkit sampler", 24, 34, 20);

    // Instruments.
    instrument(c, 24, 56, 300);
    clock(c, 500, 206, 120);
    draw_needles(c);
    draw_windows(c);
    draw_knobs(c);
    draw_switches(c);
    draw_lamps(c);
    draw_placards(c);
    draw_faces(c);
}

void print_usage(std::FILE* to, const char* program) { std::fprintf(to, "usage: %s OUT.png\n", program); }

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "art_sampler";
    // Help is checked before the option and argument checks, so --help exits 0.
    if (asks_for_help(argc, argv)) {
        print_usage(stdout, program);
        return 0;
    }
    if (const char* option = first_option(argc, argv)) {
        std::fprintf(stderr, "%s: unknown option %s\n", program, option);
        print_usage(stderr, program);
        return 2;
    }
    if (argc != 2) {
        std::fprintf(stderr, "%s: one output file is needed\n", program);
        print_usage(stderr, program);
        return 2;
    }
    try {
        // The canvas takes the same size the background in draw() fills.
        Canvas canvas(kWidth, kHeight);
        draw(canvas);
        canvas.write_png(argv[1]);
    } catch (const std::exception& e) {
        // Errors are prefixed with a fixed name rather than argv[0] and give exit status 1.
        std::fprintf(stderr, "art_sampler: %s\n", e.what());
        return 1;
    }
    return 0;
}
