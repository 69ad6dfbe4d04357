// The aircraft's panel configuration: which gauges sit where in which panel
// window. An INI file read into plain records:
//
//   [Window00]
//   ident=0                 ; identifier the window services use
//   title=Main panel
//   size=1280,800           ; window size in panel pixels
//   position=0,0            ; top-left corner on the screen
//   background=main.png     ; optional, relative to this file; pure black is transparent
//   visible=1               ; open at start
//   gauge00=Radios!RadioComNav1, 100, 60, 230   ; x, y, width[, height]
//
//   [Layout00]
//   name=radios             ; a page asks for it by name: /?layout=radios
//   screens=phone           ; optional: the screens it is the first choice of
//   fill=31                 ; optional: the window the view fits to the screen
//   window00=31             ; a window it shows, at its own place
//   window01=225, 0, 1010   ; or at a place of the layout's own
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace panel {

// A fault in a configuration file; the message starts with "FILE:LINE: ".
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GaugePlacement {
    std::string gauge;  // "Module!Gauge"
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    // Absent: the face's own aspect.
    std::optional<int32_t> height;
    int line = 0;
};

struct WindowConfig {
    int section = 0;  // the NN of [WindowNN]
    uint32_t ident = 0;
    std::string title;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::string background;  // a path, resolved against the configuration's directory; empty for none
    bool visible = true;
    // In the order of their keys.
    std::vector<GaugePlacement> gauges;
    int line = 0;
};

// A way to show the panel on one kind of screen: some of its windows, each
// at its own place or at one of the layout's own, and the window the view
// fits to the screen. A page chooses one by name; the aircraft's windows
// stay open or closed as they are, shared by every page.
struct LayoutWindow {
    uint32_t ident = 0;
    // Where the layout puts the window on its screen; absent: its own place.
    std::optional<int32_t> x;
    std::optional<int32_t> y;
    int line = 0;
};

struct LayoutConfig {
    int section = 0;  // the NN of [LayoutNN]
    std::string name;
    // In the order of their keys.
    std::vector<LayoutWindow> windows;
    // The window the view fits to the screen; absent: all of the layout's windows.
    std::optional<uint32_t> fill;
    // The kinds of screen a page takes it for when its address names none:
    // "phone", "tablet-portrait", "tablet-landscape", "desktop".
    std::vector<std::string> screens;
    int line = 0;
};

struct PanelConfig {
    std::string path;
    // In the order of their section numbers.
    std::vector<WindowConfig> windows;
    std::vector<LayoutConfig> layouts;

    // The module names the gauges come from, in order of first use.
    std::vector<std::string> modules() const;
    const WindowConfig* window(uint32_t ident) const;

    // The screen the windows lie on: from (0, 0) to the right and bottom
    // edges of the furthest windows (at least 1x1).
    struct Screen {
        int64_t width;
        int64_t height;
    };
    Screen screen() const;
};

// Throws ConfigError naming the file and line of the first fault.
PanelConfig read_panel_config(const std::string& path);
PanelConfig parse_panel_config(const std::string& text, const std::string& path);

}  // namespace panel
