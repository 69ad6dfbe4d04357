// Fuzzing the resource-pack reader: any bytes are read into bitmaps whose
// every pixel can be read, or refused as a damaged pack.
#include "fuzz/fuzz_support.h"
#include "host/dylib.h"
#include "host/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + std::min(size, fuzz::kMaxInput));
    try {
        panel::ModuleResources r = panel::parse_resource_pack(bytes, "fuzz.res");
        uint32_t sum = 0;
        for (const auto& [id, b] : r.bitmaps) {
            for (int32_t y = 0; y < b.height; ++y) {
                for (int32_t x = 0; x < b.width; ++x) sum += b.rgb_at(x, y);
            }
        }
        volatile uint32_t keep = sum;
        (void)keep;
    } catch (const panel::LoadError&) {
    }
    return 0;
}
