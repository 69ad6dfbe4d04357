// The retractable landing gear: an electric pump moves it up or down in
// seven seconds while the bus is powered. A switch on the gear legs keeps it
// from retracting while the weight is on the wheels. Without power it stays
// where it is.
#pragma once

namespace panel::model {

class LandingGear {
public:
    void step(bool lever_down, bool powered, bool on_ground, double dt);

    // 0 up and locked to 1 down and locked; in transit between.
    double position() const { return position_; }
    bool moving() const { return moving_; }
    // What the gear pump draws while it runs, amperes.
    double amps() const { return moving_ ? kMotorAmps : 0.0; }

    void set_position(double position);

    static constexpr double kTransitSeconds = 7.0;
    static constexpr double kMotorAmps = 20.0;

private:
    double position_ = 0.0;
    bool moving_ = false;
};

}  // namespace panel::model
