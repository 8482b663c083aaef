#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// Stands in for a skeletal-animation runtime: it knows its animations by name and length, plays one at a time
// on the scaled game clock times its own time scale, and reports each completed play. It deforms nothing.
class SkeletonAnimation : public Behaviour {
public:
    // Registers (or changes the length of) an animation the skeleton can play.
    void AddAnimation(std::string name, float seconds);
    bool HasAnimation(std::string_view name) const;

    // Starts the animation from its beginning; an unknown name keeps the current one and is warned about
    // once.
    bool SetAnimation(std::string_view name, bool loop);
    const std::string& GetAnimationName() const { return mCurrent; }
    bool IsLooping() const { return mLoop; }
    bool IsPlaying() const { return !mCurrent.empty() && !mCompleted; }
    // Seconds into the current play.
    double GetTrackTime() const { return mTrackTime; }

    float GetTimeScale() const { return mTimeScale; }
    // Zero holds the pose; negative counts as zero.
    void SetTimeScale(float scale) { mTimeScale = scale > 0 ? scale : 0; }

    // Called with the animation's name at the end of every play (each cycle of a looping one).
    void AddOnComplete(std::function<void(const std::string&)> handler) {
        mOnComplete.push_back(std::move(handler));
    }

    void Update() override;

private:
    void Complete();

    std::map<std::string, double, std::less<>> mAnimations;
    std::set<std::string, std::less<>> mWarned;
    std::string mCurrent;
    bool mLoop = false;
    bool mCompleted = false;
    double mTrackTime = 0;
    float mTimeScale = 1;
    std::vector<std::function<void(const std::string&)>> mOnComplete;
};

}  // namespace engine
