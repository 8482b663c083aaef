/*
 * Maps a picture's file name to a path in one folder and tests, reads or writes the file there.
 * Each of these goes through PathOf, which has CacheName trim and check the name, so a refused
 * name ends as false or an empty optional before its file is looked at.
 */
#include "net/ImageCache.h"

#include "engine/storage/Files.h"

using engine::storage::Files;

ImageCache::ImageCache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

ImageCache ImageCache::InDataFolder(const std::filesystem::path& persistentDataPath) {
    return ImageCache(persistentDataPath / kFolderName);
}

std::optional<std::string> ImageCache::CacheName(std::string_view fileName) {
    const std::size_t first = fileName.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // A non-space was found above, so find_last_not_of finds one too: for " a.png " first is 1 and
    // the last is 5, which gives length 5.
    const std::string_view trimmed = fileName.substr(first, fileName.find_last_not_of(' ') - first + 1);
    if (!Files::IsSafeFileName(trimmed)) {
        return std::nullopt;
    }
    return std::string(trimmed);
}

std::optional<std::filesystem::path> ImageCache::PathOf(std::string_view fileName) const {
    const std::optional<std::string> name = CacheName(fileName);
    if (!name) {
        return std::nullopt;
    }
    return Files::ChildPath(mFolder, *name);
}

bool ImageCache::Contains(std::string_view fileName) const {
    const std::optional<std::filesystem::path> path = PathOf(fileName);
    return path && Files::IsFile(*path);
}

std::optional<engine::codec::Bytes> ImageCache::Read(std::string_view fileName) const {
    const std::optional<std::filesystem::path> path = PathOf(fileName);
    if (!path) {
        return std::nullopt;
    }
    return Files::ReadBytes(*path);
}

bool ImageCache::Write(std::string_view fileName, engine::codec::ByteView bytes) const {
    const std::optional<std::filesystem::path> path = PathOf(fileName);
    // The name is tested first, so a refused one creates no folder.
    if (!path || !Files::MakeFolders(mFolder)) {
        return false;
    }
    return Files::WriteAtomically(*path, bytes);
}
