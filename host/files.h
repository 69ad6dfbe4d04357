// Reading the host's input files: module files, panel scripts and panel
// configurations. Only regular files are read, and only up to a limit, so
// that a directory, a device, a FIFO or a huge file is refused before the
// host reads a byte of it (and never waits on it), on POSIX systems and
// Windows alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace panel {

// A file that cannot be read; the message names the file and the cause.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole file, when it is a regular file of at most `limit` bytes.
// `what` says what the file is for messages ("module file", "panel script").
// Throws FileError naming the file, what it is and the cause.
std::vector<uint8_t> read_regular_file(const std::string& path, size_t limit, const std::string& what);
std::string read_text_file(const std::string& path, size_t limit, const std::string& what);

// Throws FileError when `path` cannot name a file: empty, or holding a NUL byte.
void check_path(const std::string& path, const std::string& what);

// The running program's own file, or empty when the system does not tell.
std::string program_path();

// The size of a memory amount for messages: "4 MiB", "256 MiB", "512 bytes".
std::string byte_count_text(size_t bytes);

}  // namespace panel
