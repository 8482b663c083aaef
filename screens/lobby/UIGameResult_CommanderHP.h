#pragma once

#include <cstdint>

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

enum class CommanderHPType : int32_t { Empty = 0, Normal = 1, Add = 2, Subtract = 3 };

// One pip of the result window's commander HP, 10 HP each: kept, gained or lost, the gained and lost
// ones animating one after the other.
class UIGameResult_CommanderHP : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.4f;

    void SetParts(engine::GameObject* normalPanel, engine::GameObject* addPanel,
                  engine::GameObject* subtractPanel, engine::Animator* animator);
    void SetType(CommanderHPType type, int32_t aniPlayIndex);

    void OnEnable() override;

    CommanderHPType GetType() const { return mHPType; }
    int32_t GetAniPlayIndex() const { return mAniPlayIndex; }

private:
    engine::Routine PlayAfterDelay(const char* trigger);

    engine::Ref<engine::GameObject> normalPanel;
    engine::Ref<engine::GameObject> addPanel;
    engine::Ref<engine::GameObject> subtractPanel;
    engine::Ref<engine::Animator> mAnimator;
    CommanderHPType mHPType = CommanderHPType::Empty;
    int32_t mAniPlayIndex = 0;
};
