/*
 * Runs screen fades through a single window that is kept between calls. The three fade calls fill
 * in their own defaults and all go through Play, which opens the window the first time and reuses
 * it afterwards.
 */
#include "ui/UIFade.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "ui/UIManager.h"

namespace {

// Holds a reference that may become empty; Play then opens a new window and stores it here.
engine::Ref<UIWindowFade>& KeptFadeWindow() {
    static engine::Ref<UIWindowFade> fade;
    return fade;
}

}  // namespace

void UIFade::Play(Fade type, std::function<void()> fadeOutCallBack, float duration, float startDelay,
                  float delayTillEnd) {
    auto data = std::make_unique<UIWindowFadeData>();
    data->mFadeActionType = type;
    data->mDuration = duration;
    data->mStartDelay = startDelay;
    data->mDelayTillEnd = delayTillEnd;
    data->mFadeOutCallBack = std::move(fadeOutCallBack);
    engine::Ref<UIWindowFade>& kept = KeptFadeWindow();
    if (UIWindowFade* window = kept.Get()) {
        // The kept window may be inactive after an earlier fade, so it is activated before it gets
        // the new data.
        window->GetGameObject().SetActive(true);
        window->SetInfo(std::move(data));
        return;
    }
    kept = UIManager::Instance().OpenModalWindow<UIWindowFade>(std::move(data));
}

void UIFade::FadeOut(std::function<void()> fadeOutCallBack, float duration, float startDelay) {
    Play(Fade::Out, std::move(fadeOutCallBack), duration, startDelay, 0);
}

void UIFade::FadeIn(float duration, float delayTillEnd) {
    Play(Fade::In, nullptr, duration, 0, delayTillEnd);
}

void UIFade::FadeInOut(std::function<void()> fadeOutCallBack, float duration, float startDelay,
                       float delayTillEnd) {
    Play(Fade::InOut, std::move(fadeOutCallBack), duration, startDelay, delayTillEnd);
}

// False before a window exists. A window without a fade action counts as ended for any state;
// otherwise the action must have stopped in the state asked for.
bool UIFade::IsFadeStateEnd(Fade state) {
    const UIWindowFade* window = KeptFadeWindow().Get();
    if (!window)
        return false;
    const FadeAction* fade = window->GetFadeAction();
    return !fade || (!fade->IsPlaying() && fade->GetState() == state);
}
