// The vacuum system: the engine-driven pump, its regulator, and the air-driven
// gyros of the attitude and heading indicators it spins.
//
// The pump holds 5 inches of suction from 1000 rpm, less at idle, none with
// the engine stopped or the pump failed; the VAC lamp lights below 3 inches.
// A rotor spins up in about a minute and a half with good suction and, left
// without suction, runs down over several minutes.
#pragma once

namespace panel::model {

class VacuumSystem {
public:
    void step(double engine_rpm, bool failed, double dt);

    double suction_inhg() const { return suction_; }
    bool low_vacuum() const { return suction_ < kLowSuctionInHg; }
    // Rotor speeds of the two gyros, 0 (stopped) to 1 (full speed).
    double attitude_rotor() const { return attitude_rotor_; }
    double heading_rotor() const { return heading_rotor_; }

    void set_spinning(double rotor_speed, double suction_inhg);

    static constexpr double kLowSuctionInHg = 3.0;

private:
    double suction_ = 5.0;
    double attitude_rotor_ = 1.0;
    double heading_rotor_ = 1.0;
};

}  // namespace panel::model
