// panelhost: the command line of the panel host.
//
//   panelhost check FILE...     validate module files and list their gauges
//   panelhost run SCRIPT...     run panel scripts
//   panelhost render CONFIG -o OUT.png [--window ID] [--scale S] [--night] [--script FILE]
//                               draw panel windows to a picture
//   panelhost serve CONFIG [--port N] [--listen ADDR] [--allow-host NAME] [--token T] [--watch-token T]
//                   [--flightgear [HOST:]PORT [--flightgear-map FILE]]
//                          [--read-only] [--scenario FILE] [--paused]
//                               the live panel in a browser
//
// --modules DIR, before or after the other arguments, says where module
// files are found (default: the gauges directory beside the host's bin/).
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/dylib.h"
#include "host/files.h"
#include "host/limits.h"
#include "host/module.h"
#include "host/number_text.h"
#include "host/panel_config.h"
#include "host/panel_setup.h"
#include "host/script.h"
#include "host/systems/systems.h"
#if PANEL_HAS_MODEL
#include "host/model/aircraft_source.h"
#endif
#if PANEL_HAS_DRAWING
#include "host/render/gauge_renderer.h"
#endif
#if PANEL_HAS_SERVE
#include "host/serve/serve_command.h"
#endif

namespace {

const char kUsage[] =
    "usage: panelhost [--modules DIR] COMMAND ...\n"
    "  check FILE...      load module files, validate every record, list their gauges\n"
    "  run SCRIPT...      run panel scripts (exit 0: all expectations held, 1: some failed, 2: script error)\n"
    "  render CONFIG -o OUT.png [--window ID] [--scale S] [--night] [--script FILE]\n"
    "                     draw the open panel windows (or one) after an optional script set the state\n"
    "  serve CONFIG [--port N] [--listen ADDR] [--allow-host NAME] [--token T] [--watch-token T]\n"
    "        [--read-only] [--scenario FILE] [--paused] [--flightgear [HOST:]PORT [--flightgear-map FILE]]\n"
    "                     the live panel in a browser (default http://127.0.0.1:8080/); listening beyond\n"
    "                     this machine, it asks for a token (made at start unless given) to operate, and\n"
    "                     another to watch; --read-only: every page only watches; --flightgear: a running\n"
    "                     FlightGear (fgfs --httpd=PORT) flies the aircraft, mapped by aircraft/flightgear/c172p.map\n";

// Files and scripts are named as they are; a word that starts with a dash
// is an option, and `check` and `run` take none but --modules.
bool refuse_options(const std::string& command, const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a.size() > 1 && a[0] == '-') {
            std::cerr << "panelhost " << command << ": unknown option \"" << a << "\"\n" << kUsage;
            return true;
        }
    }
    return false;
}

std::string default_modules_dir() {
    std::string self = panel::program_path();
    if (self.empty()) return "build/gauges";
    return (std::filesystem::path(self).parent_path().parent_path() / "gauges").string();
}

// A module file named by path, or by module name in the modules directory:
// a plain name ("Radios") that is no file here is a module name; anything
// else ("Radios.so", "build/gauges/Radios.so", or .gau on Windows) is a
// file, from the directory the host runs in.
std::string module_path(const std::string& arg, const std::string& modules_dir) {
    std::error_code ec;
    if (panel::is_module_name(arg) && !std::filesystem::is_regular_file(arg, ec))
        return modules_dir + "/" + arg + panel::kModuleFileSuffix;
    return arg;
}

