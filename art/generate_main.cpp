// A module's artwork program: draws the module's bitmaps and writes its
// resource pack.
//
//   <program> OUT.res [--png DIR] [--sheet PATH.png]
//
// The options come after OUT.res, in any order, each at most once.
// With --png, each bitmap is also written as DIR/<id>.png exactly as stored
// (after colour reduction). With --sheet, one contact sheet showing every
// bitmap is written to PATH.png (its directory is created). Both are for
// review. --help prints the usage and exits 0; an unknown option or a
// missing argument is refused with the usage and exit status 2. On any
// other error nothing is written to OUT.res and the program exits with
// status 1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "art/command_line.h"
#include "art/contact_sheet.h"
#include "art/dib.h"
#include "art/module_artwork.h"
#include "art/module_pack.h"

namespace {

void print_usage(std::FILE* to, const char* program) {
    std::fprintf(to, "usage: %s OUT.res [--png DIR] [--sheet PATH.png]\n", program);
}

int usage(const char* program, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program, why.c_str());
    print_usage(stderr, program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "artwork";
    if (art::asks_for_help(argc, argv)) {
        print_usage(stdout, program);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '\0') return usage(program, "no output file");
    const std::string first = argv[1];
    if (first == "--png" || first == "--sheet") return usage(program, "the output file comes first");
    if (art::looks_like_option(first)) return usage(program, "unknown option " + first);
    const std::filesystem::path out = first;
    std::filesystem::path png_dir, sheet;
    for (int i = 2; i < argc; i += 2) {
        const std::string option = argv[i];
        std::filesystem::path* target = option == "--png" ? &png_dir : option == "--sheet" ? &sheet : nullptr;
        if (!target) return usage(program, "unknown option " + option);
        if (i + 1 >= argc || argv[i + 1][0] == '\0') return usage(program, option + " needs a path");
        if (!target->empty()) return usage(program, option + " given twice");
        *target = argv[i + 1];
    }

    const art::ModuleArtwork artwork = art::module_artwork();
    const char* module = artwork.module ? artwork.module : "module";
    try {
        const art::ModulePack pack = art::build_module_pack(artwork);
        if (!png_dir.empty()) {
            std::filesystem::create_directories(png_dir);
            for (const art::RenderedBitmap& b : pack.bitmaps) {
                art::canvas_from_dib(b.dib).write_png((png_dir / (std::to_string(b.id) + ".png")).string());
            }
        }
        if (!sheet.empty()) {
            if (sheet.has_parent_path()) std::filesystem::create_directories(sheet.parent_path());
            art::contact_sheet(artwork, pack).write_png(sheet.string());
        }
        art::write_file_atomically(out, pack.bytes);
        if (!pack.plates.empty()) {
            std::string ids;
            for (uint32_t id : pack.plates) {
                ids += ' ';
                ids += std::to_string(id);
            }
            std::fprintf(stderr, "%s: %zu bitmaps have no drawing yet and are plain plates:%s\n", module,
                         pack.plates.size(), ids.c_str());
        }
    } catch (const art::ArtworkError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", module, e.what());
        return 1;
    }
    return 0;
}
