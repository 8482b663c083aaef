/*
 * Checks the device id that SystemManager keeps in the data folder, and the disk, memory and
 * graphics figures it reports. Initialize takes the stored id if it is well formed, and otherwise
 * generates and stores a new one. The id then becomes a folder name in the paths of GameCacheFile,
 * which is why its form matters and why it is cleared after each test.
 */
#include "services/SystemManager.h"

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "foundation/GameCacheFile.h"
#include "tests/support/EngineFixture.h"

namespace {

class SystemManagerTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // GameCacheFile holds the id statically, so it would otherwise carry over into the tests
        // that follow.
        GameLogic::GameCacheFile::SetDeviceID("");
        EngineFixture::TearDown();
    }
};

TEST_F(SystemManagerTest, DeviceIdIsGeneratedOnceAndNamesTheCacheFolder) {
    SystemManager::Instance().Initialize();
    const std::string first = SystemManager::DeviceID();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(GameLogic::GameCacheFile::GetCachingPath("user.dat"), DataDir() / "local" / first / "user.dat");

    // Initialising again on the same data folder acts as a second start of the program.
    SystemManager::Instance().Initialize();
    EXPECT_EQ(SystemManager::DeviceID(), first) << "a later start reads the stored id";
}

TEST_F(SystemManagerTest, DamagedOrTamperedStoredIdIsReplacedWithAWarning) {
    // Each text breaks the form in its own way: a path leading out of the folder, nothing at all,
    // control characters, 31 digits in place of 32, and upper-case digits.
    const char* const storedIds[] = {"../../elsewhere\n", "", "\x01\x02garbage\n",
                                     "0123456789abcdef0123456789abcde\n",
                                     "0123456789ABCDEF0123456789ABCDEF\n"};
    for (const char* stored : storedIds) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(engine::storage::Files::WriteAtomically(DataDir() / SystemManager::kDeviceIdFileName,
                                                            std::string_view(stored)));
        SystemManager::Instance().Initialize();
        EXPECT_EQ(SystemManager::DeviceID().size(), 32u);
        EXPECT_TRUE(GameLogic::GameCacheFile::GetCachingPath("user.dat"));
        // The damaged file is overwritten with the new id and a line break, so the next start can
        // read it.
        EXPECT_EQ(engine::storage::Files::ReadText(DataDir() / SystemManager::kDeviceIdFileName),
                  SystemManager::DeviceID() + "\n");
        EXPECT_TRUE(Log().Contains(engine::LogType::Warning, "device id")) << "the replacement is reported";
        // Without this, the warning from one round would satisfy the check in the next.
        Log().Clear();
    }
}

}  // namespace

namespace {

TEST_F(SystemManagerTest, DiskFiguresDescribeTheDataFolderAndAFailedQueryAnswersZero) {
    const std::int64_t total = SystemManager::GetTotalSpace();
    EXPECT_GT(total, 0);
    EXPECT_LE(SystemManager::GetFreeSpace(), total);

    // The path does not exist, so both queries fail. Each answers 0 and logs one warning; the
    // total of 2 also shows that the successful queries above logged none.
    const std::filesystem::path missing = DataDir() / "missing";
    EXPECT_EQ(SystemManager::GetTotalSpace(missing), 0);
    EXPECT_EQ(SystemManager::GetFreeSpace(missing), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Warning), 2u);
    EXPECT_LE(SystemManager::GetFreeReservedMemory(), SystemManager::GetTotalReservedMemory());
}

TEST_F(SystemManagerTest, AHeadlessEngineReportsTheMachinesMemoryAndNoRenderer) {
    EXPECT_GT(SystemManager::GetSystemMemory(), 0);
    // With no renderer, the graphics memory is 0 and the device name is the text "null".
    EXPECT_EQ(SystemManager::GetGraphicsMemory(), 0);
    EXPECT_EQ(SystemManager::GetGraphicsDevice(), "null");
}

}  // namespace
