#include "engine/core/FrameClock.h"

namespace engine {

void FrameClock::AdvanceFramesOffRun(std::int64_t frames) {
    const double increment = mStep * mTimeScale;
    while (frames > 0) {
        double sumStep = 0;
        const std::int64_t run = ClockRun(frames, sumStep);
        const std::int64_t advanced = run < 2 ? 1 : run;
        mGameTime += run < 2 ? increment : static_cast<double>(advanced) * sumStep;
        mFrameCount += advanced;
        frames -= advanced;
        mOnRun = mOnRun && mFrameCount - mRun.firstFrame < mRun.length;
    }
    mInFrame = false;
}

}  // namespace engine
