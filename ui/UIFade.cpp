#include "ui/UIFade.h"

#include <utility>

#include "ui/UIManager.h"

UIWindowFade& UIFade::OpenFadeWindow() {
    return *UIManager::Instance().OpenModalWindow<UIWindowFade>();
}

void UIFade::FadeOut(std::function<void()> fadeOutCallBack, float duration, float startDelay) {
    OpenFadeWindow().Play(Fade::Out, duration, startDelay, std::move(fadeOutCallBack));
}

void UIFade::FadeIn(float duration, float /*delayTillEnd*/) {
    OpenFadeWindow().Play(Fade::In, duration, 0, {});
}

bool UIFade::IsFadeStateEnd(Fade state) {
    const UIWindowFade* window = UIManager::Instance().FindUIWindow<UIWindowFade>(false);
    if (!window)
        return false;
    if (window->GetState() == Fade::None)
        return true;
    return !window->IsPlaying() && window->GetState() == state;
}
