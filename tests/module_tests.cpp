// Module files as the host finds them: exports, bitmaps, linkage, the
// standard routines, and the faults the host must refuse.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/elf_file.h"
#include "host/module.h"
#include "host/panel_host.h"
#include "host/resources.h"
#include "tests/manifest.h"
#include "tests/test_support.h"
#include "host/systems/systems.h"

using namespace panel;
using test_support::module_file;
using test_support::run_panelhost;

namespace {

// Every module in the manifest, plus TestGauge, must export exactly ImportTable and Linkage. The
// vectors are compared whole, so an extra symbol, a missing one or a different order all fail, and
// the streamed name tells which module it was.
TEST(ModuleFile, ExportsExactlyLinkageAndImportTable) {
    std::vector<std::string> names = {"TestGauge"};
    for (const manifest::ModuleRow& m : manifest::modules()) names.push_back(m.name);
    for (const std::string& name : names) {
        EXPECT_EQ(elf_exported_symbols(module_file(name)), (std::vector<std::string>{"ImportTable", "Linkage"})) << name;
    }
}

// For each manifest module, the resources read from the file must hold the declared bitmaps at
// their declared width, height and bit depth. The version strings must carry the fixed file
// version and the manifest's description.
TEST(ModuleFile, CarriesItsBitmapsAtTheDeclaredSizes) {
    for (const manifest::ModuleRow& m : manifest::modules()) {
        // Read from the file alone, without loading the library.
        ModuleResources resources = read_module_resources(module_file(m.name));
        // Comparing counts first catches bitmaps in the file that the manifest never declares,
        // which the per-id loop below cannot see.
        EXPECT_EQ(resources.bitmaps.size(), m.bitmaps.size()) << m.name;
        for (const BitmapResource& declared : m.bitmaps) {
            const Bitmap* b = resources.bitmap(declared.id);
            // ASSERT ends the test on a missing id, because the lines below dereference b.
            ASSERT_NE(b, nullptr) << m.name << " " << declared.id;
            EXPECT_EQ(b->width, declared.width) << m.name << " " << declared.id;
            EXPECT_EQ(b->height, declared.height) << m.name << " " << declared.id;
            EXPECT_EQ(b->bits, declared.bits) << m.name << " " << declared.id;
            // Only 8-bit bitmaps are required to carry a full 256-entry palette; no palette is
            // checked at other depths.
            if (declared.bits == 8) {
                EXPECT_EQ(b->palette.size(), 256u) << m.name << " " << declared.id;
            }
        }
        // at() throws std::out_of_range when the key is absent, and gtest then reports the test as
        // failed rather than passing it.
        EXPECT_EQ(resources.version.at("FileVersion"), "1.0.0.0") << m.name;
        EXPECT_EQ(resources.version.at("FileDescription"), m.description) << m.name;
    }
    // The sizes the radios' records rely on.
    ModuleResources radios = read_module_resources(module_file("Radios"));
    EXPECT_EQ(radios.bitmap(257)->width, 600);
    EXPECT_EQ(radios.bitmap(263)->height, 240);
}

// Each module opened with the panel catalogue must carry the fixed module id in its linkage, and
// its gauges must match the manifest's names in the same order.
TEST(ModuleFile, LinkageListsTheGaugesInTableOrder) {
    for (const manifest::ModuleRow& m : manifest::modules()) {
        auto module = Module::open(module_file(m.name), panel_catalogue());
        const GAUGESLINKAGE& linkage = *module->linkage();
        EXPECT_EQ(linkage.module_id, 0x13u) << m.name;
        // The linkage version follows the manifest header version: 800 gives 0x800, and anything
        // else, such as 700, gives 0.
        EXPECT_EQ(linkage.module_version, m.header_version == 800 ? 0x800u : 0u) << m.name;
        ASSERT_EQ(module->gauges().size(), m.gauges.size()) << m.name;
        for (size_t i = 0; i < m.gauges.size(); ++i) {
            EXPECT_EQ(module->gauges()[i]->name, m.gauges[i]) << m.name << " gauge " << i;
            // A gauge's own version is the plain header number, such as 700 or 800, unlike the
            // linkage field above.
            EXPECT_EQ(module->gauges()[i]->version, m.header_version) << m.gauges[i];
        }
    }
}

// What a pilot clicks must lie on what is drawn, and each needle must turn
// about the hub drawn on its bitmap.
TEST(ModuleFile, ClickAreasLieOnTheFaceAndNeedlesTurnAboutTheirHubs) {
    // One host loads every module in turn, and gauges are looked up by the name "Module!Gauge".
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    for (const manifest::ModuleRow& m : manifest::modules()) {
        host.load(m.name);
        for (const std::string& name : m.gauges) {
            const GaugeState& g = *host.gauge(std::string(m.name) + "!" + name);
            for (const MouseArea& area : g.mouse_areas()) {
                // Only areas that take a press are checked. One whose left is not below its right,
                // or whose top is not below its bottom, is reported as lying off the face.
                if (!area.takes_press()) continue;
                EXPECT_TRUE(area.left < area.right && area.top < area.bottom)
                    << g.full_name() << " mouse record " << area.index << " lies wholly off the "
                    << g.width() << "x" << g.height() << " face";
            }
            for (const ElementState& e : g.elements()) {
                if (e.record->kind != kElementNeedle) continue;
                const std::string which = name + ":" + std::to_string(e.number);
                // Needles the manifest lists in pivots_off_bitmap, written "gauge:number" as in
                // "Test:2", skip the hub checks.
                if (std::find(m.pivots_off_bitmap.begin(), m.pivots_off_bitmap.end(), which) !=
                    m.pivots_off_bitmap.end())
                    continue;
                const Bitmap* b = g.resources().bitmap(static_cast<uint32_t>(e.record->bitmap));
                ASSERT_NE(b, nullptr) << g.full_name() << " element " << e.number;
                const PIXPOINT hub = e.record->offset;
                // The pivot keeps a one-pixel margin on every side so that all eight neighbours
                // read inside the bitmap. For a bitmap 20 pixels wide, x may run from 1 to 18.
                bool inside = hub.x >= 1 && hub.y >= 1 && hub.x + 1 < b->width && hub.y + 1 < b->height;
                ASSERT_TRUE(inside) << g.full_name() << " element " << e.number << ": pivot (" << hub.x << ","
                                    << hub.y << ") is not inside needle bitmap " << b->id;
                // The hub is a disc: the pivot and its eight neighbours are drawn (not see-through black).
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // A zero from rgb_at is black, which the comment above treats as
                        // see-through.
                        EXPECT_NE(b->rgb_at(hub.x + dx, hub.y + dy), 0u)
                            << g.full_name() << " element " << e.number << ": no hub drawn at the pivot ("
                            << hub.x << "," << hub.y << ") of needle bitmap " << b->id;
                    }
                }
            }
        }
    }
}

