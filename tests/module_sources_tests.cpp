// What a module's source files may include: the framework, the art toolkit,
// their own module's folder and the parts that modules share (modules/shared/),
// never another module's folder. A module is built from its own folder and
// the shared parts its module.cmake names, so an include that reaches into a
// sibling would tie the two modules together behind the build's back.
// The shared parts themselves include no module's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The quoted includes of a file of modules/<folder>/ that reach outside what
// the file may use, each as "line N: path".
std::vector<std::string> foreign_includes(const std::string& folder, std::istream& text) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]*)\")");
    std::vector<std::string> allowed = {"framework/", "art/", "modules/shared/"};
    if (folder != "shared") allowed.push_back("modules/" + folder + "/");
    std::vector<std::string> foreign;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        const std::string path = m[1];
        bool ok = false;
        for (const std::string& prefix : allowed) ok = ok || path.starts_with(prefix);
        if (!ok) foreign.push_back("line " + std::to_string(number) + ": " + path);
    }
    return foreign;
}

TEST(ModuleSources, ForeignIncludesAreFound) {
    struct Case {
        const char* folder;
        const char* text;
        std::vector<std::string> foreign;
    };
    const Case cases[] = {
        {"pedestal", "#include <vector>\n#include \"framework/gauge.h\"\n#include \"art/draw.h\"\n", {}},
        {"pedestal", "#include \"modules/pedestal/layout.h\"\n#include \"modules/shared/trim_wheel/a.h\"\n", {}},
        {"pedestal", "// x\n#include \"modules/controls/layout.h\"\n", {"line 2: modules/controls/layout.h"}},
        {"controls", "  #  include \"modules/controlsx/layout.h\"\n", {"line 1: modules/controlsx/layout.h"}},
        {"radios", "#include \"host/module.h\"\n#include \"layout.h\"\n",
         {"line 1: host/module.h", "line 2: layout.h"}},
        {"shared", "#include \"modules/shared/manpress/layout_manpress.h\"\n", {}},
        {"shared", "#include \"modules/mainpanel/layout.h\"\n", {"line 1: modules/mainpanel/layout.h"}},
    };
    for (const Case& c : cases) {
        std::istringstream text(c.text);
        EXPECT_EQ(foreign_includes(c.folder, text), c.foreign) << c.folder << ": " << c.text;
    }
}

TEST(ModuleSources, NoModuleIncludesAnotherModulesFolder) {
    const fs::path modules = fs::path(PANEL_SOURCE_DIR) / "modules";
    ASSERT_TRUE(fs::is_directory(modules)) << modules;
    std::vector<std::string> folders_read;
    for (const fs::directory_entry& folder : fs::directory_iterator(modules)) {
        if (!folder.is_directory()) continue;
        const std::string name = folder.path().filename().string();
        bool read_one = false;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder.path())) {
            const std::string extension = file.path().extension().string();
            if (!file.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream text(file.path());
            ASSERT_TRUE(text) << file.path();
            read_one = true;
            for (const std::string& include : foreign_includes(name, text)) {
                ADD_FAILURE() << fs::relative(file.path(), modules).string() << " " << include
                              << ": a module includes only framework/, art/, its own folder and modules/shared/";
            }
        }
        if (read_one) folders_read.push_back(name);
    }
    // The walk reached the modules (and the shared parts) at all.
    for (const char* folder : {"controls", "pedestal", "radios", "shared"}) {
        EXPECT_NE(std::find(folders_read.begin(), folders_read.end(), folder), folders_read.end()) << folder;
    }
}

}  // namespace
