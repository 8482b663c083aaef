#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::storage {

// Files and folders of the data folder: whole-file reads, atomic writes, folder upkeep, and the guard for
// file names that come from servers or downloaded tables. Nothing here throws; failures answer false or
// empty and are logged as warnings.
class Files {
public:
    enum class Access {
        Default,    // as the process's umask allows
        OwnerOnly,  // mode 0600 from the moment the file exists
    };

    // Empty when the path is not a readable regular file.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Writes a temporary file in the same folder, flushes it to disk and renames it over `path`, so a
    // reader (or a crash) sees the old content or the new, never a mix. The folder must exist.
    static bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                Access access = Access::Default);
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text,
                                Access access = Access::Default);

    static bool Exists(const std::filesystem::path& path);
    static bool IsFile(const std::filesystem::path& path);
    static bool IsFolder(const std::filesystem::path& path);
    // Creates the folder and its missing parents; true when the folder exists afterwards.
    static bool MakeFolders(const std::filesystem::path& path);
    // True when nothing is left at `path` afterwards (also when nothing was there).
    static bool RemoveFile(const std::filesystem::path& path);
    static bool RemoveFolder(const std::filesystem::path& path);  // with its contents
    // Names of the entries of a folder, sorted; empty when it is not a readable folder.
    static std::optional<std::vector<std::string>> ListFolder(const std::filesystem::path& path);

    // A name that stays inside its folder: not empty, not "." or "..", and free of "/", "\\", NUL and
    // other control characters (so neither absolute nor a path).
    static bool IsSafeFileName(std::string_view name);
    // folder / name, or empty when the name is not safe.
    static std::optional<std::filesystem::path> ChildPath(const std::filesystem::path& folder,
                                                          std::string_view name);
};

}  // namespace engine::storage
