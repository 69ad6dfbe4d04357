// The panel configuration: what it reads, and faults named by file and line.
#include <gtest/gtest.h>

#include "host/panel_config.h"
#include "host/panel_setup.h"
#include "host/systems/systems.h"

using namespace panel;

namespace {

// Section and slot numbers set the order rather than their place in the text, the background is
// read relative to the configuration's directory, and a semicolon starts a comment even after a
// value.
TEST(PanelConfig, ReadsWindowsAndGaugesInTheirOrder) {
    // The path's directory, /tmp/aircraft, joined with panels/main.png gives the background
    // /tmp/aircraft/panels/main.png.
    PanelConfig config = parse_panel_config(
        "; the radio stack\n"
        "[Window01]\n"
        "ident=26\n"
        "title=Second\n"
        "size=300,200\n"
        "position=10,20\n"
        "visible=0\n"
        "gauge01=Radios!RadioComNav2, 5, 6, 100\n"
        "gauge00=Radios!RadioComNav1, 1, 2, 300, 120   ; with a height\n"
        "[Window00]\n"
        "ident=0\n"
        "size=640,480\n"
        "background=panels/main.png\n",
        "/tmp/aircraft/panel.cfg");
    ASSERT_EQ(config.windows.size(), 2u);
    // Window00 comes first although it is written after Window01.
    const WindowConfig& first = config.windows[0];
    EXPECT_EQ(first.section, 0);
    EXPECT_EQ(first.ident, 0u);
    EXPECT_EQ(first.background, "/tmp/aircraft/panels/main.png");
    // Window00 has no visible key, so it is visible.
    EXPECT_TRUE(first.visible);
    const WindowConfig& second = config.windows[1];
    EXPECT_EQ(second.title, "Second");
    EXPECT_EQ(second.x, 10);
    EXPECT_EQ(second.y, 20);
    EXPECT_FALSE(second.visible);
    ASSERT_EQ(second.gauges.size(), 2u);
    // gauge00 comes before gauge01 although it is written second; its fifth number becomes the
    // height.
    EXPECT_EQ(second.gauges[0].gauge, "Radios!RadioComNav1");
    EXPECT_EQ(second.gauges[0].height, 120);
    EXPECT_EQ(second.gauges[1].gauge, "Radios!RadioComNav2");
    // With only x, y and width given, the height stays empty.
    EXPECT_FALSE(second.gauges[1].height.has_value());
    // Two gauges use Radios, yet it is listed once.
    EXPECT_EQ(config.modules(), std::vector<std::string>{"Radios"});
}

// Each fault is prefixed with the given file name and the number of the line that holds it; a
// window with no size is blamed on its section header, and a clash is blamed on the later line.
TEST(PanelConfig, FaultsNameTheFileAndLine) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"[Panel]\n", "p.cfg:1: unknown section [Panel] (sections are [WindowNN] and [LayoutNN])"},
        {"[Window00]\nsize=10,10\ncolour=red\n", "p.cfg:3: unknown key \"colour\""},
        {"[Window00]\nsize=10,x\n", "p.cfg:2: bad number \"x\" for window height"},
        {"[Window00]\nsize=10\n", "p.cfg:2: size takes 2 numbers"},
        {"[Window00]\nsize=10,10\ngauge00=Radios!RadioComNav1, 1, 2\n", "p.cfg:3: a gauge's x, y, width[, height] takes 3 or 4 numbers"},
        {"[Window00]\nsize=10,10\ngauge00=RadioComNav1, 1, 2, 3\n", "p.cfg:3: gauge \"RadioComNav1\" is not named Module!Gauge"},
        {"ident=0\n", "p.cfg:1: key \"ident\" outside a [WindowNN] section"},
        {"[Window00]\nident=3\n", "p.cfg:1: [Window00] has no size"},
        {"[Window00]\nsize=1,1\n[Window00]\n", "p.cfg:3: section [Window00] appears twice"},
        {"[Window00]\nsize=1,1\nvisible=yes\n", "p.cfg:3: visible is 0 or 1"},
        {"[Window00]\nsize=1,1\nident=4\nident=5\n", "p.cfg:4: key \"ident\" is given twice in this window (first on line 3)"},
        {"[Window00]\nsize=1,1\n[Window01]\nsize=1,1\n", "p.cfg:3: ident 0 is already the ident of the window on line 1"},
        // Numbers: one reader, a range per field, the limit named.
        {"[Window00]\nsize=620,500,\n", "p.cfg:2: size takes 2 numbers"},
        {"[Window00]\nsize=620,,500\n", "p.cfg:2: size takes 2 numbers"},
        {"[Window00]\nsize=620,\n", "p.cfg:2: missing number for window height"},
        {"[Window00]\nsize=32767,32767\n", "p.cfg:2: window width 32767 is out of range (1 to 8192)"},
        {"[Window00]\nsize=0,10\n", "p.cfg:2: window width 0 is out of range (1 to 8192)"},
        {"[Window00]\nsize=10,10\nposition=2147483000,0\n", "p.cfg:3: position x 2147483000 is out of range (-16384 to 16384)"},
        {"[Window00]\nsize=10,10\nposition=10 ,1e99\n", "p.cfg:3: position y 1e99 is out of range (-16384 to 16384)"},
        {"[Window00]\nsize=10,10\nposition=0x,0\n", "p.cfg:3: bad number \"0x\" for position x"},
        {"[Window00]\nsize=10.5,10\n", "p.cfg:2: window width 10.5 is not a whole number"},
        {"[Window00]\nsize=10,10\nident=-1\n", "p.cfg:3: ident -1 is out of range (0 to 4294967295)"},
        {"[Window00]\nsize=10,10\nident=4294967296\n", "p.cfg:3: ident 4294967296 is out of range (0 to 4294967295)"},
        {"[Window00]\nsize=10,10\ngauge00=Radios!RadioComNav1, 1, 2, 0\n", "p.cfg:3: gauge width 0 is out of range (1 to 8192)"},
        {"[Window00]\nsize=10,10\ngauge00=Radios!RadioComNav1, 1, 2, 30, 99999\n",
         "p.cfg:3: gauge height 99999 is out of range (1 to 8192)"},
        {"[Window00]\nsize=10,10\ngauge00=Radios!RadioComNav1, -70000, 2, 30\n",
         "p.cfg:3: gauge x -70000 is out of range (-16384 to 16384)"},
        // One key per gauge slot: gauge0 and gauge00 are the same slot.
        {"[Window00]\nsize=10,10\ngauge00=Radios!RadioComNav1, 1, 2, 3\ngauge0=Radios!RadioComNav2, 1, 2, 3\n",
         "p.cfg:4: key \"gauge0\" is the same gauge slot as the key on line 3"},
        // Module names are plain names, never paths.
        {"[Window00]\nsize=10,10\ngauge00=../../somewhere/evil!X, 1, 2, 3\n",
         "p.cfg:3: module name \"../../somewhere/evil\" is not a plain name (1 to 64 letters, digits, _ and -)"},
        {"[Window00]\nsize=10,10\ngauge00=/lib/x86_64-linux-gnu/libc.so.6!X, 1, 2, 3\n",
         "p.cfg:3: module name \"/lib/x86_64-linux-gnu/libc.so.6\" is not a plain name (1 to 64 letters, digits, _ and -)"},
        {"[Window00]\nsize=10,10\ngauge00=Ra dios!X, 1, 2, 3\n",
         "p.cfg:3: module name \"Ra dios\" is not a plain name (1 to 64 letters, digits, _ and -)"},
        // A configuration that places nothing is refused, not drawn as an empty picture.
        {"", "p.cfg:1: no [WindowNN] section: the configuration places no panel window"},
        {"; only a comment\n\n", "p.cfg:2: no [WindowNN] section: the configuration places no panel window"},
        {"[Window00]\nsize=1,1\ntitle=a\0b\n"s, "p.cfg:3: the line holds a NUL byte"},
    };
    // Each text must throw a ConfigError with exactly the expected message; a text that parses is
    // a failure, and any other exception type escapes and fails the test.
    for (const Case& c : cases) {
        try {
            parse_panel_config(c.text, "p.cfg");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ConfigError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Layouts are ordered by section number, so Layout00, named radios, comes first although it is
// written last.
TEST(PanelConfig, ReadsLayoutsWithTheirWindowsAndPlaces) {
    PanelConfig config = parse_panel_config(
        "[Window00]\nident=0\nsize=100,50\n"
        "[Window01]\nident=31\nsize=60,40\nposition=20,10\n"
        "[Layout01]\nname=stack\nscreens=tablet-portrait, desktop\nwindow00=0\nwindow01=31, 20, 50\n"
        "[Layout00]\nname=radios\nfill=31\nwindow00=31\n",
        "p.cfg");
    ASSERT_EQ(config.layouts.size(), 2u);
    const LayoutConfig& radios = config.layouts[0];
    EXPECT_EQ(radios.name, "radios");
    EXPECT_EQ(radios.fill, 31u);
    EXPECT_TRUE(radios.screens.empty());
    ASSERT_EQ(radios.windows.size(), 1u);
    // A window given by its ident alone has no x or y; stack's second entry, "31, 20, 50", is
    // ident 31 at x 20 and y 50.
    EXPECT_FALSE(radios.windows[0].x.has_value());
    const LayoutConfig& stack = config.layouts[1];
    EXPECT_EQ(stack.screens, (std::vector<std::string>{"tablet-portrait", "desktop"}));
    // Without a fill key, fill stays empty.
    EXPECT_FALSE(stack.fill.has_value());
    ASSERT_EQ(stack.windows.size(), 2u);
    EXPECT_EQ(stack.windows[1].ident, 31u);
    EXPECT_EQ(stack.windows[1].x, 20);
    EXPECT_EQ(stack.windows[1].y, 50);
}

// A layout goes into a page's address by name and names windows the panel
// has: each fault names the line that holds it.
TEST(PanelConfig, LayoutFaultsNameTheFileAndLine) {
    const std::string windows = "[Window00]\nident=0\nsize=1,1\n[Window01]\nident=31\nsize=1,1\n";
    struct Case {
        std::string layouts;
        std::string message;
    } cases[] = {
        {"[Layout00]\nname=my radios\nwindow00=0\n",
         "p.cfg:8: layout name \"my radios\" is not a plain name (1 to 32 letters, digits, - and _)"},
        {"[Layout00]\nname=radios?x=1\nwindow00=0\n",
         "p.cfg:8: layout name \"radios?x=1\" is not a plain name (1 to 32 letters, digits, - and _)"},
        {"[Layout00]\nname=\nwindow00=0\n", "p.cfg:8: layout name \"\" is not a plain name (1 to 32 letters, digits, - and _)"},
        {"[Layout00]\nwindow00=0\n", "p.cfg:7: [Layout00] has no name"},
        {"[Layout00]\nname=a\n", "p.cfg:7: [Layout00] shows no window"},
        {"[Layout00]\nname=a\nwindow00=0\n[Layout01]\nname=a\nwindow00=31\n",
         "p.cfg:11: layout name \"a\" is already the name of the layout on line 7"},
        {"[Layout00]\nname=a\nwindow00=0\n[Layout00]\n", "p.cfg:10: section [Layout00] appears twice"},
        {"[Layout00]\nname=a\nwindow00=5\n", "p.cfg:9: layout \"a\" shows window 5, which the panel does not have"},
        {"[Layout00]\nname=a\nwindow00=0\nwindow01=0, 1, 2\n", "p.cfg:10: window 0 is already in this layout (line 9)"},
        {"[Layout00]\nname=a\nwindow00=0\nwindow0=31\n", "p.cfg:10: key \"window0\" is the same window slot as the key on line 9"},
        {"[Layout00]\nname=a\nwindow00=0, 5\n", "p.cfg:9: a layout's window takes its ident alone or with both x and y"},
        {"[Layout00]\nname=a\nwindow00=0, 5, 99999\n", "p.cfg:9: layout y 99999 is out of range (-16384 to 16384)"},
        {"[Layout00]\nname=a\nfill=31\nwindow00=0\n",
         "p.cfg:9: layout \"a\" fills the screen with window 31, which it does not show"},
        {"[Layout00]\nname=a\nscreens=tablet\nwindow00=0\n",
         "p.cfg:9: screen \"tablet\" is none of phone, tablet-portrait, tablet-landscape, desktop"},
        {"[Layout00]\nname=a\nscreens=phone,phone\nwindow00=0\n", "p.cfg:9: screen \"phone\" is named twice"},
        {"[Layout00]\nname=a\nscreens=phone\nwindow00=0\n[Layout01]\nname=b\nscreens=desktop, phone\nwindow00=31\n",
         "p.cfg:13: screen \"phone\" already has layout \"a\" (line 7)"},
        {"[Layout00]\nname=a\nvisible=1\n", "p.cfg:9: unknown key \"visible\" in a layout"},
        {"[Layout00]\nname=a\nname=b\n", "p.cfg:9: key \"name\" is given twice in this layout (first on line 8)"},
    };
    for (const Case& c : cases) {
        try {
            // A layout is checked against the windows above it, so a layout that names window 5
            // fails.
            parse_panel_config(windows + c.layouts, "p.cfg");
            ADD_FAILURE() << "accepted: " << c.layouts;
        } catch (const ConfigError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.layouts;
        }
    }
}

TEST(PanelConfig, AByteOrderMarkIsNotPartOfTheFirstLine) {
    // The byte order mark is dropped and CRLF endings are accepted, so the section is still
    // recognised and the height parses as 20 despite the trailing carriage return.
    PanelConfig config = parse_panel_config("\xEF\xBB\xBF[Window00]\r\nsize=10,20\r\n", "p.cfg");
    ASSERT_EQ(config.windows.size(), 1u);
    EXPECT_EQ(config.windows[0].height, 20);
}

// read_panel_config looks at what the path is before reading it: a missing path, a directory and a
// character device each get their own message.
TEST(PanelConfig, OnlyRegularFilesOfASaneSizeAreRead) {
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {"/nonexistent/p.cfg", "/nonexistent/p.cfg: no such panel configuration"},
        {PANEL_SOURCE_DIR "/aircraft", PANEL_SOURCE_DIR "/aircraft: a directory, not a panel configuration"},
        {"/dev/zero", "/dev/zero: a character device, not a panel configuration"},
    };
    for (const Case& c : cases) {
        try {
            // Only ConfigError counts; reading that returns is a failure.
            read_panel_config(c.path);
            ADD_FAILURE() << "accepted: " << c.path;
        } catch (const ConfigError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(PanelConfig, AGaugeNoLoadedModuleHasIsRefused) {
    PanelConfig config = parse_panel_config("[Window00]\nsize=10,10\ngauge00=Radios!RadioComNav3, 0, 0, 10\n", "p.cfg");
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    try {
        set_up_panel(host, config);
        ADD_FAILURE() << "accepted";
    } catch (const ConfigError& e) {
        EXPECT_EQ(std::string(e.what()), "p.cfg:3: no loaded module has the gauge \"Radios!RadioComNav3\"");
    }
}

TEST(PanelConfig, AModuleThatCannotBeLoadedIsNamedWithTheLine) {
    PanelConfig config =
        parse_panel_config("[Window00]\nsize=10,10\ngauge00=Radios!RadioComNav1, 0, 0, 10\ngauge01=NoSuchModule!X, 0, 0, 10\n",
                           "p.cfg");
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    try {
        set_up_panel(host, config);
        ADD_FAILURE() << "accepted";
    } catch (const ConfigError& e) {
        EXPECT_EQ(std::string(e.what()), "p.cfg:4: cannot load module NoSuchModule: " PANEL_GAUGE_DIR
                                         "/NoSuchModule.so: no such module file");
    }
}

// Windows are looked up by ident, not by section number: window 26 comes from [Window01].
TEST(PanelConfig, WindowsStartAsTheConfigurationSays) {
    PanelConfig config = parse_panel_config(
        "[Window00]\nident=0\nsize=1,1\nvisible=0\n[Window01]\nident=26\nsize=1,1\nvisible=1\n", "p.cfg");
    PanelHost host(PANEL_GAUGE_DIR, make_panel_systems());
    set_up_panel(host, config);
    EXPECT_FALSE(host.window_open(0));
    EXPECT_TRUE(host.window_open(26));
}

}  // namespace
