// Radios: COM/NAV tuning, the ADF frequency, the transponder code and the
// audio panel's switches.
#include <algorithm>

#include "framework/numbers/radios.h"
#include "host/systems/system.h"

namespace panel::systems {
namespace {

using namespace sim;

// Whole-megahertz limits of the two bands, passed as template arguments to the tuning events. The
// split in key_events.cpp clamps a stored frequency's megahertz into these limits before stepping,
// so a value outside the band comes back inside it.
constexpr int32_t kComLowMhz = 118, kComHighMhz = 136;
constexpr int32_t kNavLowMhz = 108, kNavHighMhz = 117;

template <uint32_t Token, int Direction, int32_t Low, int32_t High>
void tune_whole(Variables& vars, uint32_t) {
    vars.set(Token, step_whole_mhz(vars.get_integer(Token), Direction, Low, High));
}

// The fraction knob moves on the 0.05 raster and never carries into the megahertz: 122.95 up gives
// 122.00, and 122.00 down gives 122.95. A fraction off the raster goes to the nearest point that
// way first, so 122.82 down gives 122.80 and up gives 122.85.
template <uint32_t Token, int Direction, int32_t Low, int32_t High>
void tune_fraction(Variables& vars, uint32_t) {
    vars.set(Token, step_fraction(vars.get_integer(Token), Direction, Low, High));
}

// One digit of a binary-coded decimal value stepped up, wrapping within
// 0..top and leaving the other digits alone.
int32_t step_digit(int32_t bcd, int shift, int32_t top) {
    int32_t digit = (bcd >> shift) & 15;
    // A digit already at or above top, including one that is no digit of this base (8 or 9 in a
    // transponder code), goes to 0 on the next step.
    digit = digit >= top ? 0 : digit + 1;
    // Clears the four bits at shift and writes the new digit there, with no carry: 0x1277 stepped
    // at shift 0 with top 7 gives 0x1270.
    return (bcd & ~(15 << shift)) | (digit << shift);
}

// Transponder codes are four octal digits: each knob steps its drum 0 to 7.
template <int Shift>
void transponder_digit(Variables& vars, uint32_t) {
    // Shifts 12, 8, 4 and 0 select the thousands, hundreds, tens and units drums; stepping the
    // thousands of the starting 0x1200 gives 0x2200.
    vars.set(kVarTransponderCode, step_digit(vars.get_integer(kVarTransponderCode), Shift, 7));
}

// The ADF receives 100 to 1799 kHz. The hundreds knob carries into the
// thousands and wraps from 17xx back to 1xx; the others step one digit.
void adf_hundreds(Variables& vars, uint32_t) {
    int32_t v = vars.get_integer(kVarAdfFrequency);
    // Reads the top two digits, thousands and hundreds, as one number, so 0x0350 gives 3 and
    // 0x1750 gives 17.
    int32_t hundreds = ((v >> 12) & 15) * 10 + ((v >> 8) & 15);
    // Past 17 the knob returns to 1, never 0, keeping the frequency at 100 kHz or more: 0x1750
    // becomes 0x0150.
    hundreds = hundreds >= 17 ? 1 : std::max(hundreds + 1, 1);
    // The low byte keeps the tens and units digits; any bits above the thousands digit are
    // dropped.
    vars.set(kVarAdfFrequency, (v & 0xFF) | ((hundreds / 10) << 12) | ((hundreds % 10) << 8));
}

template <int Shift>
void adf_digit(Variables& vars, uint32_t) {
    // Used with shift 4 for tens and 0 for units; 9 wraps to 0 without carrying into the hundreds.
    vars.set(kVarAdfFrequency, step_digit(vars.get_integer(kVarAdfFrequency), Shift, 9));
}

void adf_tenths(Variables& vars, uint32_t) {
    // Only the low four bits of the stored tenths take part, so any higher bits are dropped on the
    // first step.
    vars.set(kVarAdfTenths, step_digit(vars.get_integer(kVarAdfTenths) & 15, 0, 9));
}

constexpr VariableInfo kVariables[] = {
    {kVarCom1Frequency, "COM 1 frequency", VarType::Bcd, "MHz (BCD)", 0x2280},
    {kVarNav1Frequency, "NAV 1 frequency", VarType::Bcd, "MHz (BCD)", 0x1050},
    {kVarCom2Frequency, "COM 2 frequency", VarType::Bcd, "MHz (BCD)", 0x1830},
    {kVarNav2Frequency, "NAV 2 frequency", VarType::Bcd, "MHz (BCD)", 0x1130},
    {kVarAdfFrequency, "ADF frequency, whole kHz", VarType::Bcd, "kHz (BCD)", 0x0350},
    {kVarAdfTenths, "ADF frequency, tenths digit", VarType::Int32, "0.1 kHz", 0},
    {kVarAdfExtended, "ADF extended frequency (not shown)", VarType::Int32, "", 0},
    {kVarTransponderCode, "transponder code", VarType::Bcd, "octal digits (BCD)", 0x1200},
    {kVarDme1Distance, "DME 1 distance", VarType::Float64, "NM, -1 none", 7.5},
    {kVarDme1Speed, "DME 1 ground speed", VarType::Float64, "kt", 118},
    {kVarDme2Distance, "DME 2 distance", VarType::Float64, "NM, -1 none", -1},
    {kVarDme2Speed, "DME 2 ground speed", VarType::Float64, "kt", 0},
    {kVarDmeTime, "DME time to station (not shown)", VarType::Float64, "min", 0},
    {kVarMarkerBeacon, "marker beacon received", VarType::Float64, "0 none, 1 outer, 2 middle, 3 inner", 0},
    {kVarAudioCom1, "COM 1 audio", VarType::Float64, "0/1", 1},
    {kVarAudioCom2, "COM 2 audio", VarType::Float64, "0/1", 0},
    {kVarAudioNav1, "NAV 1 audio", VarType::Float64, "0/1", 0},
    {kVarAudioNav2, "NAV 2 audio", VarType::Float64, "0/1", 0},
    {kVarAudioDme, "DME audio", VarType::Float64, "0/1", 0},
    {kVarAudioAdf, "ADF audio", VarType::Float64, "0/1", 0},
    {kVarAudioMarker, "marker audio", VarType::Float64, "0/1", 1},
};

// The whole and fraction knobs of each COM and NAV receiver share their band's limits; the ADF and
// transponder knobs only step up, so going back a digit takes presses round its whole range.
constexpr KeyEventInfo kEvents[] = {
    {kEventCom1WholeDec, "COM 1 whole MHz down", tune_whole<kVarCom1Frequency, -1, kComLowMhz, kComHighMhz>},
    {kEventCom1WholeInc, "COM 1 whole MHz up", tune_whole<kVarCom1Frequency, +1, kComLowMhz, kComHighMhz>},
    {kEventCom1FractDec, "COM 1 fraction down", tune_fraction<kVarCom1Frequency, -1, kComLowMhz, kComHighMhz>},
    {kEventCom1FractInc, "COM 1 fraction up", tune_fraction<kVarCom1Frequency, +1, kComLowMhz, kComHighMhz>},
    {kEventNav1WholeDec, "NAV 1 whole MHz down", tune_whole<kVarNav1Frequency, -1, kNavLowMhz, kNavHighMhz>},
    {kEventNav1WholeInc, "NAV 1 whole MHz up", tune_whole<kVarNav1Frequency, +1, kNavLowMhz, kNavHighMhz>},
    {kEventNav1FractDec, "NAV 1 fraction down", tune_fraction<kVarNav1Frequency, -1, kNavLowMhz, kNavHighMhz>},
    {kEventNav1FractInc, "NAV 1 fraction up", tune_fraction<kVarNav1Frequency, +1, kNavLowMhz, kNavHighMhz>},
    {kEventNav2WholeDec, "NAV 2 whole MHz down", tune_whole<kVarNav2Frequency, -1, kNavLowMhz, kNavHighMhz>},
    {kEventNav2WholeInc, "NAV 2 whole MHz up", tune_whole<kVarNav2Frequency, +1, kNavLowMhz, kNavHighMhz>},
    {kEventNav2FractDec, "NAV 2 fraction down", tune_fraction<kVarNav2Frequency, -1, kNavLowMhz, kNavHighMhz>},
    {kEventNav2FractInc, "NAV 2 fraction up", tune_fraction<kVarNav2Frequency, +1, kNavLowMhz, kNavHighMhz>},
    {kEventCom2WholeDec, "COM 2 whole MHz down", tune_whole<kVarCom2Frequency, -1, kComLowMhz, kComHighMhz>},
    {kEventCom2WholeInc, "COM 2 whole MHz up", tune_whole<kVarCom2Frequency, +1, kComLowMhz, kComHighMhz>},
    {kEventCom2FractDec, "COM 2 fraction down", tune_fraction<kVarCom2Frequency, -1, kComLowMhz, kComHighMhz>},
    {kEventCom2FractInc, "COM 2 fraction up", tune_fraction<kVarCom2Frequency, +1, kComLowMhz, kComHighMhz>},

    {kEventAdfHundredsInc, "ADF hundreds up", adf_hundreds},
    {kEventAdfTensInc, "ADF tens up", adf_digit<4>},
    {kEventAdfUnitsInc, "ADF units up", adf_digit<0>},
    {kEventAdfTenthsInc, "ADF tenths up", adf_tenths},

    {kEventTransponderThousandsInc, "transponder thousands up", transponder_digit<12>},
    {kEventTransponderHundredsInc, "transponder hundreds up", transponder_digit<8>},
    {kEventTransponderTensInc, "transponder tens up", transponder_digit<4>},
    {kEventTransponderUnitsInc, "transponder units up", transponder_digit<0>},

    {kEventAudioCom1, "COM 1 audio on/off", toggle<kVarAudioCom1>},
    {kEventAudioCom2, "COM 2 audio on/off", toggle<kVarAudioCom2>},
    {kEventAudioNav1, "NAV 1 audio on/off", toggle<kVarAudioNav1>},
    {kEventAudioNav2, "NAV 2 audio on/off", toggle<kVarAudioNav2>},
    {kEventAudioDme, "DME audio on/off", toggle<kVarAudioDme>},
    {kEventAudioAdf, "ADF audio on/off", toggle<kVarAudioAdf>},
    {kEventAudioMarker, "marker audio on/off", toggle<kVarAudioMarker>},
};

}  // namespace
}  // namespace panel::systems

PANEL_SYSTEM(radios) { return {"radios", panel::systems::kVariables, panel::systems::kEvents}; }
