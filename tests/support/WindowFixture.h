#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/SdlWindowHost.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/XvfbDisplay.h"

namespace engine::testing {

// A real X11 window on an Xvfb display of the test's own, run by an engine (non-headless, seeded random,
// temporary data folder, captured log) with the installed fonts. SDL draws with its software renderer there:
// Xvfb's GL is Mesa's, whose driver leaks on unload from a library already gone when leaks are reported.
// A derived fixture may change windowOptions and resourcesDir in its constructor.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SdlWindowHost& Host() { return *mHost; }
    Engine& GetEngine() { return *mEngine; }
    CapturedLog& Log() { return mLog; }
    // Steps paced by the wall clock, as in a windowed run.
    void RunPacedFrames(int frames) { mEngine->RunFrames(frames, Pacing::WallClock); }
    // The next frame as presented, saved as <name>.png in the test's output folder.
    std::shared_ptr<Texture> ReadBack(std::string_view name);

    WindowOptions windowOptions{"window test", 320, 240};
    std::filesystem::path resourcesDir = EngineOptions{}.resourcesDir;

private:
    XvfbDisplay mDisplay;
    std::optional<std::string> mPreviousDisplay;
    std::optional<TemporaryFolder> mDataFolder;
    CapturedLog mLog;
    Debug::Sink mPreviousSink;
    SdlWindowHost* mHost = nullptr;
    std::unique_ptr<Engine> mEngine;
};

}  // namespace engine::testing
