// The wing and airframe: lift and drag coefficients with flaps, gear and
// cowl flaps, and the stall.
//
// Lift grows with the angle of attack until the wing stalls at its maximum
// lift; the flaps add lift at every angle (and so stall the wing at a lower
// speed) and drag. Drag is the airframe's zero-lift drag, what the gear,
// flaps and open cowl flaps add, and the drag of lift itself.
#pragma once

namespace panel::model::aerodynamics {

struct Configuration {
    double flaps = 0.0;       // 0 up to 1 fully down
    double gear = 0.0;        // 0 up to 1 down
    double cowl_flaps = 0.0;  // 0 closed to 1 open
};

// The angle of attack at which the wing gives its greatest lift, degrees;
// past it the lift falls away over the next few degrees, until the break.
double stall_angle_deg(double flaps);
constexpr double kStallBreakDeg = 3.0;
// Lift coefficient at an angle of attack (past the stall it falls off).
double lift_coefficient(double alpha_deg, double flaps);
// The angle of attack that gives a lift coefficient (below the stall).
double angle_for_lift(double lift_coefficient, double flaps);
double drag_coefficient(double lift_coefficient, double alpha_deg, const Configuration& configuration);

// Sideslip, degrees (+ with the ball to the right), of the airframe flying
// straight: the left-turning tendencies of the propeller grow with its power
// and fall with speed; the fin is rigged to cancel them at cruise; the
// rudder trim (+ right) takes them out elsewhere.
double sideslip_deg(double propeller_hp, double airspeed_fps, double dynamic_pressure_psf, double rudder_trim);

// The angle of attack the elevator trim holds: each click (0.02) changes the
// trimmed airspeed by about 3%; neutral trim flies the demo's cruise.
double trimmed_angle_deg(double elevator_trim);

}  // namespace panel::model::aerodynamics
