#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

// A timeline of tweens and callbacks placed at times. It runs linearly: eases belong to its tweens. Tweens
// overlapping in time are shown in the order of their start times (insertion order among equal starts), and
// callbacks fire when the playhead passes their time going forwards.
class SequenceState final : public TweenState {
public:
    // Each takes a tween that has not started and is not in another sequence.
    void Append(std::unique_ptr<TweenState> tween);
    // At the start time of the last tween placed.
    void Join(std::unique_ptr<TweenState> tween);
    void Insert(double atSeconds, std::unique_ptr<TweenState> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double atSeconds, std::function<void()> callback);

    // Whether this sequence holds the tween at any depth.
    bool Contains(const TweenState& tween) const;

protected:
    double CycleDuration() const override { return mDuration; }
    void ApplyCycle(double fromLocal, double toLocal, bool entering, bool silent) override;

private:
    struct Item {
        double start = 0;
        std::unique_ptr<TweenState> tween;  // null for a callback
        std::function<void()> callback;
    };

    void Place(Item item);
    void WalkForward(double fromLocal, double toLocal, bool entering, bool silent);

    std::vector<Item> mItems;  // ordered by start time
    double mDuration = 0;
    double mLastStart = 0;
};

}  // namespace engine
