#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/codec/Bytes.h"
#include "engine/codec/MessagePack.h"

namespace GameLogic {

// Base of records cached per device, each in a file of its own under the persistent data folder holding
// exactly the record's MessagePack encoding. Reads and writes never raise: a missing or undecodable file
// reads as none and is left as it is, a failed write answers false.
class GameCacheFile {
public:
    static constexpr std::string_view kCacheFolder = "local";

    GameCacheFile() = default;
    explicit GameCacheFile(int64_t sid) : syncId(sid) {}
    virtual ~GameCacheFile() = default;

    virtual bool Invalide() const { return syncId <= 0; }
    virtual void Reset() { syncId = 0; }
    // Resets the record and removes its file.
    virtual void Delete();

    bool IsAnsync(int64_t sid) const { return sid != syncId; }

    // persistent data folder / local / device id / fileName; none when the device id or the file name
    // would lead out of its folder.
    static std::optional<std::filesystem::path> GetCachingPath(std::string_view fileName);

    template <class T>
    static std::optional<T> ReadFile(std::string_view fileName) {
        const std::optional<engine::codec::Bytes> bytes = ReadBytes(fileName);
        if (!bytes)
            return std::nullopt;
        return engine::codec::Unpack<T>(*bytes);
    }

    template <class T>
    static bool WriteFile(const T& caching) {
        return WriteBytes(FileNameOf(caching), engine::codec::Pack(caching));
    }

    // Writes the record and answers a fresh copy decoded from what was written.
    template <class T>
    static std::optional<T> OverwriteFile(const T& caching) {
        if (!WriteFile(caching))
            return std::nullopt;
        return ReadFile<T>(FileNameOf(caching));
    }

    // The device id names the per-device folder; set once the system manager knows it.
    static void SetDeviceID(std::string deviceId);
    // Empty, or a single safe folder name.
    static bool IsSafeDeviceID(std::string_view deviceId);

    int64_t syncId = 0;

protected:
    virtual std::string GetFileName() const = 0;

private:
    static std::string FileNameOf(const GameCacheFile& caching) { return caching.GetFileName(); }
    static std::optional<engine::codec::Bytes> ReadBytes(std::string_view fileName);
    static bool WriteBytes(std::string_view fileName, const engine::codec::Bytes& bytes);
};

}  // namespace GameLogic

// Derived records list these first: std::tuple_cat(Fields<GameLogic::GameCacheFile>::kFields, ...).
template <>
struct engine::codec::Fields<GameLogic::GameCacheFile> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("syncId", &GameLogic::GameCacheFile::syncId));
};
