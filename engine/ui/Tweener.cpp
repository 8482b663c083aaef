/*
 * Drives a factor through time and hands its eased value to the subclass. Update steps the delay
 * and then the Timeline, whose ApplyCycle calls back into Sample, which eases the factor and calls
 * OnUpdate. When the timeline completes, Finish shows the exact end value, rearms the delay and
 * runs the handlers. The playhead lives in the timeline; the direction is kept both there and in
 * mDirection, and Play sets the two together.
 */
#include "engine/ui/Tweener.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine::ui {
namespace {

// An endless tween played in reverse keeps its playhead this many cycles (an even number, so both loop styles
// show the same phase) away from the timeline's start, which would otherwise end it.
constexpr double kEndlessReverseCycles = double{1 << 21};
// Slack for rounding in the summed frame times, so a delay that falls short by less than this
// counts as over.
constexpr double kTolerance = 1e-9;

Ease EaseOf(Tweener::Method method) {
    switch (method) {
        case Tweener::Method::EaseIn:
            return Ease::InSine;
        case Tweener::Method::EaseOut:
            return Ease::OutSine;
        case Tweener::Method::EaseInOut:
            return Ease::InOutSine;
        case Tweener::Method::Linear:
            break;
    }
    return Ease::Linear;
}

}  // namespace

// The tweener's playhead: cycles, loop styles and direction come from the shared tween timeline; each point
// it shows becomes a factor for the tweener.
class Tweener::Timeline final : public TweenState {
public:
    explicit Timeline(Tweener& owner) : mOwner(owner) {
        // The same timeline serves every play of this tweener, so it must outlast its completion.
        SetAutoKill(false);
        SetOnComplete([this] { mOwner.Finish(); });
    }

protected:
    double CycleDuration() const override { return mOwner.mDuration; }

    void ApplyCycle(double, double toLocal, bool, bool) override {
        const double duration = mOwner.mDuration;
        // A zero duration would divide by zero, so the factor jumps to the end of the direction
        // played: 1 forward, 0 backward.
        const float factor =
            duration > 0 ? static_cast<float>(toLocal / duration) : (IsBackwards() ? 0.0f : 1.0f);
        mOwner.Sample(factor, false);
    }

private:
    Tweener& mOwner;
};

Tweener::Tweener() : mTimeline(std::make_unique<Timeline>(*this)) {}

// Defined here because the unique_ptr needs the complete Timeline type to destroy it.
Tweener::~Tweener() = default;

void Tweener::SetDuration(float seconds) {
    mDuration = seconds > 0 ? seconds : 0;
}

void Tweener::SetStyle(Style style) {
    mStyle = style;
    switch (style) {
        case Style::Once:
            mTimeline->SetLoops(1, LoopType::Restart);
            break;
        case Style::Loop:
            mTimeline->SetLoops(kInfiniteLoops, LoopType::Restart);
            break;
        case Style::PingPong:
            mTimeline->SetLoops(kInfiniteLoops, LoopType::Yoyo);
            break;
    }
}

void Tweener::AddOnFinished(std::function<void()> handler) {
    if (handler) {
        mOnFinished.push_back(std::move(handler));
    }
}

void Tweener::SetOnFinished(std::function<void()> handler) {
    mOnFinished.clear();
    AddOnFinished(std::move(handler));
}

// Neither the playhead nor a running delay is reset, so a reversal midway carries on from the
// factor shown.
void Tweener::Play(bool forward) {
    mDirection = forward ? Direction::Forward : Direction::Reverse;
    if (forward) {
        mTimeline->PlayForward();
    } else {
        mTimeline->PlayBackwards();
    }
    SetEnabled(true);
}

double Tweener::ReverseStart() const {
    // The extra cycle puts the playhead at the end of a cycle, where the factor is 1. With a
    // duration of 2 an endless tween starts at (2097152 + 1) * 2 = 4194306.
    return mTimeline->LoopsForever() ? (kEndlessReverseCycles + 1) * mDuration : mDuration;
}

void Tweener::ResetToBeginning() {
    const bool forward = mDirection == Direction::Forward;
    mTimeline->MoveTo(forward ? 0 : ReverseStart(), true);
    mWaitingDelay = true;
    mDelayElapsed = 0;
    mFactor = forward ? 0.0f : 1.0f;
    Sample(mFactor, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    mFactor = factor;
    // A curve takes precedence over the method, whichever was set last.
    const float eased = mCurve ? mCurve(factor) : EvaluateEase(EaseOf(mMethod), factor);
    OnUpdate(eased, isFinished);
}

void Tweener::Update() {
    Step(mIgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Tweener::Step(double seconds) {
    if (mWaitingDelay) {
        mDelayElapsed += seconds;
        if (mDelayElapsed + kTolerance < mDelay) {
            return;
        }
        mWaitingDelay = false;
        // Time beyond the delay is played in the same step: with a delay of 0.5, 0.4 already
        // waited and a step of 0.2, the tween advances by 0.1.
        seconds = mDelayElapsed - mDelay;
    }
    const double position = mTimeline->GetPosition();
    // With less than this step plus two cycles left before the timeline's start, the playhead is
    // lifted by a whole even number of cycles, so the phase does not jump.
    if (mTimeline->IsBackwards() && mTimeline->LoopsForever() && position < seconds + 2 * mDuration) {
        mTimeline->MoveTo(position + kEndlessReverseCycles * mDuration, true);
    }
    mTimeline->Advance(seconds, seconds);
}

void Tweener::Finish() {
    const bool forward = mDirection == Direction::Forward;
    Sample(forward ? 1.0f : 0.0f, true);
    if (mStyle == Style::Once) {
        // Disabling and rearming the delay come before the handlers; done afterwards, they would
        // undo a Play made by one of them.
        SetEnabled(false);
    }
    mWaitingDelay = true;
    mDelayElapsed = 0;
    // A handler may add or remove handlers, or play this tweener again.
    const std::vector<std::function<void()>> handlers = mOnFinished;
    // Saved and restored because a handler may make another tweener finish inside this one.
    Tweener* const previous = sCurrent;
    sCurrent = this;
    for (const auto& handler : handlers) {
        RunGuarded(&GetGameObject(), handler);
    }
    sCurrent = previous;
}

}  // namespace engine::ui
