// Records a FlightGear flight as the panel hears it: every property of a
// mapping file, through the panel's own link, for a number of seconds, at
// most twice a second each, as lines "SECONDS PATH VALUE" (on change only).
// The stand-in FlightGear of the tests plays such a recording back.
//   flightgear_record PORT MAPFILE SECONDS OUT
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "host/flightgear/link.h"
#include "host/flightgear/property_map.h"
#include "host/model/aircraft_source.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: flightgear_record PORT MAPFILE SECONDS OUT\n";
        return 2;
    }
    using clock = std::chrono::steady_clock;
    auto source = panel::model::make_aircraft_source();
    const auto map = panel::flightgear::read_property_map(argv[2], source->catalogue());
    panel::flightgear::LinkOptions options;
    options.report = [](const std::string& text) { std::cerr << "flightgear: " << text << std::endl; };
    panel::flightgear::FlightGearLink link("127.0.0.1", static_cast<uint16_t>(std::stoi(argv[1])), map.paths, options);
    std::ofstream out(argv[4]);
    out << "# FlightGear " << map.aircraft << ", recorded by flightgear_record: seconds, property, value\n";
    while (link.status().state != panel::flightgear::LinkStatus::State::Connected)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = clock::now();
    const double seconds = std::stod(argv[3]);
    std::map<size_t, double> last;
    uint64_t seen = 0;
    std::vector<panel::flightgear::PropertyChange> changes;
    for (;;) {
        double t = std::chrono::duration<double>(clock::now() - start).count();
        if (t > seconds) break;
        changes.clear();
        seen = link.changes_since(seen, changes);
        for (const auto& c : changes) {
            auto it = last.find(c.property);
            // Changes below a millionth of the value are noise to a gauge.
            if (it != last.end() && std::fabs(it->second - c.value) <= 1e-6 * std::max(1.0, std::fabs(c.value))) continue;
            last[c.property] = c.value;
            char value[32];
            std::snprintf(value, sizeof value, "%.6g", c.value);
            char when[16];
            std::snprintf(when, sizeof when, "%.1f", t);
            out << when << " " << map.paths[c.property] << " " << value << "\n";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    for (const std::string& missing : link.status().missing) out << "# FlightGear lacks " << missing << "\n";
    std::cerr << "recorded " << seconds << " s of " << last.size() << " properties to " << argv[4] << std::endl;
    return 0;
}
