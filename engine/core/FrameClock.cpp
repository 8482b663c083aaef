#include "engine/core/FrameClock.h"

namespace engine {

std::int64_t FrameClock::CountFramesOverRuns(std::int64_t limit, const EarliestWake& wakes) {
    constexpr double kTolerance = EarliestWake::kTimeTolerance;
    const double realWake = wakes.GetRealTime();
    const std::int64_t beforeRealWake =
        realWake == std::numeric_limits<double>::infinity()
            ? limit
            : FirstDueBetween(mFrameCount, mFrameCount + limit, std::ceil((realWake - kTolerance) / mStep),
                              [&](std::int64_t frame) {
                                  return static_cast<double>(frame) * mStep + kTolerance >= realWake;
                              }) -
                  mFrameCount;
    const double gameWake = wakes.GetGameTime();
    const auto gameDue = [gameWake](double time) { return time + kTolerance >= gameWake; };
    const double increment = mIncrement;
    double gameTime = mGameTime;
    std::int64_t frame = mFrameCount;
    std::int64_t passed = 0;
    while (passed < beforeRealWake && !gameDue(gameTime)) {
        double sumStep = 0;
        const std::int64_t run =
            passed == 0 ? ClockRun(beforeRealWake, sumStep)
                        : KnownConstantStepRun(gameTime, frame, increment, beforeRealWake - passed, sumStep);
        if (run < 2) {
            gameTime += increment;
            ++frame;
            ++passed;
            continue;
        }
        const std::int64_t dueFrom =
            FirstDueOnRun(gameTime, run, sumStep, sumStep == 0 ? 0 : 1 / sumStep, gameWake);
        if (dueFrom <= run) {
            return passed + dueFrom;
        }
        gameTime += static_cast<double>(run) * sumStep;
        frame += run;
        passed += run;
    }
    return passed;
}

void FrameClock::AdvanceFramesOffRun(std::int64_t frames) {
    const double increment = mIncrement;
    while (frames > 0) {
        double sumStep = 0;
        const std::int64_t run = ClockRun(frames, sumStep);
        const std::int64_t advanced = run < 2 ? 1 : run;
        mGameTime += run < 2 ? increment : static_cast<double>(advanced) * sumStep;
        mFrameCount += advanced;
        frames -= advanced;
    }
    mInFrame = false;
}

}  // namespace engine
