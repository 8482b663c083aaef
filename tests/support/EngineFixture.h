#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

namespace engine::testing {

// A fresh headless engine per test: resources from the repository's data folder, a temporary data folder,
// the log captured (console echo off) and the global random generator seeded.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr std::uint64_t kRandomSeed = 20240601;

    void SetUp() override;
    void TearDown() override;

    Engine& GetEngine() { return *mEngine; }
    // From now on StepFrames and StepSeconds pass over idle frames, as unpaced headless runs may.
    void SetSkippingIdleFrames(bool skipping) {
        mPacing = skipping ? Pacing::SkipIdleFrames : Pacing::AsFastAsPossible;
    }
    void StepFrames(int frames);
    // Enough frames to cover the seconds of unscaled time.
    void StepSeconds(double seconds);
    // Frames paced by the wall clock until the predicate holds; false at the deadline. For network tests.
    bool StepUntil(const std::function<bool()>& predicate, std::chrono::milliseconds deadline);
    // Frame by frame until the predicate holds; false when the frame limit passes first.
    bool StepFramesUntil(const std::function<bool()>& predicate, int frameLimit);
    // Frame by frame, unpaced, until the predicate holds; false only once kWorkerHangGuard of wall time has
    // passed. For waits on a worker thread (a decoder), whose pace no frame count bounds on a loaded machine.
    bool StepFramesUntilWorkerDone(const std::function<bool()>& predicate);
    static constexpr std::chrono::seconds kWorkerHangGuard{120};

    CapturedLog& Log() { return mLog; }
    // The built-in resources the engine reads: the repository's data folder unless a fixture answers another.
    virtual std::filesystem::path ResourcesDir() const;
    // The data folder the build writes, as an installed client holds it: the built-in resources with the
    // packaged content bundles and videos.
    static std::filesystem::path BuiltDataDir();
    const std::filesystem::path& DataDir() const { return mDataFolder->Path(); }

private:
    std::optional<TemporaryFolder> mDataFolder;
    CapturedLog mLog;
    Debug::Sink mPreviousSink;
    std::unique_ptr<Engine> mEngine;
    Pacing mPacing = Pacing::AsFastAsPossible;
};

}  // namespace engine::testing
