// The [LayoutNN] sections of a panel configuration, as they are read: their
// keys line by line, then, once every window is known, the checks that need
// the windows (a layout names windows the panel has).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/config_lines.h"
#include "host/panel_config.h"

namespace panel::config {

// The kinds of screen a layout may be the first choice of.
extern const std::vector<std::string> kLayoutScreens;

class LayoutsBeingRead {
public:
    // A [LayoutNN] header; the keys that follow are this layout's.
    void open(int number, int line);
    void read_key(const KeyLine& k);
    // The layouts in the order of their section numbers, checked against
    // the panel's windows.
    std::vector<LayoutConfig> finish(const std::string& path, const std::vector<WindowConfig>& windows) const;

    bool has(int number) const { return layouts_.count(number) != 0; }

private:
    struct Layout {
        LayoutConfig config;
        std::map<std::string, int> key_lines;
        // By slot number: window0 and window00 are the same slot.
        std::map<int, LayoutWindow> windows;
        int fill_line = 0;
    };
    std::map<int, Layout> layouts_;
    Layout* current_ = nullptr;
};

}  // namespace panel::config
