// The heading indicator (directional gyro): an air-driven gyro that the pilot
// sets to the compass with its knob.
//
// At full rotor speed its card follows the aircraft's turns and drifts off
// 3 degrees in 15 minutes, as the gyros of this kind are allowed to. As the
// rotor slows the drift grows and the card follows turns less and less; a
// stopped gyro's card stands still.
#pragma once

namespace panel::model {

class HeadingIndicator {
public:
    void step(double rotor, double magnetic_heading_deg, double dt);

    double card_deg() const { return card_; }
    // The knob sets the card.
    void set_card(double degrees);
    // Starts the indicator on a heading, as set to the compass.
    void set_aligned(double magnetic_heading_deg);

    static constexpr double kDriftDegPerMinute = 0.2;

private:
    double card_ = 90.0;
    double last_heading_ = 90.0;
};

}  // namespace panel::model
