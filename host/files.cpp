/*
 * Reads the host's input files whole, accepting only regular files up to a caller's size limit.
 * One implementation for Windows and one for POSIX are chosen at compile time, beside shared
 * helpers that check the path, format byte counts for messages and turn bytes into text. On each
 * system the file is opened first, its kind and size are judged from the open handle or
 * descriptor, and only then is it read, in a loop that stops early if the file shrinks. Failures
 * are FileErrors whose message names the path and the caller's word for the file.
 */
#include "host/files.h"

#if defined(_WIN32)
#include <windows.h>

#include <algorithm>

#include "host/windows_error.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#endif

namespace panel {

void check_path(const std::string& path, const std::string& what) {
    // An empty name is refused before any system call sees it.
    if (path.empty()) throw FileError(what + ": no file name given");
    // A NUL byte would cut the name short at the system call, so the file opened could differ from
    // the name given.
    if (path.find('\0') != std::string::npos) throw FileError(what + " name holds a NUL byte");
}

std::string byte_count_text(size_t bytes) {
    // Picks the largest unit that divides the count exactly: 3145728 gives "3 MiB", 3072 gives "3
    // KiB", and 1536 gives "1536 bytes".
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (size_t{1} << 10) && bytes % (size_t{1} << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string read_text_file(const std::string& path, size_t limit, const std::string& what) {
    std::vector<uint8_t> bytes = read_regular_file(path, limit, what);
    // Bytes are copied as they are; no encoding is checked and embedded NULs stay.
    return std::string(bytes.begin(), bytes.end());
}

// What differs between systems: opening a file that may be anything, telling
// what it is, reading it; and the program's own path.
#if defined(_WIN32)

namespace {

// Closes a handle when it goes out of scope.
struct Handle {
    // INVALID_HANDLE_VALUE is what CreateFileA returns on failure, and the destructor skips only
    // that.
    HANDLE handle;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

// Any non-disk type other than a pipe or a character device gets the general wording.
const char* kind_of(DWORD type) {
    if (type == FILE_TYPE_PIPE) return "a pipe";
    if (type == FILE_TYPE_CHAR) return "a character device";
    return "not a regular file";
}

}  // namespace

std::vector<uint8_t> read_regular_file(const std::string& path, size_t limit, const std::string& what) {
    check_path(path, what);
    // Backup semantics let a directory open, to be refused by name below;
    // the handle is checked before anything is read from it.
    Handle file{CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        // ERROR_PATH_NOT_FOUND covers a missing directory along the path, and it gets the same
        // short message as a missing file.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) throw FileError(path + ": no such " + what);
        throw FileError(path + ": cannot open the " + what + ": " + windows_error_text(error));
    }
    DWORD type = GetFileType(file.handle);
    // Pipes and character devices are refused here, before a read could wait on them.
    if (type != FILE_TYPE_DISK) throw FileError(path + ": " + kind_of(type) + ", not a " + what);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.handle, &info))
        throw FileError(path + ": cannot read the " + what + ": " + windows_error_text(GetLastError()));
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throw FileError(path + ": a directory, not a " + what);
    // The size comes in two 32-bit halves; for example, high 1 and low 16 give 4294967312.
    uint64_t size = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > limit)
        throw FileError(path + ": the " + what + " is " + std::to_string(size) + " bytes, more than the limit of " +
                        byte_count_text(limit));
    // Because size is at most limit, a size_t, the cast cannot truncate.
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        // ReadFile's count is a DWORD, so each call asks for at most 1 GiB; a 3 GiB file takes
        // three calls.
        DWORD wanted = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (!ReadFile(file.handle, bytes.data() + done, wanted, &n, nullptr))
            throw FileError(path + ": cannot read the " + what + ": " + windows_error_text(GetLastError()));
        if (n == 0) break;  // the file shrank while being read
        done += n;
    }
    // A file that shrank yields just the bytes read.
    bytes.resize(done);
    return bytes;
}

std::string program_path() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        // A result equal to the buffer size means the path was cut, so the buffer doubles and the
        // call repeats: 260, 520, 1040 characters.
        DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // Zero signals failure, which is reported as an empty path.
        if (n == 0) return {};
        if (n < path.size()) return path.substr(0, n);
        path.resize(path.size() * 2);
    }
}

#else

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

// The descriptor, not the name, is checked with fstat, so the file judged is the file read;
// O_CLOEXEC keeps it out of child processes, and O_NOCTTY keeps a terminal from becoming the
// controlling one.
std::vector<uint8_t> read_regular_file(const std::string& path, size_t limit, const std::string& what) {
    check_path(path, what);
    // Non-blocking, so that opening a FIFO does not wait for a writer; the
    // descriptor is then checked before anything is read from it.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        int error = errno;
        if (error == ENOENT) throw FileError(path + ": no such " + what);
        throw FileError(path + ": cannot open the " + what + ": " + std::strerror(error));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) throw FileError(path + ": cannot read the " + what + ": " + std::strerror(errno));
    // Only S_ISREG passes; kind_of names the rejected kind for the message.
    if (!S_ISREG(info.st_mode)) throw FileError(path + ": " + kind_of(info.st_mode) + ", not a " + what);
    // st_size is not negative for a regular file, so the unsigned cast compares its true size.
    if (static_cast<uint64_t>(info.st_size) > limit)
        throw FileError(path + ": the " + what + " is " + std::to_string(info.st_size) + " bytes, more than the limit of " +
                        byte_count_text(limit));
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal is retried rather than failed.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileError(path + ": cannot read the " + what + ": " + std::strerror(errno));
        if (n == 0) break;  // the file shrank while being read
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::string program_path() {
    std::error_code ec;
    // When the link cannot be read, the error code yields an empty path rather than an exception.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

#endif

}  // namespace panel
