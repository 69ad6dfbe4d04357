// Checks the Windows module files with binutils, against the module manifest:
//
//   check_windows_files TARGET DIR
//
// TARGET is the mingw-w64 target whose objdump and windres read the files
// (i686-w64-mingw32 for 32-bit files, x86_64-w64-mingw32 for 64-bit ones);
// DIR holds <Module>.gau for every module of the manifest. Prints one line
// per module, what it holds or one line per fault; exit 0 when every file
// is sound, 1 otherwise. --help prints the usage and exits 0; an option or a
// wrong number of arguments is refused with exit status 2.
#include <cstdio>
#include <iostream>
#include <string>

#include "art/command_line.h"
#include "tests/manifest.h"
#include "tests/windows_files.h"

namespace {

// The standard output of a command, and whether it succeeded.
bool run(const std::string& command, std::string& output) {
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    return pclose(pipe) == 0;
}

// A word for the shell, in single quotes.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: check_windows_files TARGET DIR  (TARGET: i686-w64-mingw32 or x86_64-w64-mingw32)\n";
    if (art::asks_for_help(argc, argv)) {
        std::cout << usage;
        return 0;
    }
    if (const char* option = art::first_option(argc, argv)) {
        std::cerr << "check_windows_files: unknown option " << option << "\n" << usage;
        return 2;
    }
    if (argc != 3) {
        std::cerr << "check_windows_files: needs a target and a directory\n" << usage;
        return 2;
    }
    const std::string target = argv[1], dir = argv[2];
    const std::string format = target.rfind("x86_64", 0) == 0 ? "pei-x86-64" : "pei-i386";
    int result = 0;
    for (const manifest::ModuleRow& m : manifest::modules()) {
        const std::string file = std::string(m.name) + ".gau", path = dir + "/" + file;
        std::string objdump_text, rc_text;
        if (!run(target + "-objdump -p " + quoted(path) + " 2>&1", objdump_text)) {
            std::cout << file << ": objdump cannot read it: " << objdump_text;
            result = 1;
            continue;
        }
        if (!run(target + "-windres -i " + quoted(path) + " -O rc 2>&1", rc_text)) {
            std::cout << file << ": windres cannot read its resources: " << rc_text;
            result = 1;
            continue;
        }
        try {
            auto objdump = windows_files::parse_objdump(objdump_text);
            auto rc = windows_files::parse_windres_rc(rc_text);
            auto faults = windows_files::faults(m, format, objdump, rc);
            if (faults.empty()) std::cout << file << ": " << windows_files::summary(objdump, rc) << "\n";
            for (const std::string& fault : faults) std::cout << file << ": " << fault << "\n";
            if (!faults.empty()) result = 1;
        } catch (const std::exception& e) {
            std::cout << file << ": cannot read what binutils print: " << e.what() << "\n";
            result = 1;
        }
    }
    return result;
}
