// The radio stack at full size (window 31): the avionics rack the radios
// slide into, two bays side by side, dark round the units: the audio panel,
// both COM/NAV radios and the autopilot's knob panel on the left; the ADF
// receiver, DME, transponder and push-button autopilot on the right.
#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/parts.h"
#include "framework/numbers/windows.h"

namespace demo {

void paint_radio_stack(const Panel& panel, Painting& p) {
    constexpr uint32_t kStack = sim::kWindowRadioStack;
    const double w = p.width(), h = p.height();
    art::panel_face(p.day(), {0, 0, w, h}, kRackPaint);
    radio_rack(p, around(panel, kStack, {"Radios!AudioPanel", "Radios!RadioComNav1", "Radios!RadioAP2"}, 6));
    radio_rack(p, around(panel, kStack, {"Radios!RadioAdf", "Radios!RadioAP"}, 6));
    for (const Placed& g : panel.gauges(kStack)) face_shadow(p.day(), g, panel.face(g.gauge));
    const Placed ap = panel.gauge(kStack, "Radios!RadioAP");
    p.placard({ap.x + 60, ap.y + ap.h + 60, ap.w - 120, 56},
              "AUTOPILOT: DISCONNECT BEFORE LANDING\nCHECK TRIM BEFORE ENGAGING", 11);
    p.flood({w / 2, h / 2, w, h, 0.5});
}

}  // namespace demo
