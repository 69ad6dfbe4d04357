// Reading files on POSIX systems; host/files_windows.cpp is the Windows form.
#include "host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace panel {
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
    if (!S_ISREG(info.st_mode)) throw FileError(path + ": " + kind_of(info.st_mode) + ", not a " + what);
    if (static_cast<uint64_t>(info.st_size) > limit)
        throw FileError(path + ": the " + what + " is " + std::to_string(info.st_size) + " bytes, more than the limit of " +
                        byte_count_text(limit));
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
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
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

}  // namespace panel
