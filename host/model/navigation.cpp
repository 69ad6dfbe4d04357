#include "host/model/navigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "framework/numbers/navigation.h"
#include "framework/numbers/radios.h"
#include "host/model/geodesy.h"
#include "host/model/navaids.h"

namespace panel::model {
namespace {

namespace numbers = ::sim;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// -- what the receivers and stations can do --------------------------------------

// A VHF signal reaches as far as the radio horizon: 1.23 NM times the square
// root of the height in feet, for the aircraft and for the station's antenna,
// added. Every VHF antenna here stands 20 ft above its ground.
constexpr double kRadioHorizonNmPerRootFt = 1.23;
constexpr double kVhfAntennaFt = 20;

// VOR: full scale 10 degrees off the selected course. Within 2 degrees of
// abeam the TO/FROM indication cannot tell (the NAV flag shows), and in the
// cone of confusion over the station, 45 degrees either side of the vertical,
// there is no bearing at all (the DME still measures).
constexpr double kVorFullScaleDeg = 10;
constexpr double kVorAmbiguityDeg = 2;
constexpr double kConeOfConfusionDeg = 45;

// Localiser coverage: its range out to 10 degrees off the course, 10 NM out
// to 35 degrees, nothing behind the antenna (no back course).
constexpr double kLocalizerNarrowSectorDeg = 10;
constexpr double kLocalizerWideSectorDeg = 35;
constexpr double kLocalizerWideSectorRangeNm = 10;

// Glideslope coverage: 8 degrees either side of the localiser course, in
// front of the glideslope antenna.
constexpr double kGlideslopeSectorDeg = 8;

// A marker beacon radiates a fan upward: 40 degrees either side of the
// vertical along the approach course, 70 degrees across it. Its lamp lights
// while the aircraft is inside that fan.
constexpr double kMarkerAlongHalfAngleDeg = 40;
constexpr double kMarkerAcrossHalfAngleDeg = 70;

// The ADF hears a beacon within half a kilohertz of the tuned frequency, by
// its ground wave (no line of sight needed). Without a station its needle
// rests at the right wing tip.
constexpr double kAdfSelectivityTenthsKhz = 5;
constexpr double kAdfRestingBearingDeg = 90;

constexpr int32_t kNoSignal = 0, kTo = 1, kFrom = 2;
constexpr int32_t kNav2FullScale = 127;

// -- tuning --------------------------------------------------------------------------

// Four binary-coded decimal digits, or nothing when a nibble is not a digit.
std::optional<int> bcd_digits(int32_t bcd) {
    int value = 0;
    for (int shift = 12; shift >= 0; shift -= 4) {
        int digit = (bcd >> shift) & 15;
        if (digit > 9) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// A NAV frequency (0x1340 is 113.40 MHz, the leading 1 implied) in
// hundredths of a megahertz.
std::optional<int> nav_frequency(int32_t bcd) {
    std::optional<int> digits = bcd_digits(bcd);
    if (!digits || (bcd & ~0xFFFF) != 0) return std::nullopt;
    return 10000 + *digits;
}

// The ADF frequency (0x0350 with tenths 0 is 350.0 kHz) in tenths of a kilohertz.
std::optional<int> adf_frequency(int32_t bcd, int32_t tenths_digit) {
    std::optional<int> digits = bcd_digits(bcd);
    int tenths = tenths_digit & 15;
    if (!digits || (bcd & ~0xFFFF) != 0 || tenths > 9) return std::nullopt;
    return *digits * 10 + tenths;
}

// -- geometry ------------------------------------------------------------------------

// The aircraft as a station sees it.
struct Sighting {
    GeoPath path;      // from the station to the aircraft
    double height_ft;  // the aircraft above the station's ground
};

Sighting sight(const Navaid& station, const NavPosition& at) {
    return {geodesic_between(station.position, {at.latitude_deg, at.longitude_deg}),
            std::max(0.0, at.altitude_ft - station.elevation_ft)};
}

double radio_horizon_nm(double height_ft) {
    return kRadioHorizonNmPerRootFt * (std::sqrt(height_ft) + std::sqrt(kVhfAntennaFt));
}

bool within_vhf_range(const Sighting& s, double service_range_nm) {
    return s.path.distance_nm <= std::min(service_range_nm, radio_horizon_nm(s.height_ft));
}

double degrees(double radians) { return radians / kRadiansPerDegree; }

// The bearing from the aircraft back to the station.
double bearing_to_station(const Sighting& s) { return wrap_360(s.path.final_bearing_deg + 180); }

// -- the NAV receivers ---------------------------------------------------------------

struct NavReading {
    int32_t to_from = kNoSignal;
    // In full scales, not yet held to the needle's travel: + the needle
    // right (the course lies to the right), for the glideslope + above it.
    double deviation = 0;
    bool glideslope = false;
    double glideslope_deviation = 0;
    double dme_nm = -1;  // -1: no distance
    double dme_speed_kt = 0;
};

// The DME: slant distance, and its rate of change as the ground speed shown.
void read_dme(const Sighting& s, const NavPosition& at, NavReading& reading) {
    double height_nm = s.height_ft / kFeetPerNauticalMile;
    double slant_nm = std::hypot(s.path.distance_nm, height_nm);
    double closing_kt = at.ground_speed_kt * std::cos((at.true_track_deg - bearing_to_station(s)) * kRadiansPerDegree);
    reading.dme_nm = slant_nm;
    reading.dme_speed_kt = slant_nm > 0 ? std::abs(closing_kt) * s.path.distance_nm / slant_nm : 0;
}

void read_vor(const Navaid& vor, const Sighting& s, const NavPosition& at, double course_deg, NavReading& reading) {
    if (vor.dme) read_dme(s, at, reading);
    double overhead_radius_nm = s.height_ft / kFeetPerNauticalMile * std::tan(kConeOfConfusionDeg * kRadiansPerDegree);
    if (s.path.distance_nm <= overhead_radius_nm) return;

    double radial = wrap_360(s.path.initial_bearing_deg - kDemoVariationDeg);
    double off_course = wrap_180(radial - course_deg);
    if (std::abs(off_course) < 90) {
        // FROM: on a radial clockwise of the course the aircraft is right of it.
        reading.to_from = kFrom;
        reading.deviation = -off_course / kVorFullScaleDeg;
    } else {
        // TO: the course leads to the station along the opposite radial.
        reading.to_from = kTo;
        reading.deviation = wrap_180(off_course - 180) / kVorFullScaleDeg;
    }
    if (std::abs(std::abs(off_course) - 90) < kVorAmbiguityDeg) reading.to_from = kNoSignal;
}

// The localiser's angle off its course, + with the aircraft left of it
// (looking along the course), from the antenna's sighting.
double localizer_offset_deg(const Navaid& localizer, const Sighting& s) {
    return wrap_180(s.path.initial_bearing_deg - (localizer.course_true_deg + 180));
}

bool read_localizer(const Navaid& localizer, const Sighting& s, NavReading& reading) {
    double offset = localizer_offset_deg(localizer, s);
    double range_nm = std::abs(offset) <= kLocalizerNarrowSectorDeg ? localizer.range_nm
                      : std::abs(offset) <= kLocalizerWideSectorDeg ? kLocalizerWideSectorRangeNm
                                                                    : 0;
    if (range_nm <= 0 || !within_vhf_range(s, range_nm)) return false;
    reading.to_from = kTo;
    reading.deviation = offset / localizer.full_scale_deg;
    return true;
}

void read_glideslope(const Navaid& glideslope, const Sighting& s, double localizer_offset, NavReading& reading) {
    double ahead_nm = s.path.distance_nm * std::cos((s.path.initial_bearing_deg - (glideslope.course_true_deg + 180)) *
                                                    kRadiansPerDegree);
    if (ahead_nm <= 0 || std::abs(localizer_offset) > kGlideslopeSectorDeg) return;
    if (!within_vhf_range(s, glideslope.range_nm)) return;
    double elevation = degrees(std::atan2(s.height_ft, s.path.distance_nm * kFeetPerNauticalMile));
    reading.glideslope = true;
    reading.glideslope_deviation = (elevation - glideslope.glide_path_deg) / glideslope.full_scale_deg;
}

const Navaid* find_station(NavaidKind kind, int frequency) {
    for (const Navaid& n : demo_navaids()) {
        if (n.kind == kind && n.frequency == frequency) return &n;
    }
    return nullptr;
}

NavReading receive_nav(const NavPosition& at, int32_t frequency_bcd, double course_deg) {
    NavReading reading;
    std::optional<int> frequency = nav_frequency(frequency_bcd);
    if (!frequency) return reading;
    if (const Navaid* vor = find_station(NavaidKind::Vor, *frequency)) {
        Sighting s = sight(*vor, at);
        if (within_vhf_range(s, vor->range_nm)) read_vor(*vor, s, at, course_deg, reading);
    } else if (const Navaid* localizer = find_station(NavaidKind::Localizer, *frequency)) {
        Sighting s = sight(*localizer, at);
        if (!read_localizer(*localizer, s, reading)) return reading;
        if (const Navaid* glideslope = find_station(NavaidKind::Glideslope, *frequency)) {
            read_glideslope(*glideslope, sight(*glideslope, at), localizer_offset_deg(*localizer, s), reading);
        }
    }
    return reading;
}

// -- the ADF and the marker receiver ---------------------------------------------------

double adf_bearing(const NavPosition& at, const Variables& vars) {
    std::optional<int> frequency =
        adf_frequency(vars.get_integer(numbers::kVarAdfFrequency), vars.get_integer(numbers::kVarAdfTenths));
    if (!frequency) return kAdfRestingBearingDeg;
    for (const Navaid& ndb : demo_navaids()) {
        if (ndb.kind != NavaidKind::Ndb || std::abs(ndb.frequency - *frequency) >= kAdfSelectivityTenthsKhz) continue;
        Sighting s = sight(ndb, at);
        if (s.path.distance_nm > ndb.range_nm) continue;
        return wrap_360(bearing_to_station(s) - at.true_heading_deg);
    }
    return kAdfRestingBearingDeg;
}

// The lamp of the marker whose fan the aircraft is in (the nearest to its
// middle where two fans overlap).
MarkerLamp marker_lamp(const NavPosition& at) {
    MarkerLamp lamp = MarkerLamp::None;
    double best = 1;
    for (const Navaid& marker : demo_navaids()) {
        if (marker.kind != NavaidKind::Marker) continue;
        Sighting s = sight(marker, at);
        if (s.height_ft <= 0) continue;
        double off_course = (s.path.initial_bearing_deg - marker.course_true_deg) * kRadiansPerDegree;
        double distance_ft = s.path.distance_nm * kFeetPerNauticalMile;
        double along = distance_ft * std::cos(off_course) /
                       (s.height_ft * std::tan(kMarkerAlongHalfAngleDeg * kRadiansPerDegree));
        double across = distance_ft * std::sin(off_course) /
                        (s.height_ft * std::tan(kMarkerAcrossHalfAngleDeg * kRadiansPerDegree));
        double inside = along * along + across * across;  // 1 at the fan's edge
        if (inside <= best) {
            best = inside;
            lamp = marker.lamp;
        }
    }
    return lamp;
}

bool usable(const NavPosition& at) {
    for (double v : {at.latitude_deg, at.longitude_deg, at.altitude_ft, at.true_heading_deg, at.true_track_deg,
                     at.ground_speed_kt}) {
        if (!std::isfinite(v)) return false;
    }
    return std::abs(at.latitude_deg) <= 90;
}

}  // namespace

void update_radios(const NavPosition& position, Variables& vars) {
    using namespace numbers;
    bool heard = usable(position);
    NavReading nav1 = heard ? receive_nav(position, vars.get_integer(kVarNav1Frequency), vars.get(kVarNav1Obs))
                            : NavReading{};
    NavReading nav2 = heard ? receive_nav(position, vars.get_integer(kVarNav2Frequency), vars.get(kVarNav2Obs))
                            : NavReading{};

    vars.set(kVarNav1CourseDeviation, std::clamp(nav1.deviation, -1.0, 1.0));
    vars.set(kVarNav1ToFrom, nav1.to_from);
    vars.set(kVarNav1IndicatorToFrom, nav1.to_from);
    vars.set(kVarNav1GlideslopeDeviation, std::clamp(nav1.glideslope_deviation, -1.0, 1.0));
    vars.set(kVarNav1GlideslopeFlag, nav1.glideslope ? 0 : 1);
    vars.set(kVarNav1IndicatorGlideslopeFlag, nav1.glideslope ? 0 : 1);
    vars.set(kVarNav2CourseDeviation, std::round(std::clamp(nav2.deviation, -1.0, 1.0) * kNav2FullScale));
    vars.set(kVarNav2ToFrom, nav2.to_from);
    vars.set(kVarDme1Distance, nav1.dme_nm);
    vars.set(kVarDme1Speed, nav1.dme_speed_kt);
    vars.set(kVarDme2Distance, nav2.dme_nm);
    vars.set(kVarDme2Speed, nav2.dme_speed_kt);
    vars.set(kVarAdfBearing, heard ? adf_bearing(position, vars) : kAdfRestingBearingDeg);
    vars.set(kVarMarkerBeacon, static_cast<double>(heard ? marker_lamp(position) : MarkerLamp::None));
}

double magnetic_variation_deg() { return kDemoVariationDeg; }

NavPosition demo_runway_start() {
    const RunwayEnd& start = demo_airport().runways[0].ends[0];
    return {start.threshold.latitude_deg, start.threshold.longitude_deg, start.elevation_ft, start.true_heading_deg,
            start.true_heading_deg, 0};
}

}  // namespace panel::model
