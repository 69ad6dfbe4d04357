// Loading a module on Windows: LoadLibrary, GetProcAddress, and the
// library's sections read from its image headers.
#include "host/dylib.h"

#include <windows.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "host/windows_error.h"

namespace panel {

const char kModuleFileSuffix[] = ".gau";

namespace {

// The sections of a loaded image, as the loader mapped them.
std::vector<MappedRange> image_ranges(HMODULE module) {
    std::vector<MappedRange> ranges;
    auto base = reinterpret_cast<uintptr_t>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return ranges;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + static_cast<uintptr_t>(dos->e_lfanew));
    if (nt->Signature != IMAGE_NT_SIGNATURE) return ranges;
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        uintptr_t begin = base + section->VirtualAddress;
        ranges.push_back({begin, begin + section->Misc.VirtualSize,
                          (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0,
                          (section->Characteristics & IMAGE_SCN_MEM_WRITE) != 0});
    }
    return ranges;
}

// The libraries this process holds open, by handle, with the path each was
// opened by. The loader hands back the same handle for a file it already
// holds under the same full path.
std::map<void*, std::string>& open_libraries() {
    static std::map<void*, std::string> libraries;
    return libraries;
}

}  // namespace

Library Library::open(const std::string& path) {
    // A full path: the loader never looks for a module along its search path.
    std::error_code ec;
    std::string full = std::filesystem::absolute(path, ec).string();
    if (ec) full = path;
    // No "cannot find a library" message boxes: the host reports the failure itself.
    DWORD old_mode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &old_mode);
    HMODULE handle = LoadLibraryExA(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    DWORD error = GetLastError();
    SetThreadErrorMode(old_mode, nullptr);
    if (handle == nullptr) throw LoadError(path + ": cannot load the module: " + windows_error_text(error));
    auto known = open_libraries().find(handle);
    if (known != open_libraries().end()) {
        FreeLibrary(handle);
        throw LoadError(path + ": this module file is already loaded as " + known->second);
    }
    open_libraries().emplace(handle, path);
    Library library(handle);
    library.ranges_ = image_ranges(handle);
    return library;
}

Library::Library(void* handle) : handle_(handle) {}

Library::Library(Library&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), ranges_(std::move(other.ranges_)) {}

Library& Library::operator=(Library&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        ranges_ = std::move(other.ranges_);
    }
    return *this;
}

Library::~Library() { close(); }

void Library::close() {
    if (handle_ != nullptr) {
        open_libraries().erase(handle_);
        FreeLibrary(static_cast<HMODULE>(handle_));
    }
    handle_ = nullptr;
    ranges_.clear();
}

void* Library::symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace panel
