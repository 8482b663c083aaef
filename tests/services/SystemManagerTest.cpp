#include "services/SystemManager.h"

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "foundation/GameCacheFile.h"
#include "tests/support/EngineFixture.h"

namespace {

class SystemManagerTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        GameLogic::GameCacheFile::SetDeviceID("");
        EngineFixture::TearDown();
    }
};

TEST_F(SystemManagerTest, DeviceIdIsGeneratedOnceAndNamesTheCacheFolder) {
    SystemManager::Instance().Initialize();
    const std::string first = SystemManager::DeviceID();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(GameLogic::GameCacheFile::GetCachingPath("user.dat"), DataDir() / "local" / first / "user.dat");

    SystemManager::Instance().Initialize();
    EXPECT_EQ(SystemManager::DeviceID(), first) << "a later start reads the stored id";
}

TEST_F(SystemManagerTest, StoredIdThatWouldLeaveItsFolderIsReplaced) {
    ASSERT_TRUE(engine::storage::Files::WriteAtomically(DataDir() / SystemManager::kDeviceIdFileName,
                                                        std::string_view("../../elsewhere\n")));
    SystemManager::Instance().Initialize();
    EXPECT_EQ(SystemManager::DeviceID().size(), 32u);
    EXPECT_TRUE(GameLogic::GameCacheFile::GetCachingPath("user.dat"));
    EXPECT_EQ(engine::storage::Files::ReadText(DataDir() / SystemManager::kDeviceIdFileName),
              SystemManager::DeviceID() + "\n");
}

}  // namespace
