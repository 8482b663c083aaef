#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds installed font files by family name. "DejaVu Sans" finds DejaVuSans.ttf and "Roboto" finds
// Roboto-Regular.ttf: case, spaces, hyphens and underscores are ignored, and a "Regular" file stands for its
// family. The folders are listed once, on first use; of several matches the first path in order wins.
class SystemFontLocator {
public:
    explicit SystemFontLocator(std::vector<std::filesystem::path> folders = {"/usr/share/fonts"});

    std::optional<std::filesystem::path> Find(std::string_view family);

private:
    void ListFolders();

    std::vector<std::filesystem::path> mFolders;
    std::vector<std::filesystem::path> mFiles;
    bool mListed = false;
};

}  // namespace engine
