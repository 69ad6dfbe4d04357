// Writes a module's resource pack as Windows resources, for the Windows
// build to compile into the module's .gau file:
//
//   pack_to_rc PACK.res OUT_DIR MODULE
//
// writes OUT_DIR/<id>.bmp for every bitmap and then OUT_DIR/MODULE.rc, the
// resource script naming them (see art/windows_resources.h). Exit 1 with a
// message naming the pack on any error.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "art/module_pack.h"
#include "art/windows_resources.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PACK.res OUT_DIR MODULE\n", argc > 0 ? argv[0] : "pack_to_rc");
        return 1;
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
