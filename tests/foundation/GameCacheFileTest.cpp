/*
 * Checks how GameCacheFile stores records under the data folder, in a subfolder named by the
 * device ID, and reads them back. A small record type supplies the file name and its field list,
 * and the tests follow it through WriteFile, ReadFile, OverwriteFile and Delete. The device ID is
 * static state that decides each path, so the fixture sets it before each test and empties it
 * afterwards. Unsafe names, absent files and unreadable bytes give an empty result.
 */
#include "foundation/GameCacheFile.h"

#include <fstream>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "tests/support/EngineFixture.h"

namespace {

struct CachedRecord : GameLogic::GameCacheFile {
    std::string mName;
    int32_t mLevel = 0;

protected:
    std::string GetFileName() const override { return "record.dat"; }
};

}  // namespace

// The field list drives encoding and decoding. Joining the base fields first keeps syncId in the
// file; without them it would be lost on reading. The specialization must come before the first
// use that would instantiate it.
template <>
struct engine::codec::Fields<CachedRecord> {
    static constexpr auto kFields = std::tuple_cat(
        Fields<GameLogic::GameCacheFile>::kFields,
        std::make_tuple(Field("mName", &CachedRecord::mName), Field("mLevel", &CachedRecord::mLevel)));
};

namespace {

using GameLogic::GameCacheFile;

class GameCacheFileTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameCacheFile::SetDeviceID("device-1");
    }
    void TearDown() override {
        // Emptied so that later tests in the same process do not write under this device's folder.
        GameCacheFile::SetDeviceID("");
        EngineFixture::TearDown();
    }
};

TEST_F(GameCacheFileTest, CachingPathIsUnderLocalAndTheDeviceId) {
    EXPECT_EQ(GameCacheFile::GetCachingPath("a.dat"), DataDir() / "local" / "device-1" / "a.dat");
    GameCacheFile::SetDeviceID("");
    EXPECT_EQ(GameCacheFile::GetCachingPath("a.dat"), DataDir() / "local" / "a.dat");
}

TEST_F(GameCacheFileTest, NamesThatWouldLeaveTheirFolderAreRefused) {
    EXPECT_FALSE(GameCacheFile::GetCachingPath("../a.dat"));
    EXPECT_FALSE(GameCacheFile::GetCachingPath("sub/a.dat"));
    EXPECT_FALSE(GameCacheFile::IsSafeDeviceID(".."));
    EXPECT_FALSE(GameCacheFile::IsSafeDeviceID("/etc"));
    // The setter takes the bad ID without an answer; the refusal shows in GetCachingPath, which
    // then has no path even for a plain name.
    GameCacheFile::SetDeviceID("..");
    EXPECT_FALSE(GameCacheFile::GetCachingPath("a.dat"));
    CachedRecord record;
    record.syncId = 3;
    EXPECT_FALSE(GameCacheFile::WriteFile(record));
    // Looks where the file would land if the bad ID were treated like an empty one.
    EXPECT_FALSE(engine::storage::Files::Exists(DataDir() / "local" / "record.dat"));
}

TEST_F(GameCacheFileTest, WrittenRecordReadsBackAndOverwriteAnswersWhatIsOnDisk) {
    EXPECT_FALSE(GameCacheFile::ReadFile<CachedRecord>("record.dat")) << "no file yet";
    CachedRecord record;
    record.syncId = 12;
    record.mName = "deck";
    record.mLevel = 4;
    ASSERT_TRUE(GameCacheFile::WriteFile(record));
    const auto read = GameCacheFile::ReadFile<CachedRecord>("record.dat");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->syncId, 12);
    EXPECT_EQ(read->mName, "deck");
    EXPECT_EQ(read->mLevel, 4);

    record.mLevel = 5;
    const auto fresh = GameCacheFile::OverwriteFile(record);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->mLevel, 5);
    // IsAnsync compares with the stored syncId: 12 matches and gives false, 13 differs and gives
    // true.
    EXPECT_FALSE(fresh->IsAnsync(12));
    EXPECT_TRUE(fresh->IsAnsync(13));
}

TEST_F(GameCacheFileTest, RandomBytesReadAsNoneAndStayOnDisk) {
    const auto path = *GameCacheFile::GetCachingPath("record.dat");
    // No record has been written in this test, so the device folder is made by hand before the
    // junk goes in.
    ASSERT_TRUE(engine::storage::Files::MakeFolders(path.parent_path()));
    const std::vector<std::uint8_t> junk = {0xc1, 0x00, 0xff, 0x13, 0x37, 0xde, 0xad};
    ASSERT_TRUE(engine::storage::Files::WriteAtomically(path, junk));

    EXPECT_FALSE(GameCacheFile::ReadFile<CachedRecord>("record.dat"));
    // A failed read must leave the bytes alone; it neither deletes nor rewrites the file.
    EXPECT_EQ(engine::storage::Files::ReadBytes(path), junk);
}

TEST_F(GameCacheFileTest, DeleteResetsTheRecordAndRemovesItsFile) {
    CachedRecord record;
    record.syncId = 7;
    ASSERT_TRUE(GameCacheFile::WriteFile(record));
    EXPECT_FALSE(record.Invalide());
    record.Delete();
    EXPECT_TRUE(record.Invalide());
    EXPECT_FALSE(engine::storage::Files::Exists(*GameCacheFile::GetCachingPath("record.dat")));
}

}  // namespace
