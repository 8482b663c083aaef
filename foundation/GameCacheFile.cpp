#include "foundation/GameCacheFile.h"

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"
#include "foundation/ResourceUtils.h"

namespace GameLogic {

namespace {

std::string& DeviceID() {
    static std::string deviceId;
    return deviceId;
}

}  // namespace

void GameCacheFile::Delete() {
    Reset();
    if (const auto path = GetCachingPath(GetFileName()))
        engine::storage::Files::RemoveFile(*path);
}

std::optional<std::filesystem::path> GameCacheFile::GetCachingPath(std::string_view fileName) {
    if (!IsSafeDeviceID(DeviceID()) || !engine::storage::Files::IsSafeFileName(fileName)) {
        engine::Debug::LogWarning("GameCacheFile: refused the cache file name \"" + std::string(fileName) +
                                  "\"");
        return std::nullopt;
    }
    std::filesystem::path folder = GameCore::Utils::ResourceUtils::ToCacheAssetsPath(kCacheFolder);
    if (!DeviceID().empty())
        folder /= DeviceID();
    return folder / fileName;
}

void GameCacheFile::SetDeviceID(std::string deviceId) {
    DeviceID() = std::move(deviceId);
}

bool GameCacheFile::IsSafeDeviceID(std::string_view deviceId) {
    return deviceId.empty() || engine::storage::Files::IsSafeFileName(deviceId);
}

std::optional<engine::codec::Bytes> GameCacheFile::ReadBytes(std::string_view fileName) {
    const auto path = GetCachingPath(fileName);
    if (!path || !engine::storage::Files::Exists(*path))
        return std::nullopt;
    return engine::storage::Files::ReadBytes(*path);
}

bool GameCacheFile::WriteBytes(std::string_view fileName, const engine::codec::Bytes& bytes) {
    const auto path = GetCachingPath(fileName);
    if (!path || !engine::storage::Files::MakeFolders(path->parent_path()))
        return false;
    if (!engine::storage::Files::WriteAtomically(*path, bytes))
        return false;
    return !bytes.empty();
}

}  // namespace GameLogic
