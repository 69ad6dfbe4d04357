// The electric flaps: they run to the position the lever's detent asks for
// (up, a third, two thirds and fully down: 0, 11, 22 and 33 degrees) at 4
// degrees a second while the bus is powered, and stay where they are
// without power.
#pragma once

namespace panel::model {

class Flaps {
public:
    // The lever as the host holds it: detents at 0, 5461, 10922 and 16384.
    void step(double lever, bool powered, double dt);

    // 0 up to 1 fully down.
    double extension() const { return extension_; }
    double degrees() const;
    bool moving() const { return moving_; }
    double amps() const { return moving_ ? kMotorAmps : 0.0; }

    void set_extension(double extension);

    static constexpr double kMotorAmps = 10.0;

private:
    double extension_ = 0.0;
    bool moving_ = false;
};

}  // namespace panel::model
