#include "engine/render/SystemFontLocator.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Normalised(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

bool IsFontFile(const std::filesystem::path& path) {
    const std::string extension = Normalised(path.extension().string());
    return extension == "ttf" || extension == "otf";
}

}  // namespace

SystemFontLocator::SystemFontLocator(std::vector<std::filesystem::path> folders)
    : mFolders(std::move(folders)) {}

void SystemFontLocator::ListFolders() {
    mListed = true;
    for (const auto& folder : mFolders) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error) && IsFontFile(it->path())) {
                mFiles.push_back(it->path());
            }
        }
    }
    std::sort(mFiles.begin(), mFiles.end());
}

std::optional<std::filesystem::path> SystemFontLocator::Find(std::string_view family) {
    const std::string key = Normalised(family);
    if (key.empty()) {
        return std::nullopt;
    }
    if (!mListed) {
        ListFolders();
    }
    for (const std::string& wanted : {key, key + "regular"}) {
        const auto found =
            std::find_if(mFiles.begin(), mFiles.end(), [&wanted](const std::filesystem::path& file) {
                return Normalised(file.stem().string()) == wanted;
            });
        if (found != mFiles.end()) {
            return *found;
        }
    }
    return std::nullopt;
}

}  // namespace engine
