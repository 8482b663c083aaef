/*
 * Keeps tweens and callbacks in a list ordered by start time and plays them as the playhead moves.
 * The placing methods all end in Place and keep the cycle's duration and the last tween's start up
 * to date. ApplyCycle moves children back directly when going backwards; going forwards it cuts
 * the step into windows and gives each to WalkForward.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Absorbs rounding in summed times: 0.1 + 0.2 is not exactly 0.3 in a double, yet must count as
// the same moment.
constexpr double kTolerance = 1e-9;

}  // namespace

// Tweens of 1 s and 2 s appended to an empty sequence start at 0 and 1 and make it 3 s long.
// Joining one of 0.5 s then starts it at 1 and leaves the length at 3.
void SequenceState::Append(std::unique_ptr<TweenState> tween) {
    Insert(mDuration, std::move(tween));
}

void SequenceState::Join(std::unique_ptr<TweenState> tween) {
    Insert(mLastStart, std::move(tween));
}

void SequenceState::Insert(double atSeconds, std::unique_ptr<TweenState> tween) {
    if (!tween) {
        return;
    }
    if (tween->LoopsForever()) {
        Debug::LogWarning("tween: a tween looping for ever plays once inside a sequence");
        // Must come before GetSpan below, since an endless tween has no finite end to extend the
        // duration to.
        tween->SetLoops(1, LoopType::Restart);
    }
    tween->MarkNested();
    Item item;
    item.start = std::max(atSeconds, 0.0);
    mLastStart = item.start;
    mDuration = std::max(mDuration, item.start + tween->GetSpan());
    item.tween = std::move(tween);
    Place(std::move(item));
}

void SequenceState::AppendInterval(double seconds) {
    mDuration += std::max(seconds, 0.0);
}

void SequenceState::AppendCallback(std::function<void()> callback) {
    InsertCallback(mDuration, std::move(callback));
}

// Leaves mLastStart alone, so a Join after a callback still pairs with the last tween.
void SequenceState::InsertCallback(double atSeconds, std::function<void()> callback) {
    Item item;
    item.start = std::max(atSeconds, 0.0);
    item.callback = std::move(callback);
    mDuration = std::max(mDuration, item.start);
    Place(std::move(item));
}

void SequenceState::Place(Item item) {
    // upper_bound finds the place behind equal start times, which keeps their insertion order.
    const auto after =
        std::upper_bound(mItems.begin(), mItems.end(), item.start,
                         [](double start, const Item& placed) { return start < placed.start; });
    mItems.insert(after, std::move(item));
}

bool SequenceState::Contains(const TweenState& tween) const {
    for (const Item& item : mItems) {
        if (!item.tween) {
            continue;
        }
        if (item.tween.get() == &tween) {
            return true;
        }
        const auto* nested = dynamic_cast<const SequenceState*>(item.tween.get());
        if (nested && nested->Contains(tween)) {
            return true;
        }
    }
    return false;
}

void SequenceState::ApplyCycle(double fromLocal, double toLocal, bool entering, bool silent) {
    if (toLocal < fromLocal) {
        // Backwards nothing completes and no callback fires: children are only moved back, last first.
        for (std::size_t i = mItems.size(); i-- > 0 && !IsKilled();) {
            Item& item = mItems[i];
            // Children that the playhead had not reached yet are left untouched. The time passed
            // on is negative once the playhead is before the child's start.
            if (item.tween && item.start < fromLocal + kTolerance && item.tween->IsStarted()) {
                item.tween->MoveTo(toLocal - item.start, silent);
            }
        }
        return;
    }
    // A long step may pass several callbacks and ends: it is cut at each of them, so that they happen in the
    // order of their times.
    double reached = fromLocal;
    // A step from 0 to 1 with a callback at 0.3 and a child ending at 0.7 runs as 0 to 0.3, 0.3 to
    // 0.7 and 0.7 to 1. Times within the tolerance of `reached` are skipped, so each round moves
    // on and the loop ends.
    for (;;) {
        double stop = toLocal;
        for (const Item& item : mItems) {
            const double time = item.tween ? item.start + item.tween->GetSpan() : item.start;
            if (time > reached + kTolerance && time < stop - kTolerance) {
                stop = time;
            }
        }
        WalkForward(reached, stop, entering, silent);
        if (IsKilled() || stop == toLocal) {
            return;
        }
        reached = stop;
        // The callback at the cut has just fired; entering the next window afresh would fire it
        // again.
        entering = false;
    }
}

void SequenceState::WalkForward(double fromLocal, double toLocal, bool entering, bool silent) {
    // By index: a callback may kill the sequence, but it cannot change the items of a sequence that started.
    for (std::size_t i = 0; i < mItems.size() && !IsKilled(); ++i) {
        Item& item = mItems[i];
        // Items are ordered by start, so nothing later can be due either.
        if (item.start > toLocal + kTolerance) {
            break;
        }
        if (item.tween) {
            item.tween->MoveTo(toLocal - item.start, silent);
            continue;
        }
        // The window leaves out its start and includes its end, so adjoining windows fire a
        // callback once. Only on entering does the start count too, which lets a callback at 0
        // fire.
        const bool passed = item.start > fromLocal + kTolerance ||
                            (entering && std::abs(item.start - fromLocal) <= kTolerance);
        if (passed && !silent) {
            Notify(item.callback);
        }
    }
}

}  // namespace engine
