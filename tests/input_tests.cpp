// Bad input of every kind the host reads, each refused with a message that
// names the file, line or record and what is wrong: resource packs, module
// files, panel scripts and the command line. None may crash, hang or pass
// silently (the sanitizer build runs these too).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>

#include "host/files.h"
#include "host/module.h"
#include "host/panel_host.h"
#include "host/resources.h"
#include "host/script.h"
#include "tests/test_support.h"
#include "host/systems/systems.h"

// Under AddressSanitizer the allocator is the sanitizer's, and freed memory
// waits in quarantine: ask it what is in use.
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace panel;
using test_support::module_file;
using test_support::run_panelhost;

namespace {

namespace fs = std::filesystem;

// A directory of its own for each test, removed afterwards.
struct Scratch {
    fs::path dir;
    Scratch() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("panel_input_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
};

// -- resource packs --------------------------------------------------------------

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// An 8-bit DIB of w x h with `colours` palette entries declared and stored.
std::vector<uint8_t> dib(int32_t w, int32_t h, uint32_t colours = 256, uint16_t bits = 8) {
    std::vector<uint8_t> d;
    put32(d, 40);
    put32(d, static_cast<uint32_t>(w));
    put32(d, static_cast<uint32_t>(h));
    d.push_back(1), d.push_back(0);
    d.push_back(static_cast<uint8_t>(bits)), d.push_back(0);
    for (int i = 0; i < 4; ++i) put32(d, 0);
    put32(d, colours);
    put32(d, 0);
    for (uint32_t i = 0; i < (bits == 8 ? colours : 0); ++i) put32(d, 0x00808080);
    size_t stride = (size_t(w) * (bits / 8) + 3) & ~size_t{3};
    size_t rows = h == INT32_MIN ? 1 : size_t(std::min(std::abs(h), 4096));  // a bad height stores a row
    d.resize(d.size() + stride * rows, 1);
    return d;
}

struct Entry {
    uint32_t type;
    uint32_t id;
    std::vector<uint8_t> data;
    uint32_t language = kResourceLanguage;
    // Where the data lies; by default after the previous entry's.
    std::optional<uint32_t> offset = {};
};

std::vector<uint8_t> pack(const std::vector<Entry>& entries) {
    std::vector<uint8_t> out(kResourceMagic, kResourceMagic + 8);
    put32(out, kResourceFormat);
    put32(out, static_cast<uint32_t>(entries.size()));
    uint32_t at = static_cast<uint32_t>(16 + 20 * entries.size());
    std::vector<uint8_t> data;
    for (const Entry& e : entries) {
        put32(out, e.type);
        put32(out, e.id);
        put32(out, e.language);
        put32(out, e.offset ? *e.offset : at + static_cast<uint32_t>(data.size()));
        put32(out, static_cast<uint32_t>(e.data.size()));
        if (!e.offset) data.insert(data.end(), e.data.begin(), e.data.end());
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(ResourcePack, ASoundPackIsRead) {
    ModuleResources r = parse_resource_pack(pack({{kResourceBitmap, 256, dib(4, 2)}}), "M.so");
    ASSERT_NE(r.bitmap(256), nullptr);
    EXPECT_EQ(r.bitmap(256)->width, 4);
}

TEST(ResourcePack, BadPacksAreRefusedNamingTheEntry) {
    std::vector<uint8_t> big = dib(64, 64);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"a one-colour palette", pack({{kResourceBitmap, 256, dib(4, 2, 1)}}),
         "M.so: bitmap 256: palette of 1 colours (an 8-bit bitmap carries 256)"},
        {"a German bitmap", pack({{kResourceBitmap, 256, dib(4, 2), 1031}}),
         "M.so: entry 1 (type 2, id 256): language 1031, expected 1033"},
        {"an id beyond 16 bits", pack({{kResourceBitmap, 70000, dib(4, 2)}}),
         "M.so: bitmap id 70000 is beyond 65535"},
        {"a side beyond the limit", pack({{kResourceBitmap, 256, dib(5000, 1)}}),
         "M.so: bitmap 256: size 5000x1 is not 1 to 4096 pixels a side"},
        {"the smallest height", pack({{kResourceBitmap, 256, dib(4, INT32_MIN)}}),
         "M.so: bitmap 256: size 4x-2147483648 is not 1 to 4096 pixels a side"},
        {"16 bits a pixel", pack({{kResourceBitmap, 256, dib(4, 2, 0, 16)}}),
         "M.so: bitmap 256: 16 bits per pixel (8 or 24 expected)"},
        {"one large bitmap named many times over",
         pack({{kResourceBitmap, 256, big}, {kResourceBitmap, 257, big, kResourceLanguage, 76},
               {kResourceBitmap, 258, big, kResourceLanguage, 76}}),
         "M.so: entry 2 (type 2, id 257): the entries claim more bytes than the pack holds"},
        {"a pack cut short", [] {
             auto p = pack({{kResourceBitmap, 256, dib(4, 2)}});
             p.resize(p.size() - 3);
             return p;
         }(),
         "M.so: runs past the end of the resource pack"},
        {"a count of entries beyond the pack", [] {
             auto p = pack({});
             p[12] = p[13] = p[14] = p[15] = 0xFF;
             return p;
         }(),
         "M.so: runs past the end of the resource pack"},
    };
    for (const Case& c : cases) {
        try {
            parse_resource_pack(c.bytes, "M.so");
            ADD_FAILURE() << "accepted " << c.what;
        } catch (const LoadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

// -- module files ----------------------------------------------------------------

// Module files are read whole before the loader runs any of them: only
// regular files, of at most the limit; a FIFO is refused at once.
TEST(ModuleFiles, OnlyRegularFilesOfASaneSizeAreLoaded) {
    Scratch scratch;
    fs::create_directories(scratch.path("Folder.so"));
    ASSERT_EQ(mkfifo(scratch.path("Pipe.so").c_str(), 0600), 0);
    {
        std::ofstream big(scratch.path("Huge.so"));
    }
    fs::resize_file(scratch.path("Huge.so"), (size_t{256} << 20) + 1);  // sparse: nothing is written
    struct Case {
        const char* name;
        std::string message;
    } cases[] = {
        {"Folder", scratch.path("Folder.so") + ": a directory, not a module file"},
        {"Pipe", scratch.path("Pipe.so") + ": a FIFO, not a module file"},
        {"Huge", scratch.path("Huge.so") + ": the module file is 268435457 bytes, more than the limit of 256 MiB"},
        {"Missing", scratch.path("Missing.so") + ": no such module file"},
    };
    PanelHost host(scratch.dir.string(), make_panel_systems());
    for (const Case& c : cases) {
        try {
            host.load(c.name);
            ADD_FAILURE() << c.name << " was loaded";
        } catch (const LoadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The command line says the same, for files named by path.
    auto r = run_panelhost("check " + scratch.path("Folder.so") + " /dev/zero " + scratch.path("Pipe.so"));
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.output, scratch.path("Folder.so") + ": a directory, not a module file\n" +
                            "/dev/zero: a character device, not a module file\n" + scratch.path("Pipe.so") +
                            ": a FIFO, not a module file\n");
}

// A module name is a plain name looked up in the modules directory only.
TEST(ModuleFiles, ModuleNamesAreNeverPaths) {
    using namespace std::string_literals;
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    for (std::string name : {"../gauges/Radios"s, "/lib/x86_64-linux-gnu/libm.so.6"s, ".."s, ""s, "Radios.so"s,
                             "Ra\0dios"s, std::string(65, 'A')}) {
        EXPECT_THROW(host.load(name), LoadError) << name;
        EXPECT_FALSE(is_module_name(name)) << name;
    }
    EXPECT_EQ(module_name_fault("../x"), "module name \"../x\" is not a plain name (1 to 64 letters, digits, _ and -)");
    EXPECT_EQ(module_name_fault("a\0b"s), "module name \"a\\x00b\" is not a plain name (1 to 64 letters, digits, _ and -)");
    for (const char* name : {"Radios", "Switch_panel-2", "x"}) EXPECT_TRUE(is_module_name(name)) << name;
}

// The loader hands back the module it holds for a second name of the same
// file; the host refuses it rather than validating records already in use.
TEST(ModuleFiles, TheSameFileUnderASecondNameIsRefused) {
    Scratch scratch;
    fs::create_symlink(module_file("Radios"), scratch.path("Radios.so"));
    fs::create_symlink(module_file("Radios"), scratch.path("Stack.so"));
    PanelHost host(scratch.dir.string(), make_panel_systems());
    host.load("Radios");
    try {
        host.load("Stack");
        ADD_FAILURE() << "loaded twice";
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()), scratch.path("Stack.so") + ": this module file is already loaded as " +
                                             scratch.path("Radios.so"));
    }
    EXPECT_EQ(host.module("Stack"), nullptr);
    host.unload("Radios");
    host.load("Stack");  // once the first is gone, the file loads under either name
    EXPECT_NE(host.gauge("Stack!RadioComNav1"), nullptr);
}

// Bytes the allocator holds for the program now.
size_t allocated_bytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Loading a module again and again leaves nothing behind: memory held
// stays level, and the library is unmapped each time.
TEST(ModuleFiles, ReloadingAThousandTimesDoesNotGrow) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    auto reload = [&](int times) {
        for (int i = 0; i < times; ++i) {
            host.load("TestGauge");
            host.update();
        }
    };
    reload(20);
    size_t before = allocated_bytes();
    reload(1000);
    size_t after = allocated_bytes();
    EXPECT_LT(after, before + 64 * 1024) << "grew by " << (after - before) << " bytes over 1000 loads";
    host.unload("TestGauge");
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    EXPECT_EQ(text.str().find("TestGauge.so"), std::string::npos) << "the library stays mapped";
}

// -- panel scripts ---------------------------------------------------------------

struct ScriptResult {
    int code;
    std::string out, err;
};

ScriptResult run_text(const std::string& script) {
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    std::ostringstream out, err;
    ScriptOptions options{.modules_dir = PANEL_GAUGE_DIR, .make_source = make_panel_systems, .renderer = {}};
    int code = run_script_text(script, "t.panel", host, options, out, err);
    return {code, out.str(), err.str()};
}

TEST(ScriptInput, BadNumbersAndNamesAreScriptErrors) {
    using namespace std::string_literals;
    struct Case {
        std::string script;
        std::string message;
    } cases[] = {
        // Pointer positions and ids never wrap to 32 bits.
        {"load Radios\nclick Radios!RadioComNav1 -4294967201 195\n",
         "t.panel:2: x -4294967201 is out of range (-16384 to 16384)"},
        {"load Radios\ndrag Radios!RadioComNav1 5 99999\n", "t.panel:2: y 99999 is out of range (-16384 to 16384)"},
        {"window -1 open\n", "t.panel:1: window -1 is out of range (0 to 4294967295)"},
        {"expect window 4294967296 open\n", "t.panel:1: window 4294967296 is out of range (0 to 4294967295)"},
        {"expect events 65637:4294967296\n", "t.panel:1: event parameter 4294967296 is out of range (0 to 4294967295)"},
        {"expect windows open:0x1FFFFFFFF\n", "t.panel:1: window 0x1FFFFFFFF is out of range (0 to 4294967295)"},
        {"select 2147483648\n", "t.panel:1: selection 2147483648 is out of range (-2147483648 to 2147483647)"},
        // Counts are checked and capped.
        {"update 100000000\n", "t.panel:1: update count 100000000 is out of range (0 to 1000000)"},
        {"update 2147483648\n", "t.panel:1: update count 2147483648 is out of range (0 to 1000000)"},
        {"update -1\n", "t.panel:1: update count -1 is out of range (0 to 1000000)"},
        {"update 2.5\n", "t.panel:1: update count 2.5 is not a whole number"},
        // Numbers are numbers, all of them.
        {"var 1 1x\n", "t.panel:1: bad number \"1x\" for value"},
        {"var 1 inf\n", "t.panel:1: bad number \"inf\" for value"},
        {"var 1 1e999\n", "t.panel:1: value 1e999 is beyond a 64-bit float"},
        {"var 1 0x\n", "t.panel:1: bad number \"0x\" for value"},
        {"var 1 \" 5\"\n", "t.panel:1: bad number \" 5\" for value"},
        // Integer and binary-coded decimal variables hold 32-bit numbers.
        {"var 23 0x100000000\n", "t.panel:1: token 23 (COM 1 frequency) holds 32-bit numbers, not 0x100000000"},
        {"var 23 -2147483649\n", "t.panel:1: token 23 (COM 1 frequency) holds 32-bit numbers, not -2147483649"},
        // Tolerances are not negative.
        {"load Radios\nupdate\nexpect value Radios!RadioComNav1 2 0 -1\n", "t.panel:3: tolerance -1 is negative"},
        {"expect var 1 0 -0.5\n", "t.panel:1: tolerance -0.5 is negative"},
        // Module names are plain names.
        {"load ../..\n", "t.panel:1: module name \"../..\" is not a plain name (1 to 64 letters, digits, _ and -)"},
        {"load \"Ra\0dios\"\n"s,
         "t.panel:1: module name \"Ra\\x00dios\" is not a plain name (1 to 64 letters, digits, _ and -)"},
        // A picture's scale has the command line's limit.
        {"load Radios\nrender Radios!RadioComNav1 out.png 50\n",
         "t.panel:2: render scale 50 is out of range (above 0, at most 16)"},
    };
    for (const Case& c : cases) {
        ScriptResult r = run_text(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_EQ(r.err, c.message + "\n") << c.script;
    }
}

// `var` stores a value in the variable's type: integer and binary-coded
// decimal variables take the whole part, and hold a number above the signed
// range as its 32-bit pattern, which `expect var` reads back either way.
// Digits above 9 are stored as given: scripts show how gauges take them.
TEST(ScriptInput, VariablesAreStoredInTheirType) {
    struct Case {
        const char* script;
        const char* failures;
    } cases[] = {
        {"var 23 0xA0F3\nexpect var 23 0xA0F3\n", ""},
        {"var 23 0xFFFFFFFF\nexpect var 23 -1\nexpect var 23 0xFFFFFFFF\n", ""},
        {"var 23 0x99999999\nexpect var 23 0x99999999\nexpect var 23 -1717986919\n", ""},
        {"var 132 2.9\nexpect var 132 2\nvar 132 -3.9\nexpect var 132 -3\n", ""},  // an integer variable
        {"var 84 2.9\nexpect var 84 2.9\n", ""},                                   // a float one keeps it
        {"var 84 2.9\nexpect var 84 0xFFFFFFFF\n", "t.panel:2: expected var 84 4294967295, got 2.9\n"},
        {"var 23 0x1234\nexpect var 23 0x1235\n", "t.panel:2: expected var 23 4661, got 4660\n"},
    };
    for (const Case& c : cases) {
        ScriptResult r = run_text(c.script);
        EXPECT_EQ(r.code, *c.failures ? 1 : 0) << c.script;
        EXPECT_EQ(r.err, c.failures) << c.script;
    }
}

TEST(ScriptInput, OnlyRegularScriptFilesAreRun) {
    Scratch scratch;
    ASSERT_EQ(mkfifo(scratch.path("pipe.panel").c_str(), 0600), 0);
    struct Case {
        std::string file;
        std::string message;
    } cases[] = {
        {scratch.dir.string(), scratch.dir.string() + ": a directory, not a panel script"},
        {"/dev/zero", "/dev/zero: a character device, not a panel script"},
        {scratch.path("pipe.panel"), scratch.path("pipe.panel") + ": a FIFO, not a panel script"},
    };
    for (const Case& c : cases) {
        auto r = run_panelhost("run " + c.file);
        EXPECT_EQ(r.exit_code, 2) << c.file;
        EXPECT_EQ(r.output, c.message + "\n");
    }
}

// -- the command line --------------------------------------------------------------

TEST(CommandLine, BadArgumentsExitTwoNamingTheArgument) {
    Scratch scratch;
    std::string config = scratch.write("p.cfg", "[Window00]\nsize=200,100\n");
    std::string out = scratch.path("out.png");
    struct Case {
        std::string arguments;
        int exit_code;
        std::string message;
    } cases[] = {
        {"render " + config + " -o " + out + " --window 4294967296", 2,
         "panelhost render: --window 4294967296 is out of range (0 to 4294967295)"},
        {"render " + config + " -o " + out + " --window 1x", 2, "panelhost render: bad number \"1x\" for --window"},
        {"render " + config + " -o " + out + " --scale 1x", 2, "panelhost render: bad number \"1x\" for --scale"},
        {"render " + config + " -o " + out + " --scale 17", 2,
         "panelhost render: --scale 17 is out of range (above 0, at most 16)"},
        {"render " + config + " -o " + out + " --scale 0", 2,
         "panelhost render: --scale 0 is out of range (above 0, at most 16)"},
        {"render " + config + " -o " + out + " --window 7", 2, "panelhost render: " + config + ": no window has ident 7"},
        {"render " + scratch.write("big.cfg", "[Window00]\nsize=8192,8192\n") + " -o " + out + " --scale 1.5", 2,
         "panelhost render: a picture of 12288x12288 pixels is beyond the limit of 67108864 pixels in all"},
        {"render " + scratch.write("empty.cfg", "") + " -o " + out, 1,
         scratch.path("empty.cfg") + ":1: no [WindowNN] section: the configuration places no panel window"},
        {"render " + scratch.dir.string() + " -o " + out, 1,
         scratch.dir.string() + ": a directory, not a panel configuration"},
        {"render " + config + " -o " + out + " --script " + scratch.dir.string(), 2,
         "panelhost render: " + scratch.dir.string() + ": a directory, not a panel script"},
    };
    for (const Case& c : cases) {
        auto r = run_panelhost(c.arguments);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.arguments;
        EXPECT_EQ(r.output, c.message + "\n") << c.arguments;
    }
    EXPECT_FALSE(fs::exists(out)) << "a refused render wrote a picture";
    auto r = run_panelhost("render " + config + " -o " + out + " --window 0x0");
    EXPECT_EQ(r.exit_code, 0) << r.output;
}

// check and run take files only: an option they do not know is refused by
// name, not looked for as a file.
TEST(CommandLine, CheckAndRunRefuseUnknownOptions) {
    for (const std::string arguments : {"check --bogus", "check Radios -x", "run --verbose"}) {
        auto r = run_panelhost(arguments);
        EXPECT_EQ(r.exit_code, 2) << arguments;
        std::string option = arguments.substr(arguments.rfind(' ') + 1);
        std::string command = arguments.substr(0, arguments.find(' '));
        EXPECT_EQ(r.output.rfind("panelhost " + command + ": unknown option \"" + option + "\"\n", 0), 0u) << r.output;
    }
}

}  // namespace
