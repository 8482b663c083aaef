/*
 * Wraps POSIX calls and std::filesystem so that failures come back as false or empty instead of
 * exceptions. Reads and writes go through FileDescriptor, which owns the open descriptor. An
 * atomic write runs in a fixed order: create a temporary sibling, write, fsync, close, rename over
 * the target, then sync the folder. The name check at the end guards the building of child paths.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

void Warn(std::string_view what, const fs::path& path, int error) {
    Debug::LogWarning(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// Closes a descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : mFd(fd) {}
    ~FileDescriptor() {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return mFd; }
    // Closing can report a late write error, so the result is handed back. mFd is cleared first,
    // or the destructor would close the number again when it may already belong to another file.
    bool Close() {
        const int fd = mFd;
        mFd = -1;
        return ::close(fd) == 0;
    }

private:
    int mFd;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take fewer bytes than offered: if 10 of 25 are taken, the next round starts
        // 10 bytes further with 15 left.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder entry itself reaches the disk.
void SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

// The process id separates processes and the counter separates calls within one, as in
// "a.txt.tmp-412-0". The file sits beside its target because rename cannot cross file systems.
fs::path TemporarySibling(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    fs::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // The type is checked on the open descriptor, so it describes the very file that is read. A
    // folder can be opened read-only too, but fails S_ISREG.
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The reported size is just a reservation; the loop reads until end of file, so a file that
    // grows or shrinks meanwhile is still read to its end.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), chunk, sizeof(chunk));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Warn("cannot read", path, errno);
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomically(const fs::path& path, std::span<const std::uint8_t> bytes, Access access) {
    const fs::path temporary = TemporarySibling(path);
    // Created with its final mode, so an owner-only file is never readable by others, even briefly.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses a name that already exists instead of writing into that file.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.Get() < 0) {
        Warn("cannot create", temporary, errno);
        return false;
    }
    bool written = WriteAll(fd.Get(), bytes.data(), bytes.size()) && ::fsync(fd.Get()) == 0;
    // Saved now because Close and the logging below may overwrite errno.
    int error = errno;
    // Close stands first in the condition so it runs after a failed write as well; its error
    // counts only when the write itself succeeded.
    if (!fd.Close() && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        Warn("cannot write", temporary, error);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Warn("cannot replace", path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool Files::WriteAtomically(const fs::path& path, std::string_view text, Access access) {
    return WriteAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                           access);
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling symbolic link still occupies its
    // name. A path that cannot be examined answers false.
    return fs::exists(fs::symlink_status(path, error));
}

bool Files::IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Files::IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Files::MakeFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Success is judged by the folder being there, so one that already existed, or that another
    // process made meanwhile, counts.
    if (IsFolder(path)) {
        return true;
    }
    Warn("cannot create folder", path, error ? error.value() : ENOTDIR);
    return false;
}

bool Files::RemoveFile(const fs::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    Warn("cannot remove", path, errno);
    return false;
}

bool Files::RemoveFolder(const fs::path& path) {
    std::error_code error;
    // A missing path is no error for remove_all, so removing nothing succeeds.
    fs::remove_all(path, error);
    if (!error) {
        return true;
    }
    Warn("cannot remove folder", path, error.value());
    return false;
}

std::optional<std::vector<std::string>> Files::ListFolder(const fs::path& path) {
    std::error_code error;
    fs::directory_iterator it(path, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    // A failed increment turns the iterator into the end iterator, which ends the loop; the check
    // of `error` below then tells a broken listing from a complete one.
    for (; it != fs::directory_iterator(); it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) {
        Warn("cannot list", path, error.value());
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Plain char may be signed: the UTF-8 byte 0xC3 would compare as -61, below 0x20, and
        // non-ASCII names would be refused.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

std::optional<fs::path> Files::ChildPath(const fs::path& folder, std::string_view name) {
    if (!IsSafeFileName(name)) {
        return std::nullopt;
    }
    return folder / fs::path(std::string(name));
}

}  // namespace engine::storage
