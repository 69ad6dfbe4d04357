// The needle instruments of the lower panel: the twin fuel quantity gauge
// ("fuel"), the twin oil temperature and pressure gauge ("oil"), the
// ammeter ("Amps") and the suction gauge ("Succion").
//
// Each needle's callback turns the host's unit into the dial's and holds it
// on the printed scale where the dial has ends; the calibration tables
// (layout.h) turn the result into the needle's direction. These gauges keep
// no state and take no clicks: their areas only carry help texts.
#include "modules/switchpanel/switchpanel.h"

namespace switchpanel {
namespace {

// Unit conversions.
constexpr double kPsfPerPsi = 144;        // pounds per square foot in a pound per square inch
constexpr double kRankineAtZeroF = 459.67;

// ---------------------------------------------------------------------------
// Callbacks

double value_of(const ELEMENT_NEEDLE* needle) { return needle->source.value.number; }

// Gallons, held between empty and full (the left and right dials print the same scale).
double GAUGE_CALL fuel_quantity(ELEMENT_NEEDLE* needle) {
    return clamp_to_scale(value_of(needle), scale_bottom(layout::kFuelLeftScale), scale_top(layout::kFuelLeftScale));
}

// Pounds per square foot to psi; never below 0, and no upper stop.
double GAUGE_CALL oil_pressure_psi(ELEMENT_NEEDLE* needle) {
    const double psi = value_of(needle) / kPsfPerPsi;
    return psi < 0 ? 0 : psi;
}

// Degrees Rankine to Fahrenheit; never below 0, and no upper stop.
double GAUGE_CALL oil_temperature_f(ELEMENT_NEEDLE* needle) {
    const double fahrenheit = value_of(needle) - kRankineAtZeroF;
    return fahrenheit < 0 ? 0 : fahrenheit;
}

// The host's charge count as a fraction of its full count, held
// between the dial's ends, -0.5 and +0.5 (50 A either way).
double GAUGE_CALL ammeter_current(ELEMENT_NEEDLE* needle) {
    return clamp_to_scale(value_of(needle) / sim::kAmmeterFullCount, scale_bottom(layout::kAmmeterScale),
                          scale_top(layout::kAmmeterScale));
}

// Inches of mercury, held between 2 and 8.
double GAUGE_CALL suction_inches(ELEMENT_NEEDLE* needle) {
    return clamp_to_scale(value_of(needle), scale_bottom(layout::kSuctionScale), scale_top(layout::kSuctionScale));
}

static_assert(scale_bottom(layout::kFuelLeftScale) == scale_bottom(layout::kFuelRightScale) &&
              scale_top(layout::kFuelLeftScale) == scale_top(layout::kFuelRightScale));

// ---------------------------------------------------------------------------
// Records shared by the gauges

// Electrics off takes the needles away; a failed fuel indication drops both
// fuel needles to empty; a failed engine takes the oil and suction needles.
constexpr FAILURE_RECORD fuel_failures[] = {
    {kFailElectrical, kFailNotDrawn, 0}, {kFailFuelIndicators, kFailShowsZero, 0}, {0, 0, 0}};
constexpr FAILURE_RECORD oil_failures[] = {
    {kFailElectrical, kFailNotDrawn, 0}, {kFailEngine, kFailNotDrawn, 0}, {0, 0, 0}};
constexpr FAILURE_RECORD suction_failures[] = {
    {kFailElectrical, kFailNotDrawn, 0}, {kFailEngine, kFailNotDrawn, 0}, {0, 0, 0}};

// What tells the fuel gauge from the oil gauge: the face, and each needle's
// variable, conversion, scale and failures.
struct TwinDial {
    uint32_t token;
    NeedleCallback convert;
};

struct TwinGauge {
    int32_t face;
    TwinDial right;
    TwinDial left;
    const FAILURE_RECORD* failures;
    uint32_t left_help;
    uint32_t right_help;
};

// Draw order, each element the only child of the one before: the face, the
// right needle, the left needle, and the strip over both hubs.
struct TwinRecords {
    ELEMENT_STATIC_IMAGE strip;
    ELEMENT_HEADER* left_children[2];
    ELEMENT_NEEDLE left;
    ELEMENT_HEADER* right_children[2];
    ELEMENT_NEEDLE right;
    ELEMENT_HEADER* face_children[2];
    ELEMENT_STATIC_IMAGE face;
    ELEMENT_HEADER* elements[2];
    MOUSERECT mouse[7];
};

constexpr ELEMENT_NEEDLE twin_needle(GAUGEHDR* gauge, const NeedleGeometry& at, const TwinDial& dial,
                                     Calibration table, const FAILURE_RECORD* failures, ELEMENT_HEADER** children) {
    return needle(gauge, {.bitmap = static_cast<int32_t>(at.bitmap),
                          .pivot = at.position,
                          .bitmap_pivot = at.pivot,
                          .token = dial.token,
                          .calibration = table,
                          .rate_limit = 6,
                          .callback = dial.convert,
                          .image_flags = 0x3,
                          .failures = failures,
                          .children = children});
}

constexpr TwinRecords twin_records(TwinRecords& r, GAUGEHDR* gauge, const TwinGauge& g, Calibration left,
                                   Calibration right) {
    return TwinRecords{
        .strip = static_image(gauge, kBmpTwinHubStrip, {0, 0}, 0x1),
        .left_children = {&r.strip.header, nullptr},
        .left = twin_needle(gauge, layout::kTwinLeftNeedle, g.left, left, g.failures, r.left_children),
        .right_children = {&r.left.header, nullptr},
        .right = twin_needle(gauge, layout::kTwinRightNeedle, g.right, right, g.failures, r.right_children),
        .face_children = {&r.right.header, nullptr},
        .face = static_image(gauge, g.face, {0, 0}, 0x1, r.face_children),
        .elements = {&r.face.header, nullptr},
        .mouse =
            {
                mouse_parent({0, 0, 0, 0}, 0),
                mouse_parent(layout::kTwinLeftHalf, g.left_help),
                mouse_end_parent(),
                mouse_parent(layout::kTwinRightHalf, g.right_help),
                mouse_end_parent(),
                mouse_end_parent(),
                mouse_end(),
            },
    };
}

// ---------------------------------------------------------------------------
// "fuel" and "oil"

constinit CalibrationTable fuel_left_table = calibration_table(layout::kFuelLeftScale);
constinit CalibrationTable fuel_right_table = calibration_table(layout::kFuelRightScale);
constinit CalibrationTable oil_temperature_table = calibration_table(layout::kOilTemperatureScale);
constinit CalibrationTable oil_pressure_table = calibration_table(layout::kOilPressureScale);

constexpr TwinGauge kFuel{.face = kBmpFuelFace,
                          .right = {kVarFuelRightTank, fuel_quantity},
                          .left = {kVarFuelLeftTank, fuel_quantity},
                          .failures = fuel_failures,
                          .left_help = kHelpFuelQuantityLeft,
                          .right_help = kHelpFuelQuantityRight};
constexpr TwinGauge kOil{.face = kBmpOilFace,
                         .right = {kVarOilPressure, oil_pressure_psi},
                         .left = {kVarOilTemperature, oil_temperature_f},
                         .failures = oil_failures,
                         .left_help = kHelpOilTemperature,
                         .right_help = kHelpOilPressure};

constinit TwinRecords fuel = twin_records(fuel, &fuel_gauge, kFuel, calibration(fuel_left_table.entries),
                                          calibration(fuel_right_table.entries));
constinit TwinRecords oil = twin_records(oil, &oil_gauge, kOil, calibration(oil_temperature_table.entries),
                                         calibration(oil_pressure_table.entries));

// ---------------------------------------------------------------------------
// "Amps"

constinit CalibrationTable ammeter_table = calibration_table(layout::kAmmeterScale);

ELEMENT_NEEDLE ammeter_needle = needle(&ammeter_gauge, {.bitmap = kBmpAmmeterNeedle,
                                                        .pivot = layout::kAmmeterNeedle.position,
                                                        .bitmap_pivot = layout::kAmmeterNeedle.pivot,
                                                        .token = kVarAmmeter,
                                                        .calibration = calibration(ammeter_table.entries),
                                                        .rate_limit = 6,
                                                        .callback = ammeter_current,
                                                        .image_flags = 0x3});
ELEMENT_HEADER* ammeter_children[] = {&ammeter_needle.header, nullptr};
ELEMENT_STATIC_IMAGE ammeter_face = static_image(&ammeter_gauge, kBmpAmmeterFace, {0, 0}, 0x1, ammeter_children);
ELEMENT_HEADER* ammeter_elements[] = {&ammeter_face.header, nullptr};

MOUSERECT ammeter_mouse[] = {
    mouse_parent({0, 0, 0, 0}, 0),
    mouse_end_parent(),
    mouse_end(),
};

// ---------------------------------------------------------------------------
// "Succion"

constinit CalibrationTable suction_table = calibration_table(layout::kSuctionScale);

ELEMENT_NEEDLE suction_needle = needle(&suction_gauge, {.bitmap = kBmpSuctionNeedle,
                                                        .pivot = layout::kSuctionNeedle.position,
                                                        .bitmap_pivot = layout::kSuctionNeedle.pivot,
                                                        .token = kVarSuction,
                                                        .calibration = calibration(suction_table.entries),
                                                        .rate_limit = 6,
                                                        .callback = suction_inches,
                                                        .image_flags = 0x4003,
                                                        .failures = suction_failures});
ELEMENT_HEADER* suction_children[] = {&suction_needle.header, nullptr};
ELEMENT_STATIC_IMAGE suction_face = static_image(&suction_gauge, kBmpSuctionFace, {0, 0}, 0x4001, suction_children);
ELEMENT_HEADER* suction_elements[] = {&suction_face.header, nullptr};

MOUSERECT suction_mouse[] = {
    mouse_parent({0, 0, 0, 0}, kHelpSuction),
    mouse_end_parent(),
    mouse_end(),
};

}  // namespace

GAUGEHDR fuel_gauge = gauge_header("fuel", fuel.elements, 100, fuel.mouse);
GAUGEHDR oil_gauge = gauge_header("oil", oil.elements, 100, oil.mouse);
GAUGEHDR ammeter_gauge = gauge_header("Amps", ammeter_elements, 70, ammeter_mouse);
GAUGEHDR suction_gauge = gauge_header("Succion", suction_elements, 70, suction_mouse);

}  // namespace switchpanel
