#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/UIWindowFade.h"

// Screen fades around scene changes, through one fade window opened on first use and kept.
class UIFade {
public:
    static void FadeOut(std::function<void()> fadeOutCallBack, float duration, float startDelay);
    // The delay till end has no effect on this kind of fade.
    static void FadeIn(float duration, float delayTillEnd);
    // Out, then `delayTillEnd` seconds of game time, then in.
    static void FadeInOut(std::function<void()> fadeOutCallBack, float duration, float startDelay,
                          float delayTillEnd);
    // False while the fade window does not exist; otherwise whether no fade plays and the last one was
    // `state` (true without a fade action).
    static bool IsFadeStateEnd(Fade state);

private:
    static void Play(Fade type, std::function<void()> fadeOutCallBack, float duration, float startDelay,
                     float delayTillEnd);
};
