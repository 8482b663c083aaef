#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/UIFXAnimationType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class WorldText;

// One floating combat text: it shows its line at a point, plays its kind's animation and stays busy for 2 s.
class UIFXStageText : public engine::Behaviour {
public:
    static constexpr float kBusySeconds = 2;
    static constexpr float kRise = 60;

    engine::Ref<engine::GameObject> mCheckActiveStateObject;
    engine::Ref<engine::Animator> mTextAnimator;
    engine::Ref<WorldText> mText;

    // The animation trigger of a kind; empty for a kind without one (the rules send no trigger-debuff text).
    static std::string_view TriggerOf(UIFXAnimationType type);

    // A text made this frame first waits for the end of the frame.
    void PlayTextAnimation(UIFXAnimationType eAniType, const std::string& sDesc, engine::Vector3 position,
                           bool bWaitFrame);
    bool IsBusy() const;

    void Update() override;

private:
    engine::Routine Play(UIFXAnimationType type, std::string text, bool waitFrame);

    engine::Vector3 mPosition{};
    float mElapsed = 0;
    bool mRunning = false;
};

// The pool of floating texts: 20 made at the start, one more whenever all are busy, never fewer.
class UIFXStageTextManager : public engine::Behaviour {
public:
    static constexpr int kInitialTexts = 20;

    void PlayTextAnimation(UIFXAnimationType eAniType, const std::string& sDesc, engine::Vector3 position);
    const std::vector<engine::Ref<UIFXStageText>>& Texts() const { return lStageTextList; }

    void Awake() override;

private:
    UIFXStageText& MakeText();

    std::vector<engine::Ref<UIFXStageText>> lStageTextList;
    std::int32_t mSiblingIndex = 0;
};
