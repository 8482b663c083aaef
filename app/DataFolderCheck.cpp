#include "app/DataFolderCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace client {

std::optional<std::string> DataFolderCheck::Problem(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        return "it is a file, not a folder";
    }
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    if (error) {
        return error.message();
    }
    // Only a write shows that the folder takes one: permissions, a read-only mount and a full disk all say
    // so.
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        return std::strerror(errno);
    }
    close(fd);
    unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace client