int check(const std::vector<std::string>& files, const std::string& modules_dir) {
    if (files.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    int result = 0;
    for (const std::string& arg : files) {
        std::string path = module_path(arg, modules_dir);
        try {
            auto module = panel::Module::open(path, panel::panel_catalogue());
            for (const auto& g : module->summaries()) {
                std::cout << g.name << " v" << g.version << " " << g.width_mm << "mm " << g.face_width << "x"
                          << g.face_height << " elements=" << g.elements << " rects=" << g.rects;
                std::cout << "\n" << std::flush;
                // What was accepted on purpose goes to the error stream, so the
                // gauge's own line stays as every gauge's is.
                for (const std::string& note : g.accepted) std::cerr << "note: " << g.name << " " << note << "\n";
            }
        } catch (const panel::InvalidModule& e) {
            for (const auto& fault : e.faults) std::cout << fault << "\n";
            result = 1;
        } catch (const panel::LoadError& e) {
            std::cout << e.what() << "\n";
            result = 1;
        }
    }
    return result;
}

// What moves the aircraft: the built-in aircraft model, or, in a host built
// without it, the systems model alone (the panel works, nothing flies).
std::unique_ptr<panel::SimulationSource> make_source() {
#if PANEL_HAS_MODEL
    return panel::model::make_aircraft_source();
#else
    return panel::make_panel_systems();
#endif
}

#if PANEL_HAS_DRAWING
// `render` in panel scripts: the gauge as at the last update.
panel::GaugeRenderer script_renderer() {
    auto renderer = std::make_shared<panel::render::Renderer>();
    return [renderer](panel::PanelHost& host, panel::GaugeState& gauge, const std::string& file, double scale) {
        renderer->forget_bitmaps();
        auto image = renderer->gauge_image(gauge, scale, {.night = false, .selection = host.selection()});
        panel::render::write_png(image.get(), file);
    };
}

int render(const std::vector<std::string>& args, const std::string& modules_dir) {
    std::string config_path, out, script;
    std::optional<uint32_t> window;
    double scale = 1.0;
    bool night = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "-o") out = value();
        else if (a == "--window") window = static_cast<uint32_t>(panel::read_integer(value(), "--window", 0, UINT32_MAX));
        else if (a == "--scale") scale = panel::read_number(value(), "--scale", 0, panel::limits::kScale, true);
        else if (a == "--night") night = true;
        else if (a == "--script") script = value();
        else if (config_path.empty() && !a.empty() && a[0] != '-') config_path = a;
        else throw std::invalid_argument("unexpected argument \"" + a + "\"");
    }
    if (config_path.empty() || out.empty()) throw std::invalid_argument("render needs CONFIG and -o OUT.png");

    panel::PanelConfig config = panel::read_panel_config(config_path);
    panel::PanelHost host(modules_dir, make_source());
    panel::set_up_panel(host, config);
    int result = 0;
    if (!script.empty()) {
        panel::ScriptOptions options{modules_dir, make_source, script_renderer()};
        std::string text;
        try {
            text = panel::read_text_file(script, panel::limits::kTextFileBytes, "panel script");
        } catch (const panel::FileError& e) {
            throw std::invalid_argument(e.what());
        }
        result = panel::run_script_text(text, script, host, options, std::cout, std::cerr);
        if (result == 2) return 2;
    } else {
        host.update();
    }
    panel::render::Renderer renderer;
    panel::render::DrawOptions draw{.night = night, .selection = host.selection()};
    panel::render::Surface image;
    if (window) {
        const panel::WindowConfig* w = config.window(*window);
        if (w == nullptr) throw std::invalid_argument(config_path + ": no window has ident " + std::to_string(*window));
        image = renderer.window_image(host, *w, scale, draw);
    } else {
        image = renderer.panel_image(host, config, scale, draw);
    }
    panel::render::write_png(image.get(), out);
    std::cout << "wrote " << out << " (" << cairo_image_surface_get_width(image.get()) << "x"
              << cairo_image_surface_get_height(image.get()) << ")\n";
    return result;
}
#endif

int run(const std::vector<std::string>& scripts, const std::string& modules_dir) {
    if (scripts.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    panel::ScriptOptions options;
    options.modules_dir = modules_dir;
    options.make_source = make_source;
#if PANEL_HAS_DRAWING
    options.renderer = script_renderer();
#endif
    return panel::run_scripts(scripts, options, std::cout, std::cerr);
}

int render_command(const std::vector<std::string>& args, const std::string& modules_dir) {
#if PANEL_HAS_DRAWING
    try {
        return render(args, modules_dir);
    } catch (const std::invalid_argument& e) {
        std::cerr << "panelhost render: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
#else
    (void)args;
    (void)modules_dir;
    std::cerr << "panelhost: this panel host was built without drawing\n";
    return 2;
#endif
}

int serve(const std::vector<std::string>& args, const std::string& modules_dir) {
#if PANEL_HAS_SERVE
    return panel::serve::serve_command(args, modules_dir);
#else
    (void)args;
    (void)modules_dir;
    std::cerr << "panelhost: this panel host was built without the live panel\n";
    return 2;
#endif
}

// The commands, and whether they take files only (and so refuse options).
struct HostCommand {
    const char* name;
    int (*run)(const std::vector<std::string>& args, const std::string& modules_dir);
    bool files_only;
};
constexpr HostCommand kHostCommands[] = {
    {"check", check, true},
    {"run", run, true},
    {"render", render_command, false},
    {"serve", serve, false},
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string modules_dir = default_modules_dir();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--modules") {
            if (i + 1 >= argc) {
                std::cerr << "panelhost: --modules needs a directory\n";
                return 2;
            }
            modules_dir = argv[++i];
        } else if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            args.push_back(a);
        }
    }
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    std::string command = args.front();
    args.erase(args.begin());
    for (const HostCommand& c : kHostCommands) {
        if (command != c.name) continue;
        if (c.files_only && refuse_options(command, args)) return 2;
        return c.run(args, modules_dir);
    }
    std::cerr << "panelhost: unknown command \"" << command << "\"\n" << kUsage;
    return 2;
}
