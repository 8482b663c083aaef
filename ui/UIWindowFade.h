#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "ui/UIBaseWindow.h"

enum class Fade : int32_t { None = 0, In = 1, Out = 2, InOut = 3 };

// The full-screen fade window. Its fade runs in real time, so a paused game still fades.
class UIWindowFade : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowFade";

    SortingLayerType GetDefaultSortingLayer() const override { return SortingLayerType::Top; }

    void Play(Fade type, float duration, float startDelay, std::function<void()> onFadeOut);

    bool IsPlaying() const { return mIsPlaying; }
    Fade GetState() const { return mState; }

private:
    engine::Routine PlayRoutine(float duration, float startDelay, std::function<void()> onFadeOut);

    bool mIsPlaying = false;
    Fade mState = Fade::None;
    engine::RoutineHandle mRoutine;
};
