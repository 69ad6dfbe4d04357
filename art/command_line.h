// What the build's small programs (the artwork programs, the sampler, the
// pack converters) share on their command lines: --help anywhere prints the
// usage to standard output and exits 0, before anything is read or written.
#pragma once

#include <string_view>

namespace art {

inline bool asks_for_help(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") return true;
    }
    return false;
}

// An argument that looks like an option ("-x", "--name"), where a program
// expects a file name or other plain word.
inline bool looks_like_option(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }

// The first argument that looks like an option, or null: for a program whose
// only option is --help, the one to refuse.
inline const char* first_option(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (looks_like_option(argv[i])) return argv[i];
    }
    return nullptr;
}

}  // namespace art