// A services table that records what the standard routines hand the host.
struct Recorded {
    // Names the service that was called, or stays null if no service ran.
    const char* service = nullptr;
    // The root element the routine handed to the service.
    ELEMENT_HEADER* root = nullptr;
    // The extra argument; it is zero for services that take none.
    uint32_t value = 0;
};
// A global, so that the plain service functions can write it without captures. Each recorder
// overwrites it.
Recorded last_call;

// Each recorder returns a distinct result from 11 to 17, so the test can tell which service
// answered.
int32_t GAUGE_CALL record_query(ELEMENT_HEADER* root) { last_call = {"query", root, 0}; return 11; }
int32_t GAUGE_CALL record_install(ELEMENT_HEADER* root, uint32_t v) { last_call = {"install", root, v}; return 12; }
int32_t GAUGE_CALL record_initialize(ELEMENT_HEADER* root) { last_call = {"initialize", root, 0}; return 13; }
int32_t GAUGE_CALL record_update(ELEMENT_HEADER* root) { last_call = {"update", root, 0}; return 14; }
int32_t GAUGE_CALL record_generate(ELEMENT_HEADER* root, uint32_t v) { last_call = {"generate", root, v}; return 15; }
int32_t GAUGE_CALL record_plot(ELEMENT_HEADER* root) { last_call = {"plot", root, 0}; return 16; }
int32_t GAUGE_CALL record_kill(ELEMENT_HEADER* root) { last_call = {"kill", root, 0}; return 17; }

