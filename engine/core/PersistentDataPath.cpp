/*
 * Chooses the data folder from the first usable source and only composes the path; it creates
 * nothing on disk.
 */
#include "engine/core/PersistentDataPath.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kFolderName = "card-client";

// Treats an empty variable as unset, so that it falls through to the next source.
const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path ResolvePersistentDataPath(const std::filesystem::path& chosen) {
    if (!chosen.empty()) {
        return chosen;
    }
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    const char* dataHome = NonEmptyEnvironment("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / kFolderName;
    }
    if (const char* home = NonEmptyEnvironment("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    }
    // The last resort depends on the working directory at the time of the call.
    return std::filesystem::current_path() / kFolderName;
}

}  // namespace engine
