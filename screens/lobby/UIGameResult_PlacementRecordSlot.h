#pragma once

#include <cstdint>

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

enum class PlacementRecordType : int32_t { Empty = 0, Win = 1, Lose = 2, Complete = 3 };

// One placement game of the season on the result window: played before, this game's win or loss, or still
// to come.
class UIGameResult_PlacementRecordSlot : public engine::Behaviour {
public:
    void SetParts(engine::GameObject* checkPanel, engine::Animator* animator);
    void SetType(PlacementRecordType type) { mResultType = type; }
    void OnEnable() override;

    PlacementRecordType GetType() const { return mResultType; }

private:
    engine::Ref<engine::GameObject> mCheckPanel;
    engine::Ref<engine::Animator> mAnimator;
    PlacementRecordType mResultType = PlacementRecordType::Empty;
};
