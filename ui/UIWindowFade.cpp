#include "ui/UIWindowFade.h"

#include <utility>

void UIWindowFade::Play(Fade type, float duration, float startDelay, std::function<void()> onFadeOut) {
    StopCoroutine(mRoutine);
    mState = type;
    mIsPlaying = true;
    mRoutine = StartCoroutine(PlayRoutine(duration, startDelay, std::move(onFadeOut)));
}

engine::Routine UIWindowFade::PlayRoutine(float duration, float startDelay, std::function<void()> onFadeOut) {
    if (startDelay > 0)
        co_await engine::WaitForSecondsRealtime{startDelay};
    co_await engine::WaitForSecondsRealtime{duration};
    mIsPlaying = false;
    if (onFadeOut)
        onFadeOut();
}
