// The autopilot: a two-axis autopilot with heading, NAV (VOR or localiser),
// approach (localiser and glideslope) and back-course modes in roll, and
// vertical speed or altitude hold in pitch.
//
// Roll: with no lateral mode it holds the wings level; HDG turns to the
// heading bug on the heading indicator's card; NAV intercepts and tracks the
// course set on NAV 1's course selector, and without a signal holds the
// heading it had; APR tracks a localiser the same way and arms the
// glideslope; REV flies a localiser's back course with its sensing reversed.
// Banks stay within 20 degrees.
//
// Pitch: with altitude hold on it climbs or descends to the altitude
// setting at the vertical speed setting (500 ft/min when that is zero) and
// holds it; without, it holds the vertical speed setting. In approach mode it
// captures the glideslope from below or level and follows it down; capturing
// turns altitude hold off. It flies by the elevator alone, pitch within 15
// degrees up and 10 down: the power, and the speed, are the pilot's; but it
// climbs only as fast as the speed allows, 100 ft/min for every mph over a
// floor of 85 mph (1.3 times the clean stall), so that a climb asked for
// with too little power levels off above the stall instead of bleeding the
// speed into it. Holding a height it does not descend for speed.
#pragma once

namespace panel::model {

struct AutopilotInputs {
    bool powered = false;
    bool engaged = false;
    bool heading_mode = false;
    bool nav_mode = false;
    bool approach_mode = false;
    bool back_course = false;
    bool altitude_hold = false;
    double heading_bug_deg = 0.0;
    double altitude_setting_ft = 0.0;
    double vertical_speed_setting_fpm = 0.0;
    // What it flies by: the heading indicator, NAV 1, the altimeter.
    double heading_deg = 0.0;
    double course_deg = 0.0;
    double course_deviation = 0.0;     // -1 to 1, + with the course to the right
    bool nav_signal = false;
    bool localiser = false;
    double glideslope_deviation = 0.0; // + with the aircraft above
    bool glideslope_signal = false;
    double altitude_ft = 0.0;
    // The aircraft's true airspeed, for the glideslope's rate of descent.
    double airspeed_fps = 0.0;
    // The airspeed indicator's reading, for the climb's speed floor.
    double indicated_airspeed_mph = 0.0;
};

// What the autopilot asks of the aircraft: a bank, and a rate of climb the
// elevator flies (elevator.h).
struct AutopilotCommand {
    bool flying = false;
    double bank_deg = 0.0;
    double climb_fpm = 0.0;
    // The glideslope was captured this step.
    bool captured_glideslope = false;
};

class Autopilot {
public:
    AutopilotCommand step(const AutopilotInputs& in, double dt);

    bool glideslope_captured() const { return glideslope_captured_; }

    static constexpr double kMostBankDeg = 20.0;
    static constexpr double kClimbSpeedFloorMph = 85.0;

private:
    double roll_command(const AutopilotInputs& in, double dt);
    double climb_command(const AutopilotInputs& in, AutopilotCommand& out, double dt);

    bool was_engaged_ = false;
    double held_heading_deg_ = 0.0;
    bool holding_heading_ = false;
    double last_deviation_ = 0.0;
    bool deviation_known_ = false;
    double deviation_rate_ = 0.0;
    double track_integral_ = 0.0;
    bool glideslope_captured_ = false;
    double last_glideslope_ = 0.0;
    double glideslope_integral_ = 0.0;
};

// Whether a NAV frequency (binary-coded decimal, leading 1 implied) is a
// localiser's: 108 to 111.95 MHz with an odd tenth.
bool is_localiser_frequency(int bcd_frequency);

}  // namespace panel::model
