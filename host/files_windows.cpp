// Reading files on Windows; host/files_posix.cpp is the POSIX form.
#include "host/files.h"

#include <windows.h>

#include <algorithm>

#include "host/windows_error.h"

namespace panel {
namespace {

// Closes a handle when it goes out of scope.
struct Handle {
    // Holds INVALID_HANDLE_VALUE when CreateFileA failed, and the destructor skips that value.
    HANDLE handle;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

const char* kind_of(DWORD type) {
    if (type == FILE_TYPE_PIPE) return "a pipe";
    if (type == FILE_TYPE_CHAR) return "a character device";
    return "not a regular file";
}

}  // namespace

// Type, attributes and size are all taken from the open handle before a byte is read, so the file
// judged is the file read; the share flags let other processes write, rename or delete it
// meanwhile.
std::vector<uint8_t> read_regular_file(const std::string& path, size_t limit, const std::string& what) {
    check_path(path, what);
    // Backup semantics let a directory open, to be refused by name below;
    // the handle is checked before anything is read from it.
    Handle file{CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) throw FileError(path + ": no such " + what);
        throw FileError(path + ": cannot open the " + what + ": " + windows_error_text(error));
    }
    DWORD type = GetFileType(file.handle);
    // A pipe or console could make ReadFile wait, so every non-disk type is refused.
    if (type != FILE_TYPE_DISK) throw FileError(path + ": " + kind_of(type) + ", not a " + what);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.handle, &info))
        throw FileError(path + ": cannot read the " + what + ": " + windows_error_text(GetLastError()));
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throw FileError(path + ": a directory, not a " + what);
    // Joins the two 32-bit halves; for example, high 2 and low 0 give 8589934592.
    uint64_t size = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > limit)
        throw FileError(path + ": the " + what + " is " + std::to_string(size) + " bytes, more than the limit of " +
                        byte_count_text(limit));
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        // ReadFile's count is a DWORD, so each call asks for at most 1 GiB.
        DWORD wanted = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (!ReadFile(file.handle, bytes.data() + done, wanted, &n, nullptr))
            throw FileError(path + ": cannot read the " + what + ": " + windows_error_text(GetLastError()));
        if (n == 0) break;  // the file shrank while being read
        done += n;
    }
    // A file that shrank yields only what was read.
    bytes.resize(done);
    return bytes;
}

std::string program_path() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        // A return equal to the buffer size means the path was cut, so the buffer doubles and the
        // call repeats.
        DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // Zero means the call failed, which the caller sees as an empty path.
        if (n == 0) return {};
        if (n < path.size()) return path.substr(0, n);
        path.resize(path.size() * 2);
    }
}

}  // namespace panel
