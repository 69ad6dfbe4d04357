/*
 * Runs the serve command: it reads the arguments into an address, a port, tokens, a scenario and
 * an optional FlightGear link, then builds the panel, flies the scenario, opens the server, prints
 * where to reach it, and serves until a signal. Argument errors return 2 before anything is built.
 * A bad FlightGear address also returns 2, while any other failure to set up the link, the panel
 * or the listening socket returns 1. Tokens are decided before the server exists, because it takes
 * them when it is made and the printed addresses carry them.
 */
#include "host/serve/serve_command.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <sys/socket.h>

#include <iostream>
#include <limits>
#include <stdexcept>

#include "host/dylib.h"
#include "host/flightgear/flightgear_source.h"
#include "host/model/aircraft_source.h"
#include "host/number_text.h"
#include "host/serve/qr_code.h"
#include "host/serve/server.h"

namespace panel::serve {
namespace {

bool loopback(const std::string& address) {
    return address.substr(0, 4) == "127." || address == "::1" || address == "localhost";
}

// The addresses other machines reach this one at, IPv4 first: those of
// `listen`'s interfaces when it is one address, else of every interface.
std::vector<std::string> reachable_addresses(const std::string& listen) {
    // A single listen address is the only reachable one. An IPv6 address gets brackets so that
    // ":port" can follow it, e.g. "2001:db8::5" becomes "[2001:db8::5]".
    if (listen != "0.0.0.0" && listen != "::") return {listen.find(':') != std::string::npos ? "[" + listen + "]" : listen};
    std::vector<std::string> v4, v6;
    ifaddrs* list = nullptr;
    // When the interfaces cannot be listed, the empty result makes print_addresses show a
    // placeholder instead.
    if (getifaddrs(&list) != 0) return {};
    for (ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
        if (i->ifa_addr == nullptr) continue;
        int family = i->ifa_addr->sa_family;
        // IPv4 interfaces count under either wildcard; IPv6 ones count only when listening on
        // "::".
        if (family != AF_INET && (family != AF_INET6 || listen != "::")) continue;
        char name[NI_MAXHOST];
        socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if (getnameinfo(i->ifa_addr, size, name, sizeof name, nullptr, 0, NI_NUMERICHOST) != 0) continue;
        std::string address = name;
        // Loopback and zone-qualified addresses (those with '%') are left out of the printed
        // addresses.
        if (loopback(address) || address.find('%') != std::string::npos) continue;
        (family == AF_INET ? v4 : v6).push_back(family == AF_INET ? address : "[" + address + "]");
    }
    freeifaddrs(list);
    // IPv6 addresses go after IPv4 ones, so the front address used for the QR code and for
    // address_for_others is IPv4 when there is one.
    v4.insert(v4.end(), v6.begin(), v6.end());
    return v4;
}

// Where to open the panel from another machine, to operate it and to watch
// it, and the first address as a QR code for a tablet's camera.
void print_addresses(std::vector<std::string> addresses, uint16_t port, const Tokens& tokens) {
    // The placeholder still shows the form of the URLs, and the check before the QR code skips it.
    if (addresses.empty()) addresses.push_back("THIS-MACHINE'S-ADDRESS");
    auto url = [&](const std::string& address, const std::string& token) {
        return "http://" + address + ":" + std::to_string(port) + "/" + (token.empty() ? "" : "?token=" + token);
    };
    if (!tokens.operate.empty() && !tokens.read_only) {
        std::cout << "to operate the panel from another screen, open (the token is the key: keep it private):\n";
        for (const std::string& a : addresses) std::cout << "  " << url(a, tokens.operate) << "\n";
    }
    if (!tokens.watch.empty()) {
        std::cout << "to watch it only, open:\n";
        for (const std::string& a : addresses) std::cout << "  " << url(a, tokens.watch) << "\n";
    }
    // The QR code carries the operate token, unless the panel is read-only or has none, in which
    // case it carries the watch token.
    const std::string& first = tokens.read_only || tokens.operate.empty() ? tokens.watch : tokens.operate;
    if (!first.empty() && addresses.front() != "THIS-MACHINE'S-ADDRESS") {
        std::cout << "or point a tablet's camera at this code (the first address above):\n";
        try {
            // A URL the code cannot hold only prints its error; the server still starts.
            std::cout << QrCode(url(addresses.front(), first)).terminal();
        } catch (const std::exception& e) {
            std::cout << e.what() << "\n";
        }
    }
    std::cout << std::flush;
}

// The mapping `--flightgear` reads unless `--flightgear-map` names another,
// from the directory `serve` runs in (the project's root for ./run.sh).
constexpr const char* kDefaultFlightGearMap = "aircraft/flightgear/c172p.map";

// FlightGear at `address` moves the aircraft: one link for the whole run,
// a source on it for each flight. Throws std::invalid_argument for a bad
// address, flightgear::MapError for a bad mapping.
SourceFactory flightgear_source_factory(const std::string& address, const std::string& map_path) {
    auto [host, port] = flightgear::parse_flightgear_address(address);
    auto map = std::make_shared<const flightgear::PropertyMap>(
        flightgear::read_property_map(map_path, model::make_aircraft_source()->catalogue()));
    flightgear::LinkOptions options;
    options.report = [](const std::string& text) { std::cerr << "flightgear: " << text << std::endl; };
    auto link = std::make_shared<flightgear::FlightGearLink>(host, port, map->paths, options);
    std::cout << "flying FlightGear's " << map->aircraft << " (" << map_path << "), " << link->status().text << std::endl;
    // The factory holds the map and the link by shared pointer, so each fresh flight (a scenario's
    // included) gets a new source on the same link.
    return [map, link]() -> std::unique_ptr<SimulationSource> {
        return std::make_unique<flightgear::FlightGearSource>(map, link);
    };
}

}  // namespace

int serve_command(const std::vector<std::string>& args, const std::string& modules_dir) {
    // By default the server listens on loopback only, at port 8080.
    std::string config_path, listen = "127.0.0.1", scenario, flightgear, flightgear_map = kDefaultFlightGearMap;
    uint16_t port = 8080;
    bool paused = false;
    std::vector<std::string> allowed_hosts;
    Tokens tokens;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Takes the argument after the flag and moves i past it; a flag given last throws
            // instead.
            auto value = [&]() -> const std::string& {
                if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
                return args[++i];
            };
            // Any port from 0 to 65535 is accepted; 0 lets the server pick a free one.
            if (a == "--port") port = static_cast<uint16_t>(read_integer(value(), "--port", 0, std::numeric_limits<uint16_t>::max()));
            else if (a == "--listen") listen = value();
            else if (a == "--allow-host") allowed_hosts.push_back(value());
            else if (a == "--token") check_token(tokens.operate = value(), "--token");
            else if (a == "--watch-token") check_token(tokens.watch = value(), "--watch-token");
            else if (a == "--read-only") tokens.read_only = true;
            else if (a == "--scenario") scenario = value();
            else if (a == "--paused") paused = true;
            else if (a == "--flightgear") flightgear = value();
            else if (a == "--flightgear-map") flightgear_map = value();
            else if (config_path.empty() && !a.empty() && a[0] != '-') config_path = a;
            else throw std::invalid_argument("unexpected argument \"" + a + "\"");
        }
        if (config_path.empty()) throw std::invalid_argument("serve needs CONFIG");
        if (tokens.read_only && !tokens.operate.empty())
            throw std::invalid_argument("--read-only takes no --token: nobody operates a read-only panel");
        // Beyond this machine, nobody reaches the panel without a token.
        if (!loopback(listen)) {
            // Listening beyond loopback without tokens makes them. A given token is kept; a
            // read-only panel gets no operate token, only a watch one.
            if (tokens.operate.empty() && !tokens.read_only) tokens.operate = new_token();
            if (tokens.watch.empty()) tokens.watch = new_token();
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "panelhost serve: " << e.what() << "\n";
        return 2;
    }

