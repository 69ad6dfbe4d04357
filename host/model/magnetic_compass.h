// The magnetic (whiskey) compass: a card floating in fluid, with the errors
// a pilot learns about.
//
// The card swings to the magnetic heading and settles in a second or two. In
// a bank it leans with the earth's field: turning through north it lags the
// turn, through south it leads. On east and west, speeding up swings it
// towards north and slowing down towards south.
#pragma once

namespace panel::model {

class MagneticCompass {
public:
    // Along-path acceleration in feet per second squared.
    void step(double magnetic_heading_deg, double bank_deg, double acceleration_fps2, double dt);

    double reading_deg() const;
    void set_settled(double magnetic_heading_deg);

private:
    double card_ = 90.0;
    double swing_ = 0.0;  // degrees a second
};

}  // namespace panel::model
