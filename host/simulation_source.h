// What moves the aircraft behind the panel: the host asks it for the
// catalogue of variables it supplies, tells it of every key event the panel
// sends, has it advance one step of 1/18 second at a time, and may start a
// flight over at a named situation. The host's own systems model, the
// built-in aircraft model and a real simulator's link are each one; the
// modules never know which runs: they see variables, as in the simulator.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/catalogue.h"
#include "host/map_places.h"
#include "host/variables.h"

namespace panel {

class SimulationSource {
public:
    virtual ~SimulationSource() = default;

    // The variables it supplies and the key events it answers. It outlives
    // every variable store made from it.
    virtual const Catalogue& catalogue() const = 0;

    // One key event from the panel (a rectangle or module code), as it is sent.
    virtual void hear_event(Variables& vars, uint32_t id, uint32_t parameter) = 0;

    // One step of 1/18 second. `failures` are the simulated failures asked for.
    virtual void step(Variables& vars, const std::set<uint32_t>& failures) = 0;

    // The failures the aircraft itself puts in force beside those asked for
    // (a system without power fails as if asked), added to `in_force`.
    virtual void add_failures(std::set<uint32_t>& in_force) const { (void)in_force; }

    // The situations a flight may start at, for `start` and for messages.
    virtual std::span<const std::string_view> situations() const { return {}; }
    // Starts a flight over at one of `situations()`: the aircraft, and every
    // switch, lever and setting of the panel. False for a name it lacks.
    virtual bool start(std::string_view situation, Variables& vars) {
        (void)situation;
        (void)vars;
        return false;
    }

    // Seconds flown since the flight began.
    virtual double seconds() const { return 0; }

    // What the aircraft has told the pilot since last asked, a line each (a
    // warning horn starting, the engine quitting in flight, a touchdown that
    // did harm), for the event log.
    virtual std::vector<std::string> take_messages() { return {}; }
    // The warning horns sounding now, by name ("stall", "gear").
    virtual std::vector<std::string> warnings() const { return {}; }

    // Where the aircraft is, and the places around it, for the GPS's moving
    // map; nothing where the source knows no position.
    virtual std::optional<MapAircraft> map_aircraft() const { return std::nullopt; }
    virtual std::span<const MapPlace> map_places() const { return {}; }
};

// Makes a fresh source for each fresh host (scripts and the live panel
// start hosts anew).
using SourceFactory = std::function<std::unique_ptr<SimulationSource>()>;

// "ramp, runway, cruise, approach": a source's situations, for messages.
std::string situation_list(const SimulationSource& source);

}  // namespace panel
