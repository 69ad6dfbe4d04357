// A module's resources on Windows, read through the system's resource
// functions from the module file mapped as data (none of its code runs):
// its BITMAP resources, its declared bitmap list (resource 1 of type
// "GAUGE_BITMAPS") and its version resource. host/elf_file.cpp reads the
// same from the resource pack of an ELF module file.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/dylib.h"
#include "host/files.h"
#include "host/limits.h"
#include "host/resources.h"
#include "host/windows_error.h"

namespace panel {
namespace {

// Matched by string against resource type names; numbered types never match.
constexpr char kBitmapListType[] = "GAUGE_BITMAPS";

// A resource type or name: a number, or a string.
struct ResourceKey {
    bool is_number = false;
    uint32_t number = 0;
    std::string text;

    // IS_INTRESOURCE tells a numeric identifier carried in the pointer from a string. A string is
    // copied because the pointer given to an enumeration callback lives only during that call.
    explicit ResourceKey(LPCSTR key) {
        if (IS_INTRESOURCE(key)) {
            is_number = true;
            number = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key));
        } else {
            text = key;
        }
    }
    // The c_str points into this key, so the key must outlive the call it is passed to.
    LPCSTR get() const { return is_number ? MAKEINTRESOURCEA(number) : text.c_str(); }
    // For example number 2 shows as 2, and a name shows in quotes, such as "GAUGE_BITMAPS".
    std::string shown() const { return is_number ? std::to_string(number) : "\"" + text + "\""; }
};

struct ResourceEntry {
    ResourceKey type;
    ResourceKey name;
    WORD language;
};

// The innermost of three nested enumerations (types, then names, then languages). The vector
// travels through each as the LONG_PTR argument, and returning TRUE keeps each one going.
BOOL CALLBACK add_language(HMODULE, LPCSTR type, LPCSTR name, WORD language, LONG_PTR entries) {
    reinterpret_cast<std::vector<ResourceEntry>*>(entries)->push_back({ResourceKey(type), ResourceKey(name), language});
    return TRUE;
}

BOOL CALLBACK add_name(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR entries) {
    // The result is ignored: a failing inner enumeration only adds fewer entries.
    EnumResourceLanguagesA(module, type, name, add_language, entries);
    return TRUE;
}

BOOL CALLBACK add_type(HMODULE module, LPSTR type, LONG_PTR entries) {
    EnumResourceNamesA(module, type, add_name, entries);
    return TRUE;
}

