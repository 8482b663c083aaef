#pragma once

#include <string>
#include <string_view>

namespace GameCore::Utils {

// Path rules for the persistent data folder, the installed data folder, tables and subtitles.
class ResourceUtils {
public:
    // The persistent data folder, followed by "/" and `path` when `path` is not empty.
    static std::string ToCacheAssetsPath(std::string_view path);
    // The installation's data folder (the built-in resources), followed by "/" and `path` when not empty.
    static std::string ToStreamingAssetsPath(std::string_view path);
    static std::string GetTableDataPath(std::string_view fileName);
    static std::string GetSubtitlesDataPath(std::string_view fileName);
};

}  // namespace GameCore::Utils
