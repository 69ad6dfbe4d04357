// Paints the backgrounds of the demo aircraft's panel windows.
//
//   demo_panel_art CONFIG --modules DIR --out DIR
//
// Reads the panel configuration and the face size of every gauge it places
// (from the module files in --modules), and for each window with a
// `background=` picture paints it into --out under the same name relative to
// the configuration, with its night picture beside it (main.png,
// main.night.png). Exit 1 naming the fault on any error. --help prints the
// usage and exits 0; an unknown option or a missing argument is refused with
// the usage and exit status 2.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "aircraft/demo/art/painters.h"
#include "aircraft/demo/art/panel.h"
#include "art/command_line.h"

namespace {

void print_usage(std::FILE* to, const char* program) {
    std::fprintf(to, "usage: %s CONFIG --modules DIR --out DIR\n", program);
}

int usage(const char* program, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program, why.c_str());
    print_usage(stderr, program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const char* program = argc > 0 ? argv[0] : "demo_panel_art";
    if (art::asks_for_help(argc, argv)) {
        print_usage(stdout, program);
        return 0;
    }
    std::string config, modules, out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--modules" || a == "--out") && i + 1 < argc) {
            (a == "--modules" ? modules : out) = argv[++i];
        } else if (config.empty() && !a.empty() && a[0] != '-') {
            config = a;
        } else if (art::looks_like_option(a) && a != "--modules" && a != "--out") {
            return usage(program, "unknown option " + a);
        } else {
            return usage(program, "unexpected argument \"" + a + "\"");
        }
    }
    if (config.empty() || modules.empty() || out.empty()) return usage(program, "CONFIG, --modules and --out are needed");
    try {
        const demo::Panel panel = demo::Panel::load(config, modules);
        const fs::path config_dir = fs::path(config).parent_path();
        for (const panel::WindowConfig& window : panel.config().windows) {
            if (window.background.empty()) continue;
            const demo::Painter paint = demo::painter_for(window.ident);
            if (!paint)
                throw std::runtime_error(config + ":" + std::to_string(window.line) + ": no painter for window " +
                                         std::to_string(window.ident) + "'s background");
            demo::Painting painting(window.width, window.height);
            paint(panel, painting);
            const fs::path name = fs::path(window.background).lexically_relative(config_dir.empty() ? "." : config_dir);
            const fs::path day = fs::path(out) / name;
            fs::path night = day;
            night.replace_extension(".night" + day.extension().string());
            fs::create_directories(day.parent_path());
            painting.day().write_png(day.string());
            painting.night().write_png(night.string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return 1;
    }
    return 0;
}
