/*
 * Builds a headless engine around each test and steps it by frames, by seconds or until a
 * predicate holds. SetUp readies the data folder and log sink before the engine, and TearDown
 * undoes them in reverse, so both outlast it. The fixture's pacing applies to every stepping
 * method except StepUntil, which hands its deadline to the engine.
 */
#include "tests/support/EngineFixture.h"

namespace engine::testing {

void EngineFixture::SetUp() {
    mDataFolder.emplace();
    Debug::SetConsoleEcho(false);
    mPreviousSink = Debug::SetSink([this](const LogEntry& entry) { mLog.Add(entry); });
    EngineOptions options;
    options.headless = true;
    options.resourcesDir = ResourcesDir();
    options.dataDir = mDataFolder->Path();
    options.randomSeed = kRandomSeed;
    mEngine = std::make_unique<Engine>(std::move(options));
}

std::filesystem::path EngineFixture::ResourcesDir() const {
    return CLIENT_DATA_DIR;
}

std::filesystem::path EngineFixture::BuiltDataDir() {
    return CLIENT_BUILT_DATA_DIR;
}

void EngineFixture::TearDown() {
    mEngine.reset();  // OnDestroy lines still reach this test's log
    Debug::SetSink(std::move(mPreviousSink));
    Debug::SetConsoleEcho(true);
    mDataFolder.reset();
}

void EngineFixture::StepFrames(int frames) {
    mEngine->RunFrames(frames, mPacing);
}

void EngineFixture::StepSeconds(double seconds) {
    mEngine->RunSeconds(seconds, mPacing);
}

bool EngineFixture::StepUntil(const std::function<bool()>& predicate, std::chrono::milliseconds deadline) {
    return mEngine->RunUntil(predicate, deadline);
}

// The predicate is tested before each frame and once after the last: a limit of 3 allows three
// frames and four tests, and a limit of 0 only tests.
bool EngineFixture::StepFramesUntil(const std::function<bool()>& predicate, int frameLimit) {
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (predicate()) {
            return true;
        }
        StepFrames(1);
    }
    return predicate();
}

bool EngineFixture::StepFramesUntilWorkerDone(const std::function<bool()>& predicate) {
    constexpr int kFramesBetweenClockReads = 256;
    const auto giveUp = std::chrono::steady_clock::now() + kWorkerHangGuard;
    while (!predicate()) {
        // The clock is read once per batch of up to 256 frames, so the guard can be overrun by a
        // batch.
        for (int frame = 0; frame < kFramesBetweenClockReads && !predicate(); ++frame) {
            StepFrames(1);
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            return predicate();
        }
    }
    return true;
}

}  // namespace engine::testing
