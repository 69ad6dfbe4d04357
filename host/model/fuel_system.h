// The fuel system: two wing tanks, the selector (OFF, BOTH, LEFT, RIGHT),
// the engine-driven pump and the electric boost pump.
//
// The engine-driven pump gives full pressure from cranking speed (150 rpm)
// and a share of it below; the boost pump, its backup for take-off and
// landing, gives full pressure whenever it is on and powered. Fuel comes from the tank or tanks
// the selector opens; with the selector OFF or the tank dry the engine runs
// on for the few seconds of fuel left in the lines, then stops.
#pragma once

namespace panel::model {

struct FuelInputs {
    int selector = 2;  // 0 OFF, 1 BOTH, 2 LEFT, 3 RIGHT
    bool boost_pump = false;
    double engine_rpm = 0.0;
    // What the engine burns, pounds per hour.
    double burn_pph = 0.0;
};

class FuelSystem {
public:
    void step(const FuelInputs& in, double dt);

    // How well the engine is fed, 0 (nothing) to 1: pressure times fuel in the lines.
    double delivery() const { return delivery_; }
    double left_gal() const { return left_; }
    double right_gal() const { return right_; }
    void set_left_gal(double gal);
    void set_right_gal(double gal);
    // The LOW FUEL lamp: either tank holds less than 5 gallons.
    bool low_fuel() const { return left_ < kLowFuelGal || right_ < kLowFuelGal; }

    static constexpr double kLowFuelGal = 5.0;

private:
    double left_ = 30.0;
    double right_ = 30.0;
    // Fuel between the selector and the engine, gallons.
    double lines_ = kLinesGal;
    double delivery_ = 1.0;

    static constexpr double kLinesGal = 0.03;
};

}  // namespace panel::model
