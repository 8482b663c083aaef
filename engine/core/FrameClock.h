#pragma once

#include <cstdint>

namespace engine {

// The state behind Time, owned by the Engine and advanced once at the end of each frame.
class FrameClock {
public:
    explicit FrameClock(double step) : mStep(step) {}

    double GetStep() const { return mStep; }
    std::int64_t GetFrameCount() const { return mFrameCount; }
    double GetGameTime() const { return mGameTime; }
    double GetRealTime() const { return static_cast<double>(mFrameCount) * mStep; }
    float GetTimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) { mTimeScale = scale < 0 ? 0 : scale; }
    float GetDeltaTime() const { return static_cast<float>(mStep * mTimeScale); }

    // The frame a wait set now belongs to: the running frame, or between frames the one last finished.
    std::int64_t GetWaitFrame() const { return mInFrame ? mFrameCount : mFrameCount - 1; }
    void BeginFrame() { mInFrame = true; }
    void Advance() {
        mGameTime += mStep * mTimeScale;
        ++mFrameCount;
        mInFrame = false;
    }
    // Advances over at most limit frames while idle(gameTime, realTime) holds for the coming frame, with the
    // same sums Advance makes; returns how many it passed. Kept in registers: a skip may pass thousands.
    template <class Idle>
    std::int64_t AdvanceWhile(std::int64_t limit, Idle&& idle) {
        const double increment = mStep * mTimeScale;
        double gameTime = mGameTime;
        std::int64_t frame = mFrameCount;
        std::int64_t passed = 0;
        while (passed < limit && idle(gameTime, static_cast<double>(frame) * mStep)) {
            gameTime += increment;
            ++frame;
            ++passed;
        }
        if (passed > 0) {
            mGameTime = gameTime;
            mFrameCount = frame;
            mInFrame = false;
        }
        return passed;
    }

private:
    double mStep;
    std::int64_t mFrameCount = 0;
    double mGameTime = 0;
    float mTimeScale = 1;
    bool mInFrame = false;
};

}  // namespace engine
