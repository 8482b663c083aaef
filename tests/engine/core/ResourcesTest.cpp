/*
 * Runs a real Engine over temporary folders and checks how text assets and the persistent data
 * path resolve. SetUp fills the resources folder, captures the log and then builds the engine. The
 * tests go through the static Resources and Application calls and count the errors captured on the
 * way.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// Its own engine: the resources folder is a temporary one with known files.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("tables/sound.csv", "csv");
        Write("tables/sound.txt", "txt");
        Write("notes.txt", "plain");
        Write("game_conf.json", "{}");
        Write("blob.bytes", "raw");
        Debug::SetConsoleEcho(false);
        mPreviousSink = Debug::SetSink([this](const LogEntry& entry) { mLog.Add(entry); });
        EngineOptions options;
        options.resourcesDir = mResources.Path();
        // The fixture never creates nested or data itself, so the test of the data path also shows
        // that missing parent folders get made.
        options.dataDir = mData.Path() / "nested" / "data";
        mEngine = std::make_unique<Engine>(std::move(options));
    }
    void TearDown() override {
        // The sink captures this fixture, so the engine goes first, while its messages still have
        // somewhere to land.
        mEngine.reset();
        Debug::SetSink(std::move(mPreviousSink));
        Debug::SetConsoleEcho(true);
    }
    void Write(const std::string& relative, const std::string& text) {
        const auto path = mResources.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    testing::TemporaryFolder mResources;
    testing::TemporaryFolder mData;
    testing::CapturedLog mLog;
    Debug::Sink mPreviousSink;
    std::unique_ptr<Engine> mEngine;
};

TEST_F(ResourcesTest, TextAssetsAreFoundByPathWithoutExtensionInExtensionOrder) {
    // Both sound.csv and sound.txt exist, and the csv one wins.
    EXPECT_EQ(Resources::LoadText("tables/sound"), "csv");
    EXPECT_EQ(Resources::LoadText("notes"), "plain");
    EXPECT_EQ(Resources::LoadText("game_conf"), "{}");
    EXPECT_EQ(Resources::LoadText("blob"), "raw");
    EXPECT_EQ(Resources::LoadText("tables/missing"), std::nullopt);
    // An absent asset is an ordinary result: nullopt without an error, unlike a refused path.
    EXPECT_EQ(mLog.Count(LogType::Error), 0u);
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
    for (const char* path : {"../outside", "/etc/passwd", "tables/../notes", "", "tables//sound"}) {
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    }
    // One error per path, including tables/../notes, which would resolve to an existing asset
    // inside the folder.
    EXPECT_EQ(mLog.Count(LogType::Error), 5u);
}

TEST_F(ResourcesTest, ThePersistentDataFolderIsTheChosenOneAndExists) {
    EXPECT_EQ(Application::GetPersistentDataPath(), mData.Path() / "nested" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(Application::GetPersistentDataPath()));
}

}  // namespace
}  // namespace engine
