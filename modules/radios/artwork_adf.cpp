// The ADF receiver's artwork: its control head and the OFF/VOL knob at OFF
// and at VOL.
//
// Everything is laid out in face pixels from layout_adf.h, the geometry the
// receiver's text box, knob icon and mouse areas use too. The OFF/VOL knob is
// centred on the gap between its OFF and VOL areas, so a click on its left
// side turns it off and on its right side on.
// The face is drawn at the same physical width as the COM/NAV radio's 600 px
// face, so its parts are the radio's sizes times kScale.
#include <iterator>
#include <vector>

#include "art/canvas.h"
#include "art/draw.h"
#include "art/module_artwork.h"
#include "modules/radios/artwork_family.h"
#include "modules/radios/artwork_parts.h"
#include "modules/radios/bitmaps.h"
#include "modules/radios/layout_adf.h"

namespace {

using art::Align;
using art::Canvas;
using art::Rect;

namespace layout = radios::adf_layout;

using art::rect;

constexpr int kFaceWidth = layout::kFace.width;
constexpr int kFaceHeight = layout::kFace.height;
constexpr double kScale = kFaceWidth / 600.0;

// The stack's faceplate, its screws at this unit's scale.
constexpr art::FaceplateScrews kScrews = art::faceplate_screws(kScale, {-30.0, 44.0, 8.0, 63.0});

constexpr art::LabelStyle kLegend = art::kEngravedSmall;

// The frequency display: dark glass behind the text box, down to the bottom
// of the digit areas, in a raised black bezel.
constexpr Rect kFrequencyText = rect(layout::kFrequencyText);
constexpr double kGlassTop = kFrequencyText.y - 4;
constexpr Rect kGlass{kFrequencyText.x - 6, kGlassTop, kFrequencyText.w + 12, layout::kDigitsBottom - kGlassTop};
constexpr double kGlassBezel = 3.0;

// The OFF/VOL knob: drawn in its own box, placed on the face where the icon sits.
constexpr double kPowerBoxX = layout::kPowerKnob.x;
constexpr double kPowerBoxY = layout::kPowerKnob.y;
constexpr double kPowerCx = layout::kPowerKnobX - layout::kPowerKnob.x;  // within its box
constexpr double kPowerCy = layout::kPowerKnobSize.height / 2.0;
constexpr double kPowerRadius = 19;
constexpr int kPowerRidges = 28;
constexpr double kPowerOffAngle = -45.0;
constexpr double kPowerOnAngle = 60.0;
constexpr double kPowerLabelSize = 7.5;

// The receiver's mode buttons, ANT, ADF and BFO; ADF is pressed in.
constexpr double kButtonY = 40;
constexpr double kButtonWidth = 30;
constexpr double kButtonHeight = 19;
constexpr double kButtonX[3] = {28, 64, 100};
constexpr const char* kButtonNames[3] = {"ANT", "ADF", "BFO"};
constexpr int kPressedButton = 1;

constexpr double kBottomLine = kFaceHeight - 22 * kScale;

void draw_power_knob(Canvas& canvas, double box_x, double box_y, double angle) {
    const double cx = box_x + kPowerCx, cy = box_y + kPowerCy;
    art::knob_ribbed(canvas, cx, cy, kPowerRadius, kPowerRidges);
    art::pointer_mark(canvas, cx, cy, kPowerRadius * art::kBlackKnob.cap_fraction, angle,
                      {{240, 240, 236}, 0.28, 0.96, 2.0});
}

void draw_power_scale(Canvas& canvas) {
    const double cx = kPowerBoxX + kPowerCx, cy = kPowerBoxY + kPowerCy;
    art::engraved_tick(canvas, cx, cy, kPowerRadius + 3, kPowerRadius + 7, kPowerOffAngle, 1.5, kLegend);
    art::engraved_wedge(canvas, cx, cy, kPowerRadius + 5.5, 22, 100, 0.7, 3.5, kLegend);
    art::engraved_label(canvas, "OFF", cx - 21, kPowerBoxY - 2, kPowerLabelSize, Align::kCentre, kLegend);
    art::engraved_label(canvas, "VOL", cx + 24, kPowerBoxY - 2, kPowerLabelSize, Align::kCentre, kLegend);
}

void draw_display(Canvas& canvas) {
    radios::draw_display_glass(canvas, kGlass, kGlassBezel);
    // What the window shows, beside it.
    const double right = kGlass.x + kGlass.w + kGlassBezel + 6;
    art::engraved_label(canvas, "kHz", right, kGlass.y + kGlass.h - 6, 8, Align::kLeft, kLegend);
    art::engraved_label(canvas, "FREQ", kGlass.x - kGlassBezel - 6, kGlass.y + 12, 8, Align::kRight, kLegend);
}

void draw_buttons(Canvas& canvas) {
    for (int i = 0; i < 3; ++i) {
        art::push_button(canvas, {kButtonX[i], kButtonY, kButtonWidth, kButtonHeight}, i == kPressedButton,
                         kButtonNames[i], 6.5);
    }
    const double left = kButtonX[0], right = kButtonX[2] + kButtonWidth;
    art::engraved_label(canvas, "MODE", (left + right) / 2, kButtonY - 6, 7, Align::kCentre, kLegend);
}

void draw_face(Canvas& canvas) {
    const double w = canvas.width();
    art::radio_faceplate(canvas, kScrews);

    draw_display(canvas);
    draw_buttons(canvas);
    draw_power_scale(canvas);
    draw_power_knob(canvas, kPowerBoxX, kPowerBoxY, kPowerOffAngle);

    radios::draw_maker_mark(canvas, 150, kBottomLine, kScale, "NR 350");
    art::engraved_label(canvas, "ADF", w - kScrews.inset - 14 * kScale, kBottomLine, 11 * kScale, Align::kRight);
}

void draw_knob_off(Canvas& canvas) { draw_power_knob(canvas, 0, 0, kPowerOffAngle); }
void draw_knob_on(Canvas& canvas) { draw_power_knob(canvas, 0, 0, kPowerOnAngle); }

// The declared size of bitmap `id`, to hold the layout above to it.
constexpr bool declared_as(uint32_t id, int width, int height) {
    for (const BitmapResource& b : radios::kBitmaps) {
        if (b.id == id) return b.width == width && b.height == height;
    }
    return false;
}

static_assert(declared_as(radios::kBmpAdfFace, kFaceWidth, kFaceHeight));
static_assert(declared_as(radios::kBmpAdfKnobOff, layout::kPowerKnobSize.width, layout::kPowerKnobSize.height) &&
              declared_as(radios::kBmpAdfKnobOn, layout::kPowerKnobSize.width, layout::kPowerKnobSize.height));

constexpr art::Drawing kDrawings[] = {
    {radios::kBmpAdfFace, draw_face},
    {radios::kBmpAdfKnobOff, draw_knob_off},
    {radios::kBmpAdfKnobOn, draw_knob_on},
};

// The glass lies behind the whole text box and every digit area.
static_assert(kGlass.y <= kFrequencyText.y && kGlass.y + kGlass.h >= kFrequencyText.y + kFrequencyText.h);
static_assert(kGlass.x <= layout::kDigits.x + layout::kHundredsUp.x &&
              kGlass.x + kGlass.w >= layout::kDigits.x + layout::kTenthsUp.x + layout::kTenthsUp.width);

}  // namespace

std::vector<art::Drawing> radios::adf_drawings() { return {std::begin(kDrawings), std::end(kDrawings)}; }
