#include "host/systems/systems.h"

#include <algorithm>
#include <cmath>

#include "host/systems/system.h"

namespace panel {
namespace {

constexpr int32_t kFractionStep = 5;  // hundredths of a megahertz

int32_t wrap(int32_t value, int32_t low, int32_t high) {
    int32_t span = high - low + 1;
    return low + (((value - low) % span) + span) % span;
}

// Splits a frequency into whole megahertz (held within the band) and hundredths.
void split(int32_t bcd, int32_t low_mhz, int32_t high_mhz, int32_t& mhz, int32_t& fraction) {
    int32_t hundredths = bcd_frequency_to_hundredths(bcd);
    mhz = std::clamp(hundredths / 100, low_mhz, high_mhz);
    fraction = hundredths % 100;
}

}  // namespace

int32_t bcd_frequency_to_hundredths(int32_t bcd) {
    int32_t digits = 0;
    for (int shift = 12; shift >= 0; shift -= 4) digits = digits * 10 + ((bcd >> shift) & 15);
    return 10000 + digits;  // the leading 1 of the frequency
}

int32_t hundredths_to_bcd_frequency(int32_t hundredths) {
    int32_t digits = hundredths % 10000;
    int32_t bcd = 0;
    for (int shift = 0; shift <= 12; shift += 4) {
        bcd |= (digits % 10) << shift;
        digits /= 10;
    }
    return bcd;
}

int32_t step_whole_mhz(int32_t bcd, int direction, int32_t low_mhz, int32_t high_mhz) {
    int32_t mhz, fraction;
    split(bcd, low_mhz, high_mhz, mhz, fraction);
    return hundredths_to_bcd_frequency(wrap(mhz + direction, low_mhz, high_mhz) * 100 + fraction);
}

int32_t step_fraction(int32_t bcd, int direction, int32_t low_mhz, int32_t high_mhz) {
    int32_t mhz, fraction;
    split(bcd, low_mhz, high_mhz, mhz, fraction);
    // A fraction off the 0.05 raster moves to the next raster point that way.
    int32_t below = fraction - fraction % kFractionStep;
    int32_t next = direction > 0 ? below + kFractionStep : (fraction % kFractionStep ? below : below - kFractionStep);
    return hundredths_to_bcd_frequency(mhz * 100 + wrap(next, 0, 99));
}

bool apply_key_event(Variables& vars, uint32_t id, uint32_t parameter) {
    const KeyEventInfo* e = find_key_event(id);
    if (e == nullptr) return false;
    e->apply(vars, parameter);
    return true;
}

namespace {

class PanelSystems final : public SimulationSource {
public:
    const Catalogue& catalogue() const override { return panel_catalogue(); }
    void hear_event(Variables& vars, uint32_t id, uint32_t parameter) override { apply_key_event(vars, id, parameter); }
    void step(Variables&, const std::set<uint32_t>&) override {}
};

}  // namespace

std::unique_ptr<SimulationSource> make_panel_systems() { return std::make_unique<PanelSystems>(); }

namespace systems {

double step_on_raster(double value, double per_unit, int direction, double low, double high) {
    // Within a hair of a raster point counts as on it, so that rounding in
    // the last bit neither skips a point nor stands still.
    constexpr double kHair = 1e-6;
    double n = value * per_unit;
    double next = direction > 0 ? std::floor(n + kHair) + 1 : std::ceil(n - kHair) - 1;
    return std::clamp(next / per_unit, low, high);
}

double turn_degrees(double bearing, double degrees) {
    double turned = std::fmod(bearing + degrees, 360.0);
    if (turned < 0) turned += 360.0;
    return turned >= 360.0 ? 0.0 : turned;
}

}  // namespace systems
}  // namespace panel