    SourceFactory make_source = model::make_aircraft_source;
    if (!flightgear.empty()) {
        try {
            make_source = flightgear_source_factory(flightgear, flightgear_map);
        } catch (const std::invalid_argument& e) {
            std::cerr << "panelhost serve: " << e.what() << "\n";
            return 2;
        } catch (const std::exception& e) {
            std::cerr << "panelhost serve: " << e.what() << "\n";
            return 1;
        }
    }

    try {
        LivePanel panel(modules_dir, read_panel_config(config_path), make_source);
        if (!scenario.empty()) {
            std::string output;
            // The scenario flies before the server opens. An error (2) stops the command, while an
            // unmet expectation (1) still serves, with the output printed.
            int exit = panel.loop.run_scenario(scenario, output);
            if (exit == 2) {
                std::cerr << "panelhost serve: the scenario stopped at an error:\n" << output;
                return 2;
            }
            std::cout << output;
        }
        // The pause applies to whatever flight the scenario left.
        panel.loop.set_paused(paused);
        Server server(panel, listen, port, allowed_hosts, tokens);
        // IPv6 listen addresses are bracketed here too, so the printed URL parses.
        std::string host = listen.find(':') != std::string::npos ? "[" + listen + "]" : listen;
        std::cout << "serving http://" << host << ":" << server.port() << "/" << std::endl;
        if (tokens.required()) {
            const std::vector<std::string> addresses = reachable_addresses(listen);
            // server.port() gives the real port even when --port 0 let the system choose.
            if (!addresses.empty()) server.set_address_for_others(addresses.front() + ":" + std::to_string(server.port()));
            print_addresses(addresses, server.port(), tokens);
        }
        if (tokens.read_only) std::cout << "read-only: every page watches, none operates" << std::endl;
        // Blocks on this thread until SIGINT or SIGTERM.
        server.run(/*signals=*/true);
        std::cout << "stopped" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "panelhost serve: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace panel::serve
