#pragma once

#include <functional>

#include "ui/UIWindowFade.h"

// Screen fades around scene changes, through one fade window opened on first use.
class UIFade {
public:
    // Fades to the cover colour over `duration` seconds after `startDelay`, then calls `fadeOutCallBack`.
    static void FadeOut(std::function<void()> fadeOutCallBack, float duration, float startDelay);
    // Fades from the cover; the delay till end has no effect on this kind of fade.
    static void FadeIn(float duration, float delayTillEnd);
    // False while the fade window does not exist; otherwise whether no fade plays and the last one was
    // `state`.
    static bool IsFadeStateEnd(Fade state);

private:
    static UIWindowFade& OpenFadeWindow();
};
