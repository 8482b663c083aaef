#pragma once

#include <filesystem>

namespace engine {

// The chosen folder, else $XDG_DATA_HOME/card-client, else ~/.local/share/card-client.
std::filesystem::path ResolvePersistentDataPath(const std::filesystem::path& chosen);

}  // namespace engine
