// Runs a fuzzing harness once on each input file named (or found in each
// directory named): the corpus of hand-made and found cases as a regression
// test. Exit 0 when every input ran; a crash or a sanitizer report fails it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

// A harness may write its seed input (validator_replay --seed FILE).
extern "C" int panel_fuzz_write_seed(const char* path) __attribute__((weak));

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc == 3 && std::string(argv[1]) == "--seed") {
        if (panel_fuzz_write_seed == nullptr) {
            std::cerr << "this harness has no seed to write\n";
            return 2;
        }
        return panel_fuzz_write_seed(argv[2]);
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        fs::path p = argv[i];
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p)) {
                if (e.is_regular_file()) inputs.push_back(e.path());
            }
        } else {
            inputs.push_back(p);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::cerr << "no inputs\n";
        return 1;
    }
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::cout << inputs.size() << " inputs ran\n";
    return 0;
}
