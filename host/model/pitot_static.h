// The pitot-static instruments: the airspeed indicator, the altimeter with
// its barometric (Kollsman) setting, and the vertical speed indicator.
//
// The airspeed indicator reads the pitot's dynamic pressure (calibrated
// airspeed, in mph as the dial is printed). The altimeter turns the static
// pressure into height above the pressure level its window is set to. The
// vertical speed indicator takes the rate at which that height changes
// through a calibrated leak, so it lags a few seconds behind.
//
// A blocked static system (its failure) holds the static pressure where it
// was: the altimeter stops, the vertical speed falls to zero, and the
// airspeed reads low in a climb and high in a descent (the trapped pressure
// against the pitot's). Cleared, the line fills back over a few seconds;
// the vertical speed indicator swings towards its stop and back, never past
// its capsule's 6000 ft/min. Flying in
// cloud below freezing ices the pitot unless the pitot heat is on; an iced
// pitot reads less and less airspeed.
#pragma once

namespace panel::model {

struct PitotStaticInputs {
    double static_pressure_inhg = 29.92;
    double true_airspeed_fps = 0.0;
    double density_ratio = 1.0;
    double kollsman_inhg = 29.92;
    bool static_blocked = false;
    // Icing: in cloud at or below freezing, and whether the heat is on.
    bool icing_conditions = false;
    bool pitot_heat = false;
};

class PitotStatic {
public:
    void step(const PitotStaticInputs& in, double dt);

    double indicated_airspeed_mph() const { return airspeed_mph_; }
    double indicated_altitude_ft() const { return altitude_ft_; }
    double vertical_speed_fpm() const { return vertical_speed_fpm_; }
    // How much of the pitot's opening ice covers, 0 to 1.

    // Starts the instruments settled on a state.
    void set_settled(const PitotStaticInputs& in, double vertical_speed_fpm);

private:
    double static_inhg_ = 29.92;
    double previous_static_inhg_ = 29.92;
    double airspeed_mph_ = 0.0;
    double altitude_ft_ = 0.0;
    double vertical_speed_fpm_ = 0.0;
    double ice_ = 0.0;
    // The static port is blocked; the pressure the line still holds over the
    // air's since it cleared.
    bool blocked_ = false;
    double trapped_inhg_ = 0.0;
};

}  // namespace panel::model
