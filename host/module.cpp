/*
 * Loads a gauge module and checks it before any of its gauge code is started. open reads the
 * file's resources, loads the library and looks up its ImportTable and Linkage exports. Only if
 * both exist does it validate them against the catalogue, and it throws InvalidModule carrying
 * every fault found. start gives the import table the panel services and calls module_init; the
 * destructor calls module_deinit only after start has run, so a module that was never started is
 * not deinitialised.
 */
#include "host/module.h"

#include <cstdio>
#include <filesystem>

#include "host/validate.h"

namespace panel {

InvalidModule::InvalidModule(const std::string& summary, std::vector<std::string> all)
    : LoadError(summary), faults(std::move(all)) {}

// The name is the file name without its directory or extension: a path ending in
// gauges/attitude.dll gives attitude.
std::string module_name_of(const std::string& path) { return std::filesystem::path(path).stem().string(); }

bool is_module_name(const std::string& name) {
    if (name.empty() || name.size() > kModuleNameLength) return false;
    // Reading unsigned char keeps bytes above 127 from comparing as negative; like every other
    // character outside ASCII letters, digits, _ and -, they fail the test.
    for (unsigned char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::string module_name_fault(const std::string& name) {
    std::string shown;
    // At most one character past the limit is shown, and ... marks the cut. Control bytes, DEL,
    // quotes and backslashes appear as \xNN so they cannot break the quoted message; a tab shows
    // as \x09.
    for (unsigned char c : name.substr(0, kModuleNameLength + 1)) {
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (name.size() > kModuleNameLength) shown += "...";
    return "module name \"" + shown + "\" is not a plain name (1 to " + std::to_string(kModuleNameLength) +
           " letters, digits, _ and -)";
}

Module::Module(std::string path, Library library, ModuleResources resources)
    : path_(std::move(path)), name_(module_name_of(path_)), library_(std::move(library)),
      resources_(std::move(resources)) {}

std::unique_ptr<Module> Module::open(const std::string& path, const Catalogue& catalogue) {
    // The file is read whole (and refused if it is not a regular file of a
    // sane size) before the loader runs any of it.
    ModuleResources resources = read_module_resources(path);
    Library library = Library::open(path);
    std::unique_ptr<Module> module(new Module(path, std::move(library), std::move(resources)));

    AddressSpace space(module->library_.ranges());
    module->import_ = static_cast<GAUGESIMPORT*>(module->library_.symbol("ImportTable"));
    module->linkage_ = static_cast<GAUGESLINKAGE*>(module->library_.symbol("Linkage"));
    std::vector<std::string> faults;
    if (module->import_ == nullptr) faults.push_back(path + ": the module does not export ImportTable");
    if (module->linkage_ == nullptr) faults.push_back(path + ": the module does not export Linkage");
    // Validation runs only when both tables were found; otherwise the missing exports are the only
    // faults reported.
    if (faults.empty()) {
        ValidationResult result = validate_module(module->name_, *module->import_, *module->linkage_,
                                                  module->resources_, space, catalogue);
        faults = std::move(result.faults);
        module->summaries_ = std::move(result.gauges);
        module->gauges_ = std::move(result.gauge_headers);
    }
    if (!faults.empty()) {
        // The summary holds the faults one to a line, in the order they were found; the full list
        // also travels in the exception.
        std::string summary = faults.front();
        for (size_t i = 1; i < faults.size(); ++i) summary += "\n" + faults[i];
        throw InvalidModule(summary, std::move(faults));
    }
    return module;
}

void Module::start(PANELS* services) {
    // The services go into the import table before module_init, so the module can already reach
    // them while it initialises.
    import_->services = services;
    linkage_->module_init();
    started_ = true;
}

Module::~Module() {
    if (started_) linkage_->module_deinit();
}

}  // namespace panel
