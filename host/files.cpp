#include "host/files.h"

namespace panel {

void check_path(const std::string& path, const std::string& what) {
    if (path.empty()) throw FileError(what + ": no file name given");
    if (path.find('\0') != std::string::npos) throw FileError(what + " name holds a NUL byte");
}

std::string byte_count_text(size_t bytes) {
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (size_t{1} << 10) && bytes % (size_t{1} << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string read_text_file(const std::string& path, size_t limit, const std::string& what) {
    std::vector<uint8_t> bytes = read_regular_file(path, limit, what);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace panel
