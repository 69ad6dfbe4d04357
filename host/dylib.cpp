#include "host/dylib.h"

#include <dlfcn.h>
#include <link.h>

#include <map>
#include <string>
#include <utility>

namespace panel {

const char kModuleFileSuffix[] = ".so";

namespace {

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

// The libraries this process holds open, by handle, with the path each was
// opened by. The loader hands back the same handle for a file it already
// holds, whatever name it is reached by (a link, a copy's hard link).
std::map<void*, std::string>& open_libraries() {
    static std::map<void*, std::string> libraries;
    return libraries;
}

}  // namespace

Library Library::open(const std::string& path) {
    dlerror();
    // Local binding: a module's symbols never resolve another module's.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* message = dlerror();
        throw LoadError(path + ": cannot load the module: " + (message ? message : "unknown loader error"));
    }
    auto known = open_libraries().find(handle);
    if (known != open_libraries().end()) {
        dlclose(handle);
        throw LoadError(path + ": this module file is already loaded as " + known->second);
    }
    open_libraries().emplace(handle, path);
    Library library(handle);
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr) {
        RangeSearch search{map->l_addr, &library.ranges_};
        dl_iterate_phdr(collect_ranges, &search);
    }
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
        dlclose(handle_);
    }
    handle_ = nullptr;
    ranges_.clear();
}

void* Library::symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace panel