// The module file mapped as data; unmapped when it goes out of scope.
class DataImage {
public:
    // As a data file and image resource, the module is mapped without running its entry point or
    // resolving its imports. path is used in the message and full for the load.
    DataImage(const std::string& path, const std::string& full) {
        module_ = LoadLibraryExA(full.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (module_ == nullptr)
            throw LoadError(path + ": cannot read the module's resources: " + windows_error_text(GetLastError()));
    }
    DataImage(const DataImage&) = delete;
    DataImage& operator=(const DataImage&) = delete;
    // Runs only for a handle that was obtained: a constructor that throws leaves no object to
    // destroy.
    ~DataImage() { FreeLibrary(module_); }

    // One entry for every (type, name, language) the file holds.
    std::vector<ResourceEntry> entries() const {
        std::vector<ResourceEntry> all;
        EnumResourceTypesA(module_, add_type, reinterpret_cast<LONG_PTR>(&all));
        return all;
    }

    // Any failing step gives an empty vector rather than an error. The bytes are copied because
    // they belong to the mapping, which this image unmaps.
    std::vector<uint8_t> data(const ResourceEntry& e) const {
        HRSRC found = FindResourceExA(module_, e.type.get(), e.name.get(), e.language);
        HGLOBAL loaded = found ? LoadResource(module_, found) : nullptr;
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        if (bytes == nullptr) return {};
        auto begin = static_cast<const uint8_t*>(bytes);
        return std::vector<uint8_t>(begin, begin + SizeofResource(module_, found));
    }

private:
    HMODULE module_ = nullptr;
};

// The version resource's numbers and texts under the keys the resource
// pack uses: FileVersion and ProductVersion as "a.b.c.d", FileVersionText,
// FileDescription, ProductName, CompanyName, LegalCopyright.
std::map<std::string, std::string> read_version(const std::string& full) {
    std::map<std::string, std::string> version;
    DWORD ignored = 0;
    // A size of 0 means no version resource: the map stays empty and loading goes on.
    DWORD size = GetFileVersionInfoSizeA(full.c_str(), &ignored);
    if (size == 0) return version;
    std::vector<uint8_t> block(size);
    if (!GetFileVersionInfoA(full.c_str(), 0, size, block.data())) return version;
    void* value = nullptr;
    UINT length = 0;
    // The root block is the fixed file information; a shorter value is not used.
    if (VerQueryValueA(block.data(), "\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        auto numbers = [](DWORD high, DWORD low) {
            return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low)) +
                   "." + std::to_string(LOWORD(low));
        };
        version["FileVersion"] = numbers(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
        version["ProductVersion"] = numbers(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    }
    // The first language and code page pair names the string table; only that one table is read.
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length) || length < 4) return version;
    const auto* translation = static_cast<const WORD*>(value);
    char table[64];
    // For example language 0x0409 with code page 0x04B0 gives \StringFileInfo\040904B0\.
    std::snprintf(table, sizeof table, "\\StringFileInfo\\%04X%04X\\", translation[0], translation[1]);
    // The texts' FileVersion is stored as FileVersionText, so it does not overwrite the numeric
    // FileVersion above.
    const std::pair<const char*, const char*> keys[] = {
        {"FileVersionText", "FileVersion"}, {"FileDescription", "FileDescription"}, {"ProductName", "ProductName"},
        {"CompanyName", "CompanyName"},     {"LegalCopyright", "LegalCopyright"},
    };
    for (const auto& [ours, theirs] : keys) {
        std::string query = std::string(table) + theirs;
        if (VerQueryValueA(block.data(), query.c_str(), &value, &length) && length > 0) {
            // strnlen keeps within length whether or not a terminator is there; a text ends at its
            // first NUL.
            version[ours] = std::string(static_cast<const char*>(value), strnlen(static_cast<const char*>(value), length));
        }
    }
    return version;
}

}  // namespace

ModuleResources read_module_resources(const std::string& path) {
    // Refuse what is not a regular file of a sane size before the system maps it.
    try {
        // Only the checks matter here; the bytes are not kept.
        read_regular_file(path, limits::kModuleFileBytes, "module file");
    } catch (const FileError& e) {
        throw LoadError(e.what());
    }
    std::error_code ec;
    // The absolute path is used for loading; if it cannot be made, the path is used as given.
    std::string full = std::filesystem::absolute(path, ec).string();
    if (ec) full = path;

    DataImage image(path, full);
    ModuleResources resources;
    for (const ResourceEntry& e : image.entries()) {
        std::string entry = "resource (type " + e.type.shown() + ", id " + e.name.shown() + ")";
        // Every resource of any type must carry kResourceLanguage; one other language refuses the
        // whole module.
        if (e.language != kResourceLanguage)
            throw LoadError(path + ": " + entry + ": language " + std::to_string(e.language) + ", expected " +
                            std::to_string(kResourceLanguage));
        // RT_BITMAP is a numeric type, so only numbered types can match.
        bool bitmap = e.type.is_number && e.type.number == reinterpret_cast<uintptr_t>(RT_BITMAP);
        if (bitmap) {
            if (!e.name.is_number) throw LoadError(path + ": " + entry + ": a bitmap is known by a number");
            resources.bitmaps.emplace(e.name.number, parse_bitmap(image.data(e), e.name.number, path));
        } else if (!e.type.is_number && e.type.text == kBitmapListType) {
            std::vector<uint8_t> list = image.data(e);
            // Records lie back to back, and a tail shorter than one record is ignored. memcpy
            // reads each one whatever the alignment of the bytes.
            for (size_t at = 0; at + sizeof(BitmapRecord) <= list.size(); at += sizeof(BitmapRecord)) {
                BitmapRecord record;
                std::memcpy(&record, list.data() + at, sizeof record);
                resources.declared.push_back(record);
            }
        }
    }
    // Read through the file version functions, apart from the mapped image.
    resources.version = read_version(full);
    return resources;
}

}  // namespace panel
