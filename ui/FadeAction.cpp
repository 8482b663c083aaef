/*
 * Runs a fade as one or two coroutine halves. Play stores the record and calls StartHalf, whose
 * RunHalf moves the alpha frame by frame and ends in EndFadeOut or EndFadeIn. For InOut,
 * EndFadeOut schedules FadeInAfter, which starts the second half, and mIsPlaying stays true across
 * the pause.
 */
#include "ui/FadeAction.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

void RunOnce(std::function<void()>& callback) {
    // Emptied before it runs, so a callback that leads back here cannot run twice.
    if (std::function<void()> run = std::exchange(callback, nullptr))
        run();
}

}  // namespace

void FadeAction::Play(UIWindowFadeData data) {
    if (mIsPlaying)
        return;
    const bool fadeOut = data.mFadeActionType != Fade::In;
    mFadeData = std::move(data);
    mIsPlaying = true;
    StartHalf(fadeOut);
}

void FadeAction::SetAlpha(float alpha) {
    if (engine::ui::Widget* sprite = mSpriteFade.Get())
        sprite->SetAlpha(alpha);
}

void FadeAction::StartHalf(bool fadeOut) {
    mState = fadeOut ? Fade::Out : Fade::In;
    const float start = fadeOut ? 0.0f : 1.0f;
    const float end = fadeOut ? 1.0f : 0.0f;
    SetAlpha(start);
    // An inactive object gets no coroutine; both callbacks run at once instead.
    if (!GetGameObject().IsActiveInHierarchy()) {
        RunOnce(mFadeData.mFadeOutCallBack);
        RunOnce(mFadeData.mFadeInCallBack);
        mIsPlaying = false;
        return;
    }
    StopCoroutine(mHalf);
    mHalf = StartCoroutine(RunHalf(start, end, fadeOut));
}

engine::Routine FadeAction::RunHalf(float start, float end, bool fadeOut) {
    mCurrentTime = 0;
    if (mFadeData.mStartDelay != 0)
        co_await engine::WaitForSecondsRealtime{mFadeData.mStartDelay};
    co_await engine::NextFrame{};
    const float duration = mFadeData.mDuration;
    while (mCurrentTime < duration) {
        mCurrentTime += engine::Time::UnscaledDeltaTime();
        if (mCurrentTime >= duration)
            break;
        // Linear in time: 0.5 s into a 2 s fade out gives 0 + 0.5 * 1 / 2 = 0.25. A zero duration
        // skips the loop, so it never divides here.
        SetAlpha(start + mCurrentTime * (end - start) / duration);
        co_await engine::NextFrame{};
    }
    SetAlpha(end);
    if (fadeOut)
        EndFadeOut();
    else
        EndFadeIn();
}

engine::Routine FadeAction::FadeInAfter(float delay) {
    if (delay > 0)
        co_await engine::WaitForSeconds{delay};
    StartHalf(false);
}

void FadeAction::EndFadeOut() {
    if (mFadeData.mFadeActionType == Fade::InOut)
        mScheduledFadeIn = StartCoroutine(FadeInAfter(mFadeData.mDelayTillEnd));
    else
        mIsPlaying = false;
    RunOnce(mFadeData.mFadeOutCallBack);
}

void FadeAction::EndFadeIn() {
    // Runs while mIsPlaying is still true, so a Play from this callback is ignored.
    RunOnce(mFadeData.mFadeInCallBack);
    mIsPlaying = false;
    mState = Fade::None;
}

void FadeAction::OnDisable() {
    StopCoroutine(mScheduledFadeIn);
}