// Radios is started with a table of recorders. Each standard routine called on the second gauge
// must reach its matching service, pass along any value, and return the service's result
// unchanged.
TEST(StandardRoutines, HandTheHostTheFirstGaugesRootWhateverGaugeTheyServe) {
    PANELS services{};
    services.element_list_query = record_query;
    services.element_list_install = record_install;
    services.element_list_initialize = record_initialize;
    services.element_list_update = record_update;
    services.element_list_generate = record_generate;
    services.element_list_plot = record_plot;
    services.element_list_kill = record_kill;
    auto module = Module::open(module_file("Radios"), panel_catalogue());
    module->start(&services);
    ELEMENT_HEADER* first_root = module->gauges()[0]->elements[0];
    GAUGEHDR* second = module->gauges()[1];
    // If the two roots were equal, the root check below could not show which gauge's root was
    // handed over.
    ASSERT_NE(second->elements[0], first_root);

    struct Case {
        const char* service;
        int32_t result;
        // Captureless lambdas convert to this plain function pointer. The draw() routine is
        // expected to reach the plot service.
        int32_t (*call)(GAUGEHDR*);
        uint32_t value;
    } cases[] = {
        {"query", 11, [](GAUGEHDR* g) { return g->query(); }, 0},
        {"install", 12, [](GAUGEHDR* g) { return g->install(77); }, 77},
        {"initialize", 13, [](GAUGEHDR* g) { return g->initialize(); }, 0},
        {"update", 14, [](GAUGEHDR* g) { return g->update(); }, 0},
        {"generate", 15, [](GAUGEHDR* g) { return g->generate(5); }, 5},
        {"plot", 16, [](GAUGEHDR* g) { return g->draw(); }, 0},
        {"kill", 17, [](GAUGEHDR* g) { return g->kill(); }, 0},
    };
    for (const Case& c : cases) {
        // Resetting here makes a routine that calls no service leave service null, so the string
        // check fails instead of matching the previous case's record.
        last_call = {};
        EXPECT_EQ(c.call(second), c.result) << c.service;
        EXPECT_STREQ(last_call.service, c.service);
        EXPECT_EQ(last_call.root, first_root) << c.service;
        EXPECT_EQ(last_call.value, c.value) << c.service;
    }
}

// A press changes RadioComNav1's text, and an update shows it. Loading Radios again must bring
// back a module whose elements hold their starting value and empty text.
TEST(Loading, LoadingAgainGivesAFreshModule) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    host.load("Radios");
    host.press(*host.gauge("Radios!RadioComNav1"), 95, 195);  // VOL/OFF knob, right half
    host.update();
    EXPECT_EQ(host.gauge("Radios!RadioComNav1")->elements()[2].text, "12280");
    // Loading a name that is already loaded replaces the module, so nothing set by the earlier
    // press carries over.
    host.load("Radios");
    host.update();
    EXPECT_EQ(host.gauge("Radios!RadioComNav1")->elements()[1].value, 0.0);
    EXPECT_EQ(host.gauge("Radios!RadioComNav1")->elements()[2].text, "");
}

