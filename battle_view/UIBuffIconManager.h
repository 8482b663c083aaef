#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/StatManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tables/TableEnums.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class WorldText;

// One buff icon of a board unit: its sprite, the turns it has left, and its own looping effect, whose
// object is named by its effect index.
class UIBuffIcon : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<WorldText> remainTurnText;
    engine::Ref<engine::GameObject> mBuffIconLoopEffect;

    void DrawUI(SystemEffectType eSystemEffectType, std::int32_t remainTurn);
    void DestroyBuffIconLoopEffect();
};

// A board unit's row of buff icons: one icon per buff with a picture, as many as the row has places, a frame
// sized for every buff, and each distinct looping buff effect shown once however many buffs share it.
class UIBuffIconManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> BuffListPanel;
    std::vector<engine::Ref<UIBuffIcon>> lBuffPosList;
    engine::Ref<engine::SpriteRenderer> BuffFrame;
    float MinFrameSize = 40;
    float SpacingFrame = 30;

    void DrawBuffUI(const StatManager& sStatManager);
    const std::map<std::int32_t, engine::Ref<engine::GameObject>>& LoopEffects() const {
        return mLoopVFXList;
    }

private:
    void DrawLoopEffects(const StatManager& stats, const std::vector<Duelframe::Modifier>& buffs);

    std::map<std::int32_t, engine::Ref<engine::GameObject>> mLoopVFXList;
    std::vector<std::int32_t> lRemoveLoopVFXList;
};
