// The Windows module files as binutils read them, compared with the module
// manifest: what check_windows_files reports for each .gau file.
//
// objdump -p gives the file format, the exports, the imported libraries and
// the resource directory (type, id, language and size of every resource);
// windres -O rc gives each resource's contents: the bitmaps' headers, the
// declared bitmap list and the version resource.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/manifest.h"

namespace windows_files {

// One leaf of the resource directory. Types and ids are numbers written in
// decimal ("2", "256"), or names ("GAUGE_BITMAPS").
struct Resource {
    std::string type;
    std::string id;
    uint32_t language = 0;
    uint32_t size = 0;
};

struct ObjdumpReport {
    std::string format;  // "pei-i386", "pei-x86-64"
    bool dll = false;
    std::vector<std::string> exports;
    std::vector<std::string> imports;
    std::vector<Resource> resources;
};

// Reads the output of `objdump -p FILE`.
ObjdumpReport parse_objdump(const std::string& text);

// The fields of a bitmap's 40-byte header that matter here.
struct BitmapHeader {
    uint32_t header_size = 0;
    int32_t width = 0;
    int32_t height = 0;  // negative for rows stored top-down
    uint32_t bits = 0;
    uint32_t compression = 0;
    uint32_t colours = 0;  // palette entries; 0 means all the depth allows
};

struct RcReport {
    std::map<uint32_t, BitmapHeader> bitmaps;
    // The GAUGE_BITMAPS resource: id, width, height, bits of each bitmap.
    std::vector<uint32_t> bitmap_list;
    bool has_bitmap_list = false;
    std::string file_version;     // FILEVERSION as "1.0.0.0"
    std::string product_version;  // PRODUCTVERSION
    // StringFileInfo values by key.
    std::map<std::string, std::string> strings;
    // VarFileInfo's translations: language, code page.
    std::vector<std::pair<uint32_t, uint32_t>> translations;
};

// Reads the output of `windres -i FILE -O rc`.
RcReport parse_windres_rc(const std::string& text);

// What is wrong with a module file, one text per fault (empty when sound):
// its format must be `format`, a DLL exporting exactly Linkage and
// ImportTable and importing Windows system libraries only, carrying the
// manifest's bitmaps at their declared sizes and depths, the declared list,
// and the version resource, every resource in language 1033.
std::vector<std::string> faults(const manifest::ModuleRow& module, const std::string& format,
                                const ObjdumpReport& objdump, const RcReport& rc);

// One line saying what a sound file holds:
// "pei-i386 DLL; exports ImportTable Linkage; imports KERNEL32.dll msvcrt.dll; 67 bitmaps; version 1.0.0.0 ..."
std::string summary(const ObjdumpReport& objdump, const RcReport& rc);

}  // namespace windows_files
