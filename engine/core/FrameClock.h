#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/FrameWake.h"
#include "engine/core/WakeChanges.h"

namespace engine {

// The state behind Time, owned by the Engine and advanced once at the end of each frame.
class FrameClock {
public:
    explicit FrameClock(double step) : mStep(step), mIncrement(step) {}

    double GetStep() const { return mStep; }
    std::int64_t GetFrameCount() const { return mFrameCount; }
    double GetGameTime() const { return mGameTime; }
    double GetRealTime() const { return static_cast<double>(mFrameCount) * mStep; }
    float GetTimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) {
        mTimeScale = scale < 0 ? 0 : scale;
        mIncrement = mStep * mTimeScale;
        mOnRunUntil = kOffRun;
        WakeChanges::Note();  // the frames ahead fall at other times
    }
    float GetDeltaTime() const { return static_cast<float>(mIncrement); }

    // The frame a wait set now belongs to: the running frame, or between frames the one last finished.
    std::int64_t GetWaitFrame() const { return mInFrame ? mFrameCount : mFrameCount - 1; }
    void BeginFrame() { mInFrame = true; }
    void Advance() {
        mGameTime += mIncrement;
        ++mFrameCount;
        mInFrame = false;
    }
    // How many of the next frames, at most limit, come before the first in which one of the wakes is due, as
    // stepping would find them; the clock stays where it is. The frame of each wake is worked out from its
    // time and checked against the sums, not searched for: a skip plans anew after every stepped frame.
    // Inline for the usual plan, a scaled wake on the constant-step run the clock is on.
    std::int64_t CountFramesBeforeWake(std::int64_t limit, const EarliestWake& wakes) {
        if (wakes.NeedsNextFrame()) {
            return 0;
        }
        if (IsClockOnRun() && wakes.GetRealTime() == std::numeric_limits<double>::infinity()) {
            const std::int64_t run = std::min(mOnRunUntil - mFrameCount, limit);
            if (run >= 2) {
                const std::int64_t due =
                    FirstDueOnRun(mGameTime, run, mRun.sumStep, mRun.inverseSumStep, wakes.GetGameTime());
                if (due <= run) {
                    return due;
                }
            }
        }
        return CountFramesOverRuns(limit, wakes);
    }
    // Advances over that many frames, with the same sums Advance makes. Inline for the common skip, which
    // stays on the clock's constant-step run.
    void AdvanceFrames(std::int64_t frames) {
        if (mFrameCount + frames < mOnRunUntil) {
            mGameTime += static_cast<double>(frames) * mRun.sumStep;
            mFrameCount += frames;
            mInFrame = false;
            return;
        }
        AdvanceFramesOffRun(frames);
    }

private:
    void AdvanceFramesOffRun(std::int64_t frames);
    std::int64_t CountFramesOverRuns(std::int64_t limit, const EarliestWake& wakes);

    // The first k in [0, run] for which time + k * sumStep reaches the scaled wake, else run + 1; frames
    // 0..run ahead are at those times, exactly. A run that does not move never comes to the wake. The search
    // starts from the quotient, rounded up, which only needs to land near the answer: the inverse step kept
    // with the run spares every plan a division.
    static std::int64_t FirstDueOnRun(double time, std::int64_t run, double sumStep, double inverseSumStep,
                                      double gameWake) {
        constexpr double kTolerance = EarliestWake::kTimeTolerance;
        const auto due = [&](std::int64_t k) {
            return time + static_cast<double>(k) * sumStep + kTolerance >= gameWake;
        };
        if (sumStep == 0) {
            return due(0) ? 0 : run + 1;
        }
        return FirstDueBetween(std::int64_t{0}, run + 1, (gameWake - kTolerance - time) * inverseSumStep + 1,
                               due);
    }

    // The first k in [from, to) for which due holds, else to, starting from a guess near it; due must stay
    // true once true.
    template <class Due>
    static std::int64_t FirstDueBetween(std::int64_t from, std::int64_t to, double guess, Due&& due) {
        std::int64_t k = !(guess > static_cast<double>(from)) ? from
                         : guess >= static_cast<double>(to)   ? to
                                                              : static_cast<std::int64_t>(guess);
        while (k > from && due(k - 1)) {
            --k;
        }
        while (k < to && !due(k)) {
            ++k;
        }
        return k;
    }

