// Shared by the fuzzing harnesses. Each harness defines the libFuzzer entry
// point; the same source builds either a libFuzzer program (clang, the
// fuzzing build) or, with replay_main.cpp, a program that runs every input
// of its corpus once (every build: the regression tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Inputs larger than this are cut: every reader refuses far smaller
// inputs than this long before, and shorter inputs keep each run quick.
constexpr size_t kMaxInput = 1 << 16;

inline std::string text_of(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size < kMaxInput ? size : kMaxInput);
}

}  // namespace fuzz
