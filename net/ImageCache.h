#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

// The local cache of notice and banner pictures: one file per picture, named by the picture's file name,
// in the "texture" folder of the persistent data folder. Names come from the server, so a name that would
// leave the folder (empty, ".", "..", a separator, NUL or a control character) is refused.
class ImageCache {
public:
    static constexpr std::string_view kFolderName = "texture";

    explicit ImageCache(std::filesystem::path folder);
    // The cache under the persistent data folder.
    static ImageCache InDataFolder(const std::filesystem::path& persistentDataPath);

    // The name trimmed of spaces, when it is one the cache can hold.
    static std::optional<std::string> CacheName(std::string_view fileName);

    bool Contains(std::string_view fileName) const;
    std::optional<engine::codec::Bytes> Read(std::string_view fileName) const;
    // Creates the folder when missing; false for a refused name or a failed write.
    bool Write(std::string_view fileName, engine::codec::ByteView bytes) const;

    const std::filesystem::path& Folder() const { return mFolder; }

private:
    std::optional<std::filesystem::path> PathOf(std::string_view fileName) const;

    std::filesystem::path mFolder;
};
