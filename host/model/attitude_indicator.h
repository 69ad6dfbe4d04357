// The attitude indicator: an air-driven gyro whose erection mechanism keeps
// it true while its rotor runs at speed.
//
// With the rotor at speed (85% and more) the erection mechanism takes out
// errors at 10 degrees a minute; a rotor coming up to speed holds the card
// where it is until then. As the rotor slows (the vacuum lost), the
// gyro precesses: the horizon tilts off slowly at first and faster as the
// rotor runs down, until the indicator shows an attitude far from the
// aircraft's, as a toppled gyro does. Once the rotor has all but stopped the
// card falls to where it rests in its case, tilted.
#pragma once

namespace panel::model {

class AttitudeIndicator {
public:
    void step(double rotor, double pitch_deg, double bank_deg, double dt);

    // The attitude shown.
    double pitch_deg() const { return pitch_ + pitch_error_; }
    double bank_deg() const { return bank_ + bank_error_; }

    void set_erect() { pitch_error_ = bank_error_ = 0.0; }
    // The rotor stopped: the horizon rests tilted in the case, whatever the
    // aircraft's attitude.
    void set_at_rest(double pitch_deg, double bank_deg);

private:
    double pitch_ = 0.0;
    double bank_ = 0.0;
    double pitch_error_ = 0.0;
    double bank_error_ = 0.0;
    double last_rotor_ = 1.0;
};

}  // namespace panel::model
