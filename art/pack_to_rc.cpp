// Writes a module's resource pack as Windows resources, for the Windows
// build to compile into the module's .gau file:
//
//   pack_to_rc PACK.res OUT_DIR MODULE
//
// writes OUT_DIR/<id>.bmp for every bitmap and then OUT_DIR/MODULE.rc, the
// resource script naming them (see art/windows_resources.h). Exit 1 with a
// message naming the pack on any error. --help prints the usage and exits 0;
// an option, or a wrong number of arguments, is refused with the usage and
// exit status 2.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "art/command_line.h"
#include "art/module_pack.h"
#include "art/windows_resources.h"

namespace {

void print_usage(std::FILE* to, const char* program) {
    std::fprintf(to, "usage: %s PACK.res OUT_DIR MODULE\n", program);
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "pack_to_rc";
    if (art::asks_for_help(argc, argv)) {
        print_usage(stdout, program);
        return 0;
    }
    if (const char* option = art::first_option(argc, argv)) {
        std::fprintf(stderr, "%s: unknown option %s\n", program, option);
        print_usage(stderr, program);
        return 2;
    }
    if (argc != 4) {
        std::fprintf(stderr, "%s: needs a pack, an output directory and the module's name\n", program);
        print_usage(stderr, program);
        return 2;
    }
    const std::string pack_path = argv[1];
    const std::filesystem::path out_dir = argv[2];
    const std::string module = argv[3];
    try {
        std::ifstream in(pack_path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read the pack");
        const std::vector<uint8_t> pack((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const art::WindowsResources resources = art::windows_resources(pack, module);
        std::filesystem::create_directories(out_dir);
        for (const art::WindowsResourceFile& file : resources.files) {
            art::write_file_atomically(out_dir / file.name, file.bytes);
        }
        // The script last: the build takes a script newer than the pack to mean all is written.
        const std::string& script = resources.script;
        art::write_file_atomically(out_dir / (module + ".rc"),
                                   std::span(reinterpret_cast<const uint8_t*>(script.data()), script.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", pack_path.c_str(), e.what());
        return 1;
    }
    return 0;
}
