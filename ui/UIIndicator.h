#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"

// The busy indicator: an overlay whose spinner and waiting text ("delay") show while a request is
// outstanding. Unless immediate, the spinner waits a second; the indicator hides itself at its time-out.
class UIIndicator : public GameCore::Pattern::MonoSingleton<UIIndicator> {
public:
    static constexpr const char* kTemplatePath = "ui/prefabs/indicator.prefab";
    static constexpr const char* kDelayChild = "delay";
    static constexpr int32_t kWaitingText = 100000095;
    static constexpr double kTimeOutGraceSeconds = 0.1;

    static void SetIndicator(bool show);
    static bool IsIndicate();

    // A time-out of 0 or less takes the platform request time-out.
    void StartIndicator(bool isImmediate, double timeOutSeconds, int32_t textId);
    // With checkQueue, nothing while lobby requests are still queued.
    void StopIndicator(bool checkQueue);

    engine::GameObject* GetIndicatorObject() const { return mIndicator.Get(); }
    engine::GameObject* GetIndicatorAni() const { return mIndicatorAni.Get(); }

private:
    void CreateIndicator();
    engine::Routine Play(bool isImmediate, double timeOutSeconds);

    engine::Ref<engine::GameObject> mIndicator;
    engine::Ref<engine::GameObject> mIndicatorAni;
    engine::RoutineHandle mCorPlay;
};
