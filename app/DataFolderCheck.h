#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace client {

// The data folder holds the session, settings and caches: a run that could not write there would lose them
// later and silently, so the client makes sure of it before any scene starts.
class DataFolderCheck {
public:
    // Creates the folder (the owner's alone) when missing and proves it writable; otherwise the cause in
    // words ("it is a file", "Read-only file system", ...).
    static std::optional<std::string> Problem(const std::filesystem::path& folder);
};

}  // namespace client
