// Fuzzing the panel configuration reader: any text is read into windows or
// refused with the file and line, never anything else.
#include "fuzz/fuzz_support.h"
#include "host/panel_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        panel::PanelConfig config = panel::parse_panel_config(fuzz::text_of(data, size), "fuzz.cfg");
        config.modules();
    } catch (const panel::ConfigError&) {
    }
    return 0;
}
