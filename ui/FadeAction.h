#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Widget.h"
#include "ui/IUIInfoData.h"

enum class Fade : int32_t { None = 0, In = 1, Out = 2, InOut = 3 };

struct UIWindowFadeData : IUIInfoData {
    Fade mFadeActionType = Fade::None;
    float mDuration = 0;
    float mStartDelay = 0;
    float mDelayTillEnd = 0;
    std::function<void()> mFadeInCallBack;
    std::function<void()> mFadeOutCallBack;
};

// Fades the full-screen sprite in real time: out (0 to 1), in (1 to 0), or out, a pause in game time, and in.
class FadeAction : public engine::Behaviour {
public:
    void SetSprite(engine::ui::Widget* sprite) { mSpriteFade = sprite; }
    // Ignored while a fade plays: the running one goes on with its own record.
    void Play(UIWindowFadeData data);

    bool IsPlaying() const { return mIsPlaying; }
    Fade GetState() const { return mState; }

    void OnDisable() override;

private:
    void StartHalf(bool fadeOut);
    engine::Routine RunHalf(float start, float end, bool fadeOut);
    engine::Routine FadeInAfter(float delay);
    void EndFadeOut();
    void EndFadeIn();
    void SetAlpha(float alpha);

    engine::Ref<engine::ui::Widget> mSpriteFade;
    bool mIsPlaying = false;
    float mCurrentTime = 0;
    Fade mState = Fade::None;
    UIWindowFadeData mFadeData;
    engine::RoutineHandle mHalf;
    engine::RoutineHandle mScheduledFadeIn;
};
