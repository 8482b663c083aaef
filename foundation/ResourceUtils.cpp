/*
 * Builds paths by plain string joining: two methods put an engine folder in front through Under,
 * and two put a fixed relative folder in front. None of them checks that the result exists.
 */
#include "foundation/ResourceUtils.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"

namespace GameCore::Utils {

namespace {

std::string Under(const std::filesystem::path& folder, std::string_view path) {
    std::string joined = folder.generic_string();
    // Trailing slashes are dropped so that "/data/" and "a.txt" join as "/data/a.txt", not
    // "/data//a.txt".
    while (joined.size() > 1 && joined.back() == '/')
        joined.pop_back();
    if (!path.empty()) {
        joined += '/';
        joined += path;
    }
    return joined;
}

}  // namespace

std::string ResourceUtils::ToCacheAssetsPath(std::string_view path) {
    return Under(engine::Application::GetPersistentDataPath(), path);
}

std::string ResourceUtils::ToStreamingAssetsPath(std::string_view path) {
    return Under(engine::Resources::GetRoot(), path);
}

std::string ResourceUtils::GetTableDataPath(std::string_view fileName) {
    return "tables/" + std::string(fileName);
}

std::string ResourceUtils::GetSubtitlesDataPath(std::string_view fileName) {
    return "subtitles/" + std::string(fileName);
}

}  // namespace GameCore::Utils
