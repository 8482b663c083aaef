/*
 * Runs the timeline of a tween. Advance, Complete and Restart turn their requests into a position
 * for MoveTo, which clamps it to the span, starts the tween when it first leaves the delay and
 * hands the cycle time to Traverse. Traverse splits that stretch into cycles and lets the subclass
 * show each through ApplyCycle. Callbacks run in the middle of this and may kill the tween, so
 * mKilled is tested again after them. Kill only marks the tween and clears the shared liveness
 * flag.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Guarded.h"

namespace engine {
namespace {

// Float steps that add up to a boundary (sixty steps of 1/60 s to one second) land on it.
constexpr double kTolerance = 1e-9;
// A cycle far shorter than a frame must not make one frame loop for ever; the cycles in between show nothing
// that the last one does not.
constexpr std::int64_t kMaxCyclesPerMove = 1000;
// Cycle indices of an endless tween stay far inside the range that converts exactly between double and int64.
constexpr std::int64_t kEndlessCycles = std::int64_t{1} << 52;

}  // namespace

TweenState::TweenState() : mAlive(std::make_shared<bool>(true)) {}

TweenState::~TweenState() {
    *mAlive = false;
}

void TweenState::SetDelay(double seconds) {
    mDelay = seconds > 0 ? seconds : 0;
}

void TweenState::SetLoops(int loops, LoopType type) {
    mLoops = loops == kInfiniteLoops || loops >= 1 ? loops : 1;
    mLoopType = type;
}

void TweenState::SetTarget(GameObject& target) {
    mHasTarget = true;
    mTarget = Ref<GameObject>(target);
}

double TweenState::GetSpan() const {
    const double cycle = CycleDuration();
    if (mLoops == kInfiniteLoops) {
        // Endless cycles of zero length would never carry the playhead on, so such a tween ends
        // with its delay.
        return cycle > 0 ? std::numeric_limits<double>::infinity() : mDelay;
    }
    return mDelay + cycle * mLoops;
}

void TweenState::Advance(double scaledDelta, double unscaledDelta) {
    if (mKilled) {
        return;
    }
    // Checked before anything else, so that a kept tween of a destroyed object is swept too.
    if (IsTargetLost()) {
        Kill();
        return;
    }
    if (!mPlaying || mCompleted) {
        return;
    }
    const double delta = mIgnoreTimeScale ? unscaledDelta : scaledDelta;
    MoveTo(mBackwards ? mPosition - delta : mPosition + delta, false);
}

bool TweenState::MoveTo(double position, bool silent) {
    if (mKilled) {
        return false;
    }
    if (IsTargetLost()) {
        Kill();
        return false;
    }
    const double span = GetSpan();
    double target = std::clamp(position, 0.0, span);
    if (span - target < kTolerance) {
        target = span;
    } else if (target < kTolerance) {
        target = 0;
    }
    const double previous = mPosition;
    // Until something has been shown, even a move to the same position counts, so a tween without
    // a delay shows its start on a zero step.
    const bool moved = !mApplied || target != previous;
    const bool forward = target >= previous;
    bool changed = false;
    mPosition = target;
    if (moved && (target >= mDelay || previous >= mDelay)) {
        if (!mStarted) {
            mStarted = true;
            OnStart();
        }
        const double from = std::max(previous - mDelay, 0.0);
        const double to = std::max(target - mDelay, 0.0);
        // Entering is reported once per departure from the start. With a delay of 1 and steps of
        // 0.5, the move from 0.5 to 1 has from 0 and to 0, and the next move has from 0 again;
        // mEnteredStart keeps that one from counting as a second entry.
        const bool entering = forward && !silent && from == 0 && !mEnteredStart;
        if (forward && !silent) {
            mEnteredStart = true;
        } else if (!forward && to == 0) {
            mEnteredStart = false;
        }
        Traverse(from, to, entering, silent);
        mApplied = true;
        changed = true;
    }
    if (mKilled) {
        return changed;
    }
    if (changed && !silent) {
        Notify(mOnUpdate);
    }
    const bool atEnd = mBackwards ? mPosition <= 0 : mPosition >= span;
    if (!atEnd) {
        mCompleted = false;
    } else if (!mCompleted && !silent && !mKilled) {
        MarkComplete();
    }
    return changed;
}

void TweenState::Traverse(double from, double to, bool entering, bool silent) {
    const double cycle = CycleDuration();
    if (cycle <= 0) {
        ApplyCycle(0, 0, entering, silent);
        return;
    }
    const std::int64_t cycles = mLoops == kInfiniteLoops ? kEndlessCycles : static_cast<std::int64_t>(mLoops);
    const bool yoyo = mLoopType == LoopType::Yoyo;
    const auto clampCycle = [cycles](double index) {
        return static_cast<std::int64_t>(std::clamp(index, 0.0, static_cast<double>(cycles - 1)));
    };
    const auto local = [cycle, yoyo](std::int64_t index, double time) {
        const double offset = std::clamp(time - static_cast<double>(index) * cycle, 0.0, cycle);
        // Odd yoyo cycles run mirrored: with a cycle of 2, time 2.5 is 0.5 into index 1 and reads
        // as 1.5.
        return yoyo && index % 2 == 1 ? cycle - offset : offset;
    };

    if (to >= from) {
        // A boundary counts as the end of the cycle before it.
        std::int64_t index = clampCycle(std::ceil((from - kTolerance) / cycle) - 1);
        // With a cycle of 1, a move from 0.5 to 2.2 runs from index 0 to 2: 0.5 to 1, 0 to 1, then
        // 0 to 0.2. A move that ends at 2 has last 1 and shows the end of that cycle, not the
        // start of the next.
        const std::int64_t last = clampCycle(std::ceil((to - kTolerance) / cycle) - 1);
        if (last - index > kMaxCyclesPerMove) {
            // The walk picks up at the end point of a cycle close to the last: one back for
            // Restart, two back for Yoyo, so that the opposite swing before the last one is still
            // played in full.
            index = last - (yoyo ? 2 : 1);
            from = static_cast<double>(index + 1) * cycle;
        }
        for (;;) {
            const double boundary = static_cast<double>(index + 1) * cycle;
            const bool isLast = index >= last;
            ApplyCycle(local(index, from), local(index, isLast ? to : boundary), entering, silent);
            if (isLast || mKilled) {
                return;
            }
            ++index;
            from = boundary;
            entering = !silent;
            if (!yoyo) {
                // The jump back to the start is silent; it puts what the cycle moved into its
                // start state before the next pass.
                ApplyCycle(cycle, 0, false, true);
            }
        }
    }

    // Backwards a boundary counts as the start of the cycle after it.
    std::int64_t index = clampCycle(std::floor((from + kTolerance) / cycle));
    const std::int64_t last = clampCycle(std::floor((to + kTolerance) / cycle));
    if (index - last > kMaxCyclesPerMove) {
        index = last + (yoyo ? 2 : 1);
        from = static_cast<double>(index) * cycle;
    }
    for (;;) {
        const double boundary = static_cast<double>(index) * cycle;
        const bool isLast = index <= last;
        ApplyCycle(local(index, from), local(index, isLast ? to : boundary), false, silent);
        if (isLast || mKilled) {
            return;
        }
        --index;
        from = boundary;
        if (!yoyo) {
            ApplyCycle(0, cycle, false, true);
        }
    }
}

void TweenState::PlayForward() {
    mBackwards = false;
    mPlaying = true;
    mCompleted = false;
}

void TweenState::PlayBackwards() {
    mBackwards = true;
    mPlaying = true;
    mCompleted = false;
}

void TweenState::Restart() {
    if (mKilled) {
        return;
    }
    if (mApplied) {
        // The start is shown again without callbacks; mStarted stays set, so the start values are
        // not read a second time.
        MoveTo(0, true);
    }
    mPosition = 0;
    mBackwards = false;
    mPlaying = true;
    mCompleted = false;
    mEnteredStart = false;
}

void TweenState::Complete() {
    if (mKilled || IsTargetLost()) {
        return;
    }
    double end = GetSpan();
    if (mBackwards) {
        end = 0;
    } else if (LoopsForever() && CycleDuration() > 0) {
        const double cycle = CycleDuration();
        const double elapsed = std::max(mPosition - mDelay, 0.0);
        // With a delay of 0.5, a cycle of 2 and the playhead at 5.5, 5 seconds have run, so the
        // end is 0.5 + 3 * 2 = 6.5.
        end = mDelay + (std::floor((elapsed + kTolerance) / cycle) + 1) * cycle;
    }
    MoveTo(end, false);
    // An endless tween has no end for MoveTo to detect, so its completion is marked here.
    if (!mCompleted && !mKilled) {
        MarkComplete();
    }
}

void TweenState::Kill(bool complete) {
    if (mKilled) {
        return;
    }
    if (complete) {
        Complete();
    }
    mKilled = true;
    mPlaying = false;
    *mAlive = false;
}

void TweenState::MarkComplete() {
    // Set before the callback, which then finds the tween complete; auto-kill is read after it, so
    // the callback can still turn it off.
    mCompleted = true;
    Notify(mOnComplete);
    if (mAutoKill && !mNested) {
        Kill();
    }
}

void TweenState::Notify(const std::function<void()>& callback) const {
    if (callback && !IsTargetLost()) {
        RunGuarded(GetTargetContext(), callback);
    }
}

}  // namespace engine
