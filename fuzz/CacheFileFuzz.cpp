/*
 * Feeds raw bytes to the game's cache reader through a real file on disk. Set-up builds one
 * headless engine over a scratch folder, and every run shares both. A run overwrites the same
 * cache file with its input, reads it as a record, and stops quietly if the reader refuses it. An
 * accepted record is saved again, and what the save returns must pack to the same bytes as what
 * was read.
 */
#include "engine/core/Engine.h"
#include "engine/storage/Files.h"
#include "foundation/GameCacheFile.h"
#include "fuzz/FuzzInput.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A cached record with each kind of field the cached player records hold.
struct CachedRecord : GameLogic::GameCacheFile {
    std::string mName;
    std::int32_t mLevel = 0;
    double mRate = 0;
    std::vector<std::int64_t> mCards;
    std::map<std::int32_t, std::string> mDecks;
    std::optional<bool> mTutorialDone;

protected:
    std::string GetFileName() const override { return "record.dat"; }
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a scope that
// encloses engine::codec. The base's fields come first, then the record's own.
template <>
struct engine::codec::Fields<CachedRecord> {
    static constexpr auto kFields = std::tuple_cat(
        Fields<GameLogic::GameCacheFile>::kFields,
        std::make_tuple(Field("mName", &CachedRecord::mName), Field("mLevel", &CachedRecord::mLevel),
                        Field("mRate", &CachedRecord::mRate), Field("mCards", &CachedRecord::mCards),
                        Field("mDecks", &CachedRecord::mDecks),
                        Field("mTutorialDone", &CachedRecord::mTutorialDone)));
};

namespace {

std::unique_ptr<engine::Engine> gEngine;  // owns the data folder the cache lives in

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = fuzz::MakeScratchFolder();
    gEngine = std::make_unique<engine::Engine>(std::move(options));
    GameLogic::GameCacheFile::SetDeviceID("device");
    return 0;
}

// The input is a cache file as found on the device.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::filesystem::path> path = GameLogic::GameCacheFile::GetCachingPath("record.dat");
    fuzz::Require(path.has_value(), "the cache has a path");
    std::filesystem::create_directories(path->parent_path());
    fuzz::Require(engine::storage::Files::WriteAtomically(*path, fuzz::AsText(data, size)),
                  "the input is written");
    const std::optional<CachedRecord> record = GameLogic::GameCacheFile::ReadFile<CachedRecord>("record.dat");
    if (!record)
        return 0;
    const std::optional<CachedRecord> rewritten = GameLogic::GameCacheFile::OverwriteFile(*record);
    // Compared as packed bytes, since mRate may hold a NaN, which is unequal to itself.
    fuzz::Require(rewritten && engine::codec::Pack(*rewritten) == engine::codec::Pack(*record),
                  "a record read from a file is written back unchanged");
    return 0;
}
