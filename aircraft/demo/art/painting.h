// A window's painted background, by day and at night.
//
// A painter draws the panel by day on `day`. What lights itself at night
// (the engraved legends and placards, which are lit from inside the panel
// like a real aircraft's) it also draws, in white, on `glow`; and it names
// the flood lights that light the panel at night. `night()` makes the night
// picture from the three: the day picture dimmed to the cockpit's night
// light, brighter where a flood light falls, with the legends glowing warm
// white over it. Pure black stays pure black, so what is see-through by day
// (the windscreen, the wells of the gauges) is see-through at night too.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/basics.h"
#include "art/canvas.h"
#include "art/labels.h"

namespace demo {

// A pool of light on the panel: brightest at its centre, fading to nothing
// at the edge of the ellipse of half axes (rx, ry).
struct Flood {
    double cx = 0;
    double cy = 0;
    double rx = 0;
    double ry = 0;
    double strength = 0;  // added to the panel's night light at the centre
};

class Painting {
public:
    Painting(int width, int height);

    art::Canvas& day() { return day_; }
    art::Canvas& glow() { return glow_; }
    int width() const { return day_.width(); }
    int height() const { return day_.height(); }

    void flood(const Flood& f) { floods_.push_back(f); }

    // Something lit at night: drawn with `style` by day, and in glowing
    // white on the glow picture. `draw` is called once for each picture.
    void lit(const std::function<void(art::Canvas&, const art::LabelStyle&)>& draw,
             const art::LabelStyle& style = art::kEngravedWhite);

    // An engraved legend that is lit at night.
    void legend(std::string_view text, double x, double y, double size, art::Align align = art::Align::kCentre,
                const art::LabelStyle& style = art::kEngravedWhite);
    // A placard (see art::placard) whose letters are lit at night.
    void placard(const art::Rect& area, std::string_view text, double size,
                 const art::PlacardStyle& style = art::kBlackPlacard);

    // The picture at night.
    art::Canvas night() const;

private:
    art::Canvas day_;
    art::Canvas glow_;
    std::vector<Flood> floods_;
};

// The glowing white a lit legend is drawn in on the glow picture.
art::LabelStyle glowing(const art::LabelStyle& style);

}  // namespace demo
