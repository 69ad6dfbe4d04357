// The turn coordinator: an electric gyro that shows the rate of turn (and
// the roll that starts one), with the inclinometer ball beneath it.
//
// Its red OFF flag shows while the gyro has no power or has not come up to
// speed (ten seconds after power comes on); without power its rotor runs
// down in about a minute and the symbol returns to wings level.
#pragma once

namespace panel::model {

class TurnCoordinator {
public:
    // Turn and roll rates in degrees a second (+ right); slip in degrees of
    // sideslip, + with the ball to the right.
    void step(bool powered, double turn_rate_dps, double roll_rate_dps, double slip_deg, double dt);

    // The symbol: 546 is a standard-rate (3 degrees a second) turn right.
    double symbol() const { return symbol_; }
    // The ball: +-100 at the ends of its tube.
    double ball() const { return ball_; }
    bool flag() const { return flag_; }

    void set_spinning(bool spinning);

    static constexpr double kStandardRateUnits = 546.0;

private:
    double rotor_ = 1.0;
    double symbol_ = 0.0;
    double ball_ = 0.0;
    bool flag_ = false;
};

}  // namespace panel::model
