// The painted parts the demo aircraft's windows share: the panel's sheet
// metal and its sub-panels, screws, the shadows instruments cast, slots for
// levers, the glareshield, and drawing in a gauge's own face pixels.
#pragma once

#include <initializer_list>
#include <string_view>

#include "aircraft/demo/art/painting.h"
#include "aircraft/demo/art/panel.h"
#include "art/draw.h"

namespace demo {

// The panel's paint: a satin mid-grey, a little lighter than the black
// instrument cases so that they stand out from it.
inline constexpr art::FaceStyle kPanelPaint{{72, 74, 78}, {60, 62, 66}, 0.0, 0.0, 0.0, 0.0, 0.022, 1.0};
// A sub-panel: a plate of the same paint, screwed on, its edge bevelled.
inline constexpr art::FaceStyle kSubPanel{{76, 78, 82}, {62, 64, 68}, 5.0, 2.0, 0.22, 0.55, 0.022, 1.0};
// The black crackle finish of the radio rack and the glareshield's trim.
inline constexpr art::FaceStyle kRackPaint{{34, 34, 36}, {26, 26, 28}, 3.0, 1.5, 0.14, 0.5, 0.05, 1.0};
// Small legends on the panel.
inline constexpr art::LabelStyle kPanelLegend{{226, 226, 220}, "DejaVu Sans Condensed", true, 0.55, 0.10};

// Draws on a canvas in a placed gauge's face pixels (and in its sub-pixels
// where it is scaled) for as long as it lives.
class InFace {
public:
    InFace(art::Canvas& canvas, const Placed& placed);
    ~InFace();
    InFace(const InFace&) = delete;
    InFace& operator=(const InFace&) = delete;

private:
    cairo_t* cr_;
};

// Something lit at night, drawn in a gauge's face pixels.
void lit_in_face(Painting& p, const Placed& placed,
                 const std::function<void(art::Canvas&, const art::LabelStyle&)>& draw,
                 const art::LabelStyle& style = kPanelLegend);

// A plate filling `area` with a screw every `pitch` pixels or so along its
// edges (none for a pitch of 0).
void sub_panel(Painting& p, const art::Rect& area, double pitch, const art::FaceStyle& style = kSubPanel);
// Screws along the edges of `area`, `inset` in from them.
void edge_screws(art::Canvas& c, const art::Rect& area, double inset, double pitch, double radius,
                 const art::ScrewStyle& style = art::kPanelScrew);

// The soft shadow a gauge's face casts on the panel behind it: the shape
// its root picture draws, down and to the right of it.
void face_shadow(art::Canvas& c, const Placed& placed, const Face& face);

// A slot cut through the panel for a lever to slide in: dark inside, its
// upper wall in shade and its lower lip catching the light.
void slot(art::Canvas& c, const art::Rect& area, double radius);
// A recess in the panel (a rack opening, a well): a dark floor with soft
// walls, deeper at the top where the light does not reach.
void recess(art::Canvas& c, const art::Rect& area, double radius, art::Rgb floor = {30, 30, 32});

// The glareshield over the panel's top edge: black padded vinyl from its top
// at `top` to its rolled lip at `lip`, shading the panel below it.
void glareshield(Painting& p, double top, double lip);

// The union of the named gauges' boxes in a window, grown by `margin`.
art::Rect around(const Panel& panel, uint32_t window, std::initializer_list<const char*> names, double margin);

// Legends of one or more lines (separated by '\n'), centred on x, the first
// baseline at y, lit at night.
void legend_lines(Painting& p, std::string_view text, double x, double y, double size,
                  const art::LabelStyle& style = kPanelLegend);
// A group's name over a line from x0 to x1 at height y whose ends turn
// down, as engraved over a row of switches.
void bracket_legend(Painting& p, std::string_view text, double x0, double x1, double y);
// An engraved arrow, lit at night.
void lit_arrow(Painting& p, double cx, double cy, double size, art::Direction direction);

// The panel's rolled lower edge, over its last pixels down to `bottom`.
void panel_bottom_edge(Painting& p, double bottom);
// The radio rack: the opening the radios slide into, dark round them.
void radio_rack(Painting& p, const art::Rect& area);

// A tick mark across (x0,y0)-(x1,y1) in `width`, lit at night.
void lit_line(Painting& p, double x0, double y0, double x1, double y1, double width);

}  // namespace demo