    // KnownConstantStepRun from the clock's own frame and time. While they stay on the run last found, as
    // steps and skips along it keep them, that is known without checking the sum again.
    std::int64_t ClockRun(std::int64_t limit, double& sumStep) {
        if (IsClockOnRun()) {
            sumStep = mRun.sumStep;
            return std::min(mOnRunUntil - mFrameCount, limit);
        }
        const std::int64_t run = KnownConstantStepRun(mGameTime, mFrameCount, mIncrement, limit, sumStep);
        if (run >= 2 && IsOnRun(mGameTime, mFrameCount, mIncrement)) {
            mOnRunUntil = mRun.firstFrame + mRun.length;
        }
        return run;
    }
    bool IsClockOnRun() const { return mFrameCount < mOnRunUntil; }

    bool IsOnRun(double time, std::int64_t frame, double increment) const {
        const std::int64_t into = frame - mRun.firstFrame;
        return increment == mRun.increment && into >= 0 && into < mRun.length &&
               time == mRun.firstTime + static_cast<double>(into) * mRun.sumStep;
    }

    // ConstantStepRun from the frame at that time, answered from the run last found while the frame lies on
    // it: skips come every few frames, and one run spans a whole binary exponent range of the sum.
    std::int64_t KnownConstantStepRun(double time, std::int64_t frame, double increment, std::int64_t limit,
                                      double& sumStep) {
        if (IsOnRun(time, frame, increment)) {
            sumStep = mRun.sumStep;
            return std::min(mRun.length - (frame - mRun.firstFrame), limit);
        }
        const std::int64_t length = ConstantStepRun(time, increment, kRunSearchLimit, sumStep);
        if (length >= 2 && increment > 0) {
            mRun = {frame, time, increment, sumStep, 1 / sumStep, length};
            mOnRunUntil = kOffRun;  // ClockRun finds out whether the clock is on the new one
        }
        return std::min(length, limit);
    }

    // How many of the next steps (at most limit) add the same amount to a sum starting at time, so that after
    // k of them it is exactly time + k * sumStep: while the sum stays inside one binary exponent range, each
    // rounded step adds the same multiple of the range's unit (rounding a tie to even decides alike at both
    // parities once two steps agree). 0 when no such run is known.
    static std::int64_t ConstantStepRun(double time, double increment, std::int64_t limit, double& sumStep) {
        if (increment == 0) {
            sumStep = 0;
            return limit;
        }
        if (!(time > 0) || !(increment > 0) || !std::isfinite(time)) {
            return 0;
        }
        // The range [2^(e-1), 2^e) holding time and its unit 2^(e-53), read off the bits: this runs on every
        // skip, and frexp and ldexp are library calls. Times too small for a normal unit are walked.
        const auto biased = static_cast<int>(std::bit_cast<std::uint64_t>(time) >> kMantissaBits);
        if (biased <= kMantissaBits || biased + 1 >= kMaxBiasedExponent) {
            return 0;
        }
        const double rangeEnd =
            std::bit_cast<double>(static_cast<std::uint64_t>(biased + 1) << kMantissaBits);
        const double unit =
            std::bit_cast<double>(static_cast<std::uint64_t>(biased - kMantissaBits) << kMantissaBits);
        const double first = (time + increment) - time;
        const double next = time + first;
        if (first <= 0 || next + increment >= rangeEnd - unit || (next + increment) - next != first) {
            return 0;
        }
        // Every summed step must end inside the range: one step of margin covers the rounding of the
        // quotient.
        const double room = std::floor((rangeEnd - unit - increment - time) / first) - 1;
        if (room < 2) {
            return 0;
        }
        sumStep = first;
        return room < static_cast<double>(limit) ? static_cast<std::int64_t>(room) : limit;
    }

    static constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1;
    static constexpr int kMaxBiasedExponent = 0x7ff;

    // Frames firstFrame + k for k in [0, length] are at firstTime + k * sumStep when the step is increment.
    struct ConstantRun {
        std::int64_t firstFrame = 0;
        double firstTime = 0;
        double increment = 0;
        double sumStep = 0;
        double inverseSumStep = 0;
        std::int64_t length = 0;
    };
    static constexpr std::int64_t kRunSearchLimit = std::int64_t{1} << 40;

    double mStep;
    double mIncrement;  // a step's game time, mStep * mTimeScale
    ConstantRun mRun;
    std::int64_t mFrameCount = 0;
    double mGameTime = 0;
    float mTimeScale = 1;
    bool mInFrame = false;
    // The frame and game time lie on mRun, at the time scale it was found for, while the frame count is below
    // this: the frames that stay on it are counted down by stepping and skipping alone.
    static constexpr std::int64_t kOffRun = std::numeric_limits<std::int64_t>::min();
    std::int64_t mOnRunUntil = kOffRun;
};

}  // namespace engine
