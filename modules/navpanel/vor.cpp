// The two course indicators, "Vor1" and "Vor2": one design, a row per unit.
//
// "Vor1" shows the NAV 1 receiver with its glideslope and obeys the GPS
// switch: while it is on, the NAV flag shows and the GS flag hides whatever
// the receiver says. Its flag windows read the receiver's state through the
// module's own variable records, looked up afresh at every update. "Vor2"
// shows NAV 2: its flag window follows its own variable and its needle the
// raw deviation. The OBS knobs send the host's events; a click in the middle
// of either instrument shows or hides its green course readout.
#include "framework/services.h"
#include "framework/text_format.h"
#include "modules/navpanel/bitmaps.h"
#include "modules/navpanel/gauges.h"
#include "modules/navpanel/instruments.h"
#include "modules/navpanel/layout_vor.h"

namespace navpanel {
namespace {

using namespace vor_layout;

// ---------------------------------------------------------------------------
// Module-level state

// The readouts' show/hide switches: each shows its course while 1.
int8_t vor1_show_course = 0;
int8_t vor2_show_course = 0;

// What "Vor1"'s flags read, one record per host variable.
MODULE_VAR vor1_to_from_var = module_var(kVarNav1ToFrom);
MODULE_VAR vor1_glideslope_flag_var = module_var(kVarNav1GlideslopeFlag);
MODULE_VAR gps_switch_var = module_var(kVarGpsSwitch);

// Icon states of the TO/FROM window and the glideslope flag window.
constexpr double kTo = 0, kFrom = 1, kNavFlag = 2, kNoIcon = -1;
constexpr double kGsHidden = 0, kGsShown = 1;

// ---------------------------------------------------------------------------
// Callbacks

// The needles stop at full deflection.
double GAUGE_CALL deviation_limiter(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number, -kVor1FullScale, kVor1FullScale);
}

// The GPS switch shows the NAV flag; otherwise TO for 1, FROM for 2, the NAV
// flag for anything else.
double GAUGE_CALL vor1_to_from(ELEMENT_ICON*) {
    lookup_var(&vor1_to_from_var);
    lookup_var(&gps_switch_var);
    if (gps_switch_var.value.number != 0) return kNavFlag;
    switch (vor1_to_from_var.value.integer) {
        case 1: return kTo;
        case 2: return kFrom;
        default: return kNavFlag;
    }
}

// The GPS switch hides the GS flag; otherwise it shows while the receiver
// has no usable glideslope.
double GAUGE_CALL vor1_glideslope_flag(ELEMENT_ICON*) {
    lookup_var(&vor1_glideslope_flag_var);
    lookup_var(&gps_switch_var);
    if (gps_switch_var.value.number != 0) return kGsHidden;
    return vor1_glideslope_flag_var.value.number != 0 ? kGsShown : kGsHidden;
}

// The low 16 bits of NAV 2's state: TO for 1, FROM for 2, the NAV flag for 0,
// no icon for anything else.
double GAUGE_CALL vor2_to_from(ELEMENT_ICON* element) {
    switch (static_cast<uint16_t>(element->source.value.integer)) {
        case 0: return kNavFlag;
        case 1: return kTo;
        case 2: return kFrom;
        default: return kNoIcon;
    }
}

// "%3d" of the selected course while the readout is switched on, else empty.
double course_readout(ELEMENT_STRING* element, int8_t show) {
    double v = element->source[0].value.number;
    if (show == 1) {
        format_text(element, "%3d", truncate_to_int32(v));
    } else {
        clear_text(element);
    }
    return v;
}

double GAUGE_CALL vor1_readout(ELEMENT_STRING* element) { return course_readout(element, vor1_show_course); }
double GAUGE_CALL vor2_readout(ELEMENT_STRING* element) { return course_readout(element, vor2_show_course); }

int32_t GAUGE_CALL vor1_centre_click(int32_t, int32_t, uint32_t) {
    vor1_show_course = static_cast<int8_t>(1 - vor1_show_course);
    return 0;
}

int32_t GAUGE_CALL vor2_centre_click(int32_t, int32_t, uint32_t) {
    vor2_show_course = static_cast<int8_t>(1 - vor2_show_course);
    return 0;
}

// ---------------------------------------------------------------------------
// Records shared by both indicators

constexpr FAILURE_RECORD vor1_failures[] = {
    {kFailElectrical, kNotDrawn, 0}, {kFailAvionics, kNotDrawn, 0}, {kFailNav1, kNotDrawn, 0}, {0, 0, 0}};
constexpr FAILURE_RECORD vor2_failures[] = {{kFailElectrical, kNotDrawn, 0}, {kFailNav2, kNotDrawn, 0}, {0, 0, 0}};

constinit CalibrationTable<3> vor1_course_scale = calibration_table(kVor1CourseCalibration);
constinit CalibrationTable<3> vor1_glideslope_scale = calibration_table(kGlideslopeCalibration);
constinit CalibrationTable<3> vor2_course_scale = calibration_table(kVor2CourseCalibration);

constexpr TextStyle kReadoutStyle = {.font = "Quartz",
                                     .foreground = rgb(0, 255, 0),
                                     .background = rgb(100, 100, 100),
                                     .highlight = rgb(92, 92, 92)};

// What tells one indicator from the other.
struct VorUnit {
    int32_t face_bitmap;
    int32_t card_bitmap;
    int32_t needle_bitmap;
    int32_t to_from_bitmap;
    PIXPOINT to_from_position;
    uint32_t course;          // selected course: card and readout
    uint32_t deviation;       // course deviation
    uint32_t to_from;         // the TO/FROM window's own variable
    Calibration course_scale;
    NeedleCallback course_callback;  // none: the raw deviation
    IconCallback to_from_callback;
    StringCallback readout;
    MouseHandler centre_click;
    const FAILURE_RECORD* failures;
    uint32_t help;
    uint32_t knob_help;
    uint32_t obs_dec;
    uint32_t obs_inc;
    // The glideslope flag and needle ("Vor1" only).
    bool glideslope;
};

constexpr VorUnit kVor1 = {
    .face_bitmap = kBmpVor1Face,
    .card_bitmap = kBmpVor1Card,
    .needle_bitmap = kBmpVor1Needle,
    .to_from_bitmap = kBmpVor1To,
    .to_from_position = kVor1ToFrom,
    .course = kVarNav1Obs,
    .deviation = kVarNav1CourseDeviation,
    .to_from = kVarNav1IndicatorToFrom,
    .course_scale = calibration(vor1_course_scale),
    .course_callback = deviation_limiter,
    .to_from_callback = vor1_to_from,
    .readout = vor1_readout,
    .centre_click = vor1_centre_click,
    .failures = vor1_failures,
    .help = kHelpVor1,
    .knob_help = kHelpVor1Obs,
    .obs_dec = kEventNav1ObsDec,
    .obs_inc = kEventNav1ObsInc,
    .glideslope = true,
};

constexpr VorUnit kVor2 = {
    .face_bitmap = kBmpVor2Face,
    .card_bitmap = kBmpVor2Card,
    .needle_bitmap = kBmpVor2Needle,
    .to_from_bitmap = kBmpVor2To,
    .to_from_position = kVor2ToFrom,
    .course = kVarNav2Obs,
    .deviation = kVarNav2CourseDeviation,
    .to_from = kVarNav2ToFrom,
    .course_scale = calibration(vor2_course_scale),
    .course_callback = nullptr,
    .to_from_callback = vor2_to_from,
    .readout = vor2_readout,
    .centre_click = vor2_centre_click,
    .failures = vor2_failures,
    .help = kHelpVor2,
    .knob_help = kHelpVor2Obs,
    .obs_dec = kEventNav2ObsDec,
    .obs_inc = kEventNav2ObsInc,
    .glideslope = false,
};

// Every record of one indicator, from the last drawn back to the face. Each
// element is the only child of the one drawn before it: face, card, TO/FROM
// window, glideslope flag, course needle, glideslope needle, readout ("Vor2"
// leaves out the two glideslope elements; its records stay empty).
struct VorRecords {
    ELEMENT_STRING readout;
    ELEMENT_HEADER* glideslope_needle_children[2];
    ELEMENT_NEEDLE glideslope_needle;
    ELEMENT_HEADER* course_needle_children[2];
    ELEMENT_NEEDLE course_needle;
    ELEMENT_HEADER* glideslope_flag_children[2];
    ELEMENT_ICON glideslope_flag;
    ELEMENT_HEADER* to_from_children[2];
    ELEMENT_ICON to_from;
    ELEMENT_HEADER* card_children[2];
    ELEMENT_SPRITE card;
    ELEMENT_HEADER* face_children[2];
    ELEMENT_STATIC_IMAGE face;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[8];
};

// One indicator's records, built in place: `r` is the object being
// initialised, so the child lists can point at its own elements.
constexpr VorRecords vor_records(VorRecords& r, GAUGEHDR* gauge, const VorUnit& u) {
    return VorRecords{
        .readout = text_string(gauge, kReadoutStyle,
                               {.position = kReadoutPosition,
                                .size = kReadoutSize,
                                .max_length = 3,
                                .tokens = {u.course, 0, 0},
                                .callback = u.readout,
                                .image_flags = 0x7}),
        .glideslope_needle_children = {&r.readout.header, nullptr},
        .glideslope_needle = u.glideslope ? needle(gauge, {.bitmap = u.needle_bitmap,
                                                           .pivot = kGlideslopePivot,
                                                           .bitmap_pivot = kGlideslopeHub,
                                                           .token = kVarNav1GlideslopeDeviation,
                                                           .calibration = calibration(vor1_glideslope_scale),
                                                           .rate_limit = 6,
                                                           .callback = deviation_limiter,
                                                           .image_flags = 0x4003,
                                                           .failures = u.failures,
                                                           .children = r.glideslope_needle_children})
                                          : ELEMENT_NEEDLE{},
        .course_needle_children = {u.glideslope ? &r.glideslope_needle.header : &r.readout.header, nullptr},
        .course_needle = needle(gauge, {.bitmap = u.needle_bitmap,
                                        .pivot = kCoursePivot,
                                        .bitmap_pivot = kCourseHub,
                                        .token = u.deviation,
                                        .calibration = u.course_scale,
                                        .rate_limit = 6,
                                        .callback = u.course_callback,
                                        .image_flags = 0x4003,
                                        .failures = u.failures,
                                        .children = r.course_needle_children}),
        .glideslope_flag_children = {&r.course_needle.header, nullptr},
        .glideslope_flag = u.glideslope ? icon(gauge, kBmpVor1GsHidden, 2, kGsFlag, 0x4003, u.failures,
                                               kVarNav1IndicatorGlideslopeFlag, vor1_glideslope_flag,
                                               r.glideslope_flag_children)
                                        : ELEMENT_ICON{},
        .to_from_children = {u.glideslope ? &r.glideslope_flag.header : &r.course_needle.header, nullptr},
        .to_from = icon(gauge, u.to_from_bitmap, 3, u.to_from_position, 0x4003, u.failures, u.to_from,
                        u.to_from_callback, r.to_from_children),
        .card_children = {&r.to_from.header, nullptr},
        .card = sprite(gauge, {.bitmap = u.card_bitmap,
                               .position = {0, 0},
                               .offset = kCardCentre,
                               .rotation = {.token = u.course, .scale = 1.0},
                               .texture_scale_x = kCardScale,
                               .texture_scale_y = kCardScale,
                               .image_flags = 0x4083,
                               .children = r.card_children}),
        .face_children = {&r.card.header, nullptr},
        .face = static_image(gauge, u.face_bitmap, {0, 0}, 0x4001, r.face_children),
        .elements = {&r.face.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, u.help),
                mouse_parent(kObsKnob, u.knob_help),
                mouse_event(kKnobLeftHalf, kCursorDown, kStep, u.obs_dec),
                mouse_event(kKnobRightHalf, kCursorUp, kStep, u.obs_inc),
                mouse_end_parent(),
                mouse_handler(kMiddle, kCursorHand, kClick, u.centre_click),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

constinit VorRecords vor1 = vor_records(vor1, &vor1_gauge, kVor1);
constinit VorRecords vor2 = vor_records(vor2, &vor2_gauge, kVor2);

}  // namespace

// "Vor1" and "Vor2"
GAUGEHDR vor1_gauge = gauge_header("Vor1", vor1.elements, 110, vor1.mouse);
GAUGEHDR vor2_gauge = gauge_header("Vor2", vor2.elements, 110, vor2.mouse);

}  // namespace navpanel