// Each broken module is refused with a message naming the file, the record
// and the fault, and the host goes on working.
TEST(Loading, BrokenModulesAreRefusedCleanly) {
    // Each case pairs a broken module with a fragment its LoadError message must contain. Matching
    // a fragment with find lets the message carry more detail.
    struct Case {
        const char* module;
        const char* message;
    } cases[] = {
        {"BrokenNoImport", "BrokenNoImport.so: the module does not export ImportTable"},
        {"BrokenNoMouseEnd", "BrokenNoMouseEnd!Test mouse record"},
        {"BrokenManyChildren", "BrokenManyChildren!Test element 1 (static image): child list has more than 10 entries"},
        {"BrokenOneEntryTable", "BrokenOneEntryTable!Test element 2 (needle): calibration table has 1 entry"},
        {"BrokenMissingBitmap", "BrokenMissingBitmap!Test element 3 (icon): first icon bitmap 300 is not in the module file"},
        {"BrokenHighlight", "BrokenHighlight!Test element 4 (string): highlight 1 covers characters 3 to 4, outside the text"},
    };
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    for (const Case& c : cases) {
        try {
            host.load(c.module);
            // Reached only when load did not throw.
            ADD_FAILURE() << c.module << " was loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A refused module must leave no entry behind in the host.
        EXPECT_EQ(host.module(c.module), nullptr);
    }
    // After every refusal, the same host must still load and update a sound module.
    host.load("TestGauge");
    host.update();
    EXPECT_EQ(host.gauge("TestGauge!Test")->elements()[3].text, "1");
}

TEST(Loading, MissingAndForeignFilesNameTheCause) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    EXPECT_THROW(
        {
            try {
                host.load("NoSuchModule");
            } catch (const LoadError& e) {
                EXPECT_NE(std::string(e.what()).find("NoSuchModule.so: no such module file"), std::string::npos);
                // Rethrowing lets EXPECT_THROW see the LoadError after its message has been
                // checked.
                throw;
            }
        },
        LoadError);
    // CMakeLists.txt is a file that exists but is not an ELF module. The check command must name
    // it and exit with 1.
    auto result = run_panelhost(std::string("check ") + PANEL_SOURCE_DIR + "/CMakeLists.txt");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.output.find("CMakeLists.txt: not a 64-bit ELF module file"), std::string::npos) << result.output;
}

TEST(CheckCommand, ListsEveryGaugeOfASoundModule) {
    for (const manifest::ModuleRow& m : manifest::modules()) {
        // The whole output must equal the manifest's expected text, line for line.
        auto result = run_panelhost("check " + module_file(m.name));
        EXPECT_EQ(result.exit_code, 0) << result.output;
        EXPECT_EQ(result.output, m.check);
    }
}

TEST(CheckCommand, ReportsEachFaultAndFails) {
    // One bad file comes ahead of a good one. The good module is still listed, and the exit code
    // is 1 because of the bad one.
    auto result = run_panelhost("check " + module_file("BrokenManyChildren") + " " + module_file("TestGauge"));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.output.find("child list has more than 10 entries"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("TestGauge!Test v700 50mm 64x32 elements=4 rects=3"), std::string::npos)
        << result.output;
}

// check takes module files by path from the directory it runs in (a bare
// file name too, never looked up on the loader's library path) and plain
// module names from the modules directory.
TEST(CheckCommand, FilesAreFoundFromTheWorkingDirectoryAndNamesInTheModulesDirectory) {
    namespace fs = std::filesystem;
    // The process id in the name keeps parallel runs apart. remove_all clears anything left by an
    // earlier run with the same id.
    fs::path dir = fs::temp_directory_path() / ("panel_check_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(module_file("TestGauge"), dir / "Copy.so");
    fs::path was = fs::current_path();
    // Changing the directory affects the whole process, and the code below restores it. The cases
    // use only EXPECTs, so no failure skips that restore.
    fs::current_path(dir);
    // A name ending in .so is looked up from the working directory, even without a slash. A bare
    // name such as "Copy" is looked up in the modules directory, where no Copy module exists, so
    // the command fails naming that path.
    struct Case {
        const char* arguments;
        int exit_code;
        std::string output;
    } cases[] = {
        {"check Copy.so", 0, "Copy!Test v700 50mm 64x32 elements=4 rects=3\n"},
        {"check ./Copy.so", 0, "Copy!Test v700 50mm 64x32 elements=4 rects=3\n"},
        {"check Missing.so", 1, "Missing.so: no such module file\n"},
        {"check TestGauge", 0, "TestGauge!Test v700 50mm 64x32 elements=4 rects=3\n"},
        {"check Copy", 1, module_file("Copy") + ": no such module file\n"},
    };
    for (const Case& c : cases) {
        auto result = run_panelhost(c.arguments);
        EXPECT_EQ(result.exit_code, c.exit_code) << c.arguments;
        EXPECT_EQ(result.output, c.output) << c.arguments;
    }
    // The directory is restored before removal, because the directory being removed is the current
    // one.
    fs::current_path(was);
    fs::remove_all(dir);
}

}  // namespace
