// The temperature gauges, "Egt" and "TempAir".
//
// "Egt" shows the exhaust gas temperature in degrees Fahrenheit and a red
// reference pointer that the pilot sets with the screw: the reference is the
// module's own, 0 to 16384, moved 512 per click and fresh at every load.
// "TempAir" shows the outside air temperature in degrees Fahrenheit.
#include "modules/gyropanel/bitmaps.h"
#include "modules/gyropanel/gauges.h"
#include "modules/gyropanel/instruments.h"
#include "modules/gyropanel/layout_egt.h"
#include "modules/gyropanel/layout_oat.h"

namespace gyropanel {
namespace {

// ===========================================================================
// "Egt"

namespace egt {

using namespace egt_layout;

// ---------------------------------------------------------------------------
// Module-level state: the reference pointer, starting in the middle of its scale.

constexpr double kReferenceStep = 512;
double egt_reference = kReferenceTop / 2;

// ---------------------------------------------------------------------------
// Callbacks

// Degrees Rankine to degrees Fahrenheit, held on the printed arc.
double GAUGE_CALL exhaust_rule(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number - 459.67, kBottom, kTop);
}

double GAUGE_CALL reference_rule(ELEMENT_NEEDLE*) { return egt_reference; }

int32_t GAUGE_CALL raise_reference(int32_t, int32_t, uint32_t) {
    egt_reference += kReferenceStep;
    if (egt_reference > kReferenceTop) egt_reference = kReferenceTop;
    return 0;
}

int32_t GAUGE_CALL lower_reference(int32_t, int32_t, uint32_t) {
    egt_reference -= kReferenceStep;
    if (egt_reference < 0) egt_reference = 0;
    return 0;
}

// ---------------------------------------------------------------------------
// Records

// The exhaust needle goes with the electrics and the engine; the reference
// pointer stays.
constexpr FAILURE_RECORD exhaust_failures[] = {{kFailElectrical, kNotDrawn, 0}, {kFailEngine, kNotDrawn, 0}, {0, 0, 0}};

constinit CalibrationTable<3> exhaust_scale = calibration_table(kCalibration);
constinit CalibrationTable<2> reference_scale = calibration_table(kReferenceCalibration);

// Draw order: face, exhaust needle, reference pointer, lower bezel over both
// roots; each the only child of the one before.
ELEMENT_STATIC_IMAGE lower_bezel = static_image(&egt_gauge, kBmpEgtLowerBezel, {0, 0}, 0x4003);
ELEMENT_HEADER* reference_children[] = {&lower_bezel.header, nullptr};

ELEMENT_NEEDLE reference = needle(&egt_gauge, {.bitmap = kBmpEgtReference,
                                               .pivot = kReferencePivot,
                                               .bitmap_pivot = kReferenceHub,
                                               .token = 0,
                                               .calibration = calibration(reference_scale),
                                               .rate_limit = 6,
                                               .callback = reference_rule,
                                               .image_flags = 0x4003,
                                               .children = reference_children});
ELEMENT_HEADER* exhaust_children[] = {&reference.header, nullptr};

ELEMENT_NEEDLE exhaust = needle(&egt_gauge, {.bitmap = kBmpEgtNeedle,
                                             .pivot = kNeedlePivot,
                                             .bitmap_pivot = kNeedleHub,
                                             .token = kVarExhaustGasTemperature,
                                             .calibration = calibration(exhaust_scale),
                                             .rate_limit = 6,
                                             .callback = exhaust_rule,
                                             .image_flags = 0x4003,
                                             .failures = exhaust_failures,
                                             .children = exhaust_children});
ELEMENT_HEADER* face_children[] = {&exhaust.header, nullptr};

ELEMENT_STATIC_IMAGE face = static_image(&egt_gauge, kBmpEgtFace, {0, 0}, 0x4001, face_children);
ELEMENT_HEADER* elements[] = {&face.header, nullptr};

// The screw's halves cover only its upper half.
MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpExhaustGasTemperature),
    mouse_parent(kScrewBox, kHelpExhaustGasTemperature),
    mouse_handler(kScrewLeftHalf, kCursorDown, kStep, lower_reference),
    mouse_handler(kScrewRightHalf, kCursorUp, kStep, raise_reference),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace egt

// ===========================================================================
// "TempAir"

namespace oat {

using namespace oat_layout;

// The host value times 256 is degrees Celsius; the dial reads Fahrenheit.
double GAUGE_CALL air_rule(ELEMENT_NEEDLE* element) {
    return clamp_to_scale(element->source.value.number * 256 * 1.8 + 32, kBottom, kTop);
}

constexpr FAILURE_RECORD needle_failures[] = {{kFailElectrical, kNotDrawn, 0}, {0, 0, 0}};

constinit CalibrationTable<5> air_scale = calibration_table(kCalibration);

ELEMENT_NEEDLE air_needle = needle(&tempair_gauge, {.bitmap = kBmpOatNeedle,
                                                    .pivot = kPivot,
                                                    .bitmap_pivot = kNeedleHub,
                                                    .token = kVarOutsideAirTemperature,
                                                    .calibration = calibration(air_scale),
                                                    .rate_limit = 6,
                                                    .callback = air_rule,
                                                    .image_flags = 0x4003,
                                                    .failures = needle_failures});
ELEMENT_HEADER* face_children[] = {&air_needle.header, nullptr};

ELEMENT_STATIC_IMAGE face = static_image(&tempair_gauge, kBmpOatFace, {0, 0}, 0x4003, face_children);
ELEMENT_HEADER* elements[] = {&face.header, nullptr};

MOUSERECT mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpOutsideAirTemperature),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace oat

}  // namespace

GAUGEHDR egt_gauge = gauge_header("Egt", egt::elements, 60, egt::mouse);
GAUGEHDR tempair_gauge = gauge_header("TempAir", oat::elements, 100, oat::mouse);

}  // namespace gyropanel
