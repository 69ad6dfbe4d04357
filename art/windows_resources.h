// A module's resource pack as Windows resources: a resource script (.rc)
// and one .bmp file per bitmap, which the Windows build compiles into the
// module's .gau file with windres.
//
// The script holds, each in the language its pack entry has (1033):
//   - every bitmap as a BITMAP resource under its id;
//   - the declared bitmap list as resource 1 of type "GAUGE_BITMAPS", four
//     32-bit numbers per bitmap (id, width, height, bits per pixel), which
//     the panel host's `check` compares with the bitmaps (the simulator
//     leaves a resource type it does not know alone);
//   - the version record as version resource 1: file and product version as
//     numbers, the version text, description, maker, product and legal texts,
//     and the module's internal and original file names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace art {

struct WindowsResourceFile {
    // Relative to the resource script's directory.
    std::string name;
    std::vector<uint8_t> bytes;
};

struct WindowsResources {
    std::string script;
    // The .bmp files the script names, in the pack's order.
    std::vector<WindowsResourceFile> files;
};

// Turns a pack into a resource script and its bitmap files; `module` names
// the module ("Radios"). Throws std::runtime_error when the pack is damaged
// or lacks its version record or bitmap list.
WindowsResources windows_resources(std::span<const uint8_t> pack, const std::string& module);

// A .bmp file: the 14-byte file header, then the device-independent bitmap.
std::vector<uint8_t> bmp_file(std::span<const uint8_t> dib);

}  // namespace art
