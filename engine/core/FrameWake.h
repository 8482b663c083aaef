#pragma once

#include <algorithm>
#include <limits>

namespace engine {

// When something waiting on the engine clock next needs a frame: the next one (it polls), once a scaled or
// unscaled time is reached, not before something else wakes it, or once state that running code changes
// says so (to be asked again before every skip, since code outside a frame may change it too).
class FrameWake {
public:
    enum class Kind { NextFrame, GameTime, RealTime, Never, OnStateChange };

    static FrameWake NextFrame() { return {Kind::NextFrame, 0}; }
    static FrameWake AtGameTime(double time) { return {Kind::GameTime, time}; }
    static FrameWake AtRealTime(double time) { return {Kind::RealTime, time}; }
    static FrameWake Never() { return {Kind::Never, 0}; }
    static FrameWake OnStateChange() { return {Kind::OnStateChange, 0}; }

    Kind GetKind() const { return mKind; }
    double GetTime() const { return mTime; }

private:
    FrameWake(Kind kind, double time) : mKind(kind), mTime(time) {}

    Kind mKind;
    double mTime;
};

// The earliest of the wakes of everything on the clock. A time is reached as the clock's waits see it:
// when the clock's time plus the tolerance for its summed steps comes to it.
class EarliestWake {
public:
    static constexpr double kTimeTolerance = 1e-9;

    void Add(const FrameWake& wake) {
        switch (wake.GetKind()) {
            case FrameWake::Kind::NextFrame:
                mNextFrame = true;
                break;
            case FrameWake::Kind::GameTime:
                mGameTime = std::min(mGameTime, wake.GetTime());
                break;
            case FrameWake::Kind::RealTime:
                mRealTime = std::min(mRealTime, wake.GetTime());
                break;
            case FrameWake::Kind::Never:
            case FrameWake::Kind::OnStateChange:
                break;
        }
    }
    void AddNextFrame() { mNextFrame = true; }
    bool NeedsNextFrame() const { return mNextFrame; }
    // The earliest times waited for; infinite when nothing waits on that clock.
    double GetGameTime() const { return mGameTime; }
    double GetRealTime() const { return mRealTime; }

private:
    bool mNextFrame = false;
    double mGameTime = std::numeric_limits<double>::infinity();
    double mRealTime = std::numeric_limits<double>::infinity();
};

}  // namespace engine
