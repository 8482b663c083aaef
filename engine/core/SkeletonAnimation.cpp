/*
 * Advances a play clock over named lengths and reports each end of play to the handlers.
 * SetAnimation rewinds the clock, Update moves it and Complete calls the handlers, which may
 * themselves start another animation.
 */
#include "engine/core/SkeletonAnimation.h"

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::AddAnimation(std::string name, float seconds) {
    // A negative length is stored as zero, which Update treats as a single instant play.
    mAnimations.insert_or_assign(std::move(name), seconds > 0 ? seconds : 0.0);
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return mAnimations.find(name) != mAnimations.end();
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    if (!HasAnimation(name)) {
        if (mWarned.emplace(name).second) {
            Debug::LogWarning("Skeleton animation not found: \"" + std::string(name) + "\"",
                              &GetGameObject());
        }
        return false;
    }
    mCurrent = std::string(name);
    mLoop = loop;
    mCompleted = false;
    mTrackTime = 0;
    return true;
}

void SkeletonAnimation::Update() {
    if (!IsPlaying()) {
        return;
    }
    const double length = mAnimations.find(mCurrent)->second;
    mTrackTime += static_cast<double>(Time::DeltaTime()) * mTimeScale;
    if (length <= 0) {
        // A looping animation of no length would complete every frame for ever; it plays once.
        mCompleted = true;
        // The completed flag is set before this call, so a handler that starts another animation
        // isn't overwritten afterwards.
        Complete();
        return;
    }
    // One long frame can finish several cycles: with length 0.5, a looping track at 1.6 completes
    // three times and keeps about 0.1.
    while (mTrackTime >= length && !mCompleted) {
        if (mLoop) {
            mTrackTime -= length;
        } else {
            mTrackTime = length;
            mCompleted = true;
        }
        Complete();
    }
}

void SkeletonAnimation::Complete() {
    // Name and handlers are copied, since a handler may switch animation or add handlers, which
    // could reallocate the list being walked.
    const std::string name = mCurrent;
    const auto handlers = mOnComplete;
    for (const auto& handler : handlers) {
        RunGuarded(&GetGameObject(), [&] { handler(name); });
    }
}

}  // namespace engine
