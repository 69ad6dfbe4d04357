#include "host/dylib.h"

#if defined(_WIN32)
#include <windows.h>

#include <filesystem>

#include "host/windows_error.h"
#else
#include <dlfcn.h>
#include <link.h>
#endif

#include <map>
#include <string>
#include <utility>

namespace panel {

#if defined(_WIN32)
const char kModuleFileSuffix[] = ".gau";
#else
const char kModuleFileSuffix[] = ".so";
#endif

namespace {

// What the system's loader does, in four steps: load (throwing LoadError
// with the loader's message), the loaded segments, a symbol, unload.
#if defined(_WIN32)

void* load(const std::string& path) {
    // A full path: the loader never looks for a module along its search path.
    std::error_code ec;
    std::string full = std::filesystem::absolute(path, ec).string();
    if (ec) full = path;
    // No message boxes: the host reports a failure itself.
    DWORD old_mode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &old_mode);
    HMODULE handle = LoadLibraryExA(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    DWORD error = GetLastError();
    SetThreadErrorMode(old_mode, nullptr);
    if (handle == nullptr) throw LoadError(path + ": cannot load the module: " + windows_error_text(error));
    return handle;
}

// The image's sections, from its headers in memory.
std::vector<MappedRange> loaded_ranges(void* handle) {
    std::vector<MappedRange> ranges;
    auto base = reinterpret_cast<uintptr_t>(handle);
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

void* find_symbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

void unload(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }

#else

void* load(const std::string& path) {
    dlerror();
    // A file name without a directory is a file here, never a name for the
    // loader to look up on the library path.
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // Local binding: a module's symbols never resolve another module's.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* message = dlerror();
        throw LoadError(path + ": cannot load the module: " + (message ? message : "unknown loader error"));
    }
    return handle;
}

struct RangeSearch {
    uintptr_t base;
    std::vector<MappedRange>* out;
};

int collect_ranges(dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<RangeSearch*>(data);
    if (info->dlpi_addr != search->base) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD) continue;
        uintptr_t begin = search->base + ph.p_vaddr;
        search->out->push_back({begin, begin + ph.p_memsz, (ph.p_flags & PF_X) != 0, (ph.p_flags & PF_W) != 0});
    }
    return 1;
}

std::vector<MappedRange> loaded_ranges(void* handle) {
    std::vector<MappedRange> ranges;
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr) {
        RangeSearch search{map->l_addr, &ranges};
        dl_iterate_phdr(collect_ranges, &search);
    }
    return ranges;
}

void* find_symbol(void* handle, const char* name) { return dlsym(handle, name); }

void unload(void* handle) { dlclose(handle); }

#endif

// The libraries this process holds open, by handle, with the path each was
// opened by. The loader hands back the same handle for a file it already
// holds (on POSIX systems whatever name it is reached by, a link or a hard
// link; on Windows by the same full path).
std::map<void*, std::string>& open_libraries() {
    static std::map<void*, std::string> libraries;
    return libraries;
}

}  // namespace

Library Library::open(const std::string& path) {
    void* handle = load(path);
    auto known = open_libraries().find(handle);
    if (known != open_libraries().end()) {
        unload(handle);
        throw LoadError(path + ": this module file is already loaded as " + known->second);
    }
    open_libraries().emplace(handle, path);
    Library library(handle);
    library.ranges_ = loaded_ranges(handle);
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
        unload(handle_);
    }
    handle_ = nullptr;
    ranges_.clear();
}

void* Library::symbol(const char* name) const { return find_symbol(handle_, name); }

}  // namespace panel
