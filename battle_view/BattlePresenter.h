#pragma once

#include <functional>

#include "battle/ISystemEffectPresenter.h"
#include "engine/core/Ref.h"

class BattleScreen;
class EffectManager;
class HandCardView;

namespace engine {
class Transform;
}

// The effect handlers' presentations on the battle screen. Each plays in the seconds the rules give it and
// calls nothing back; a view that is gone only draws less.
class BattlePresenter final : public ISystemEffectPresenter {
public:
    explicit BattlePresenter(BattleScreen& screen) : mScreen(&screen) {}

    void ShowEffect(InGameCommonVFXType type, const UnitBase& target) override;
    void ShowBuffIconEffect(SystemEffectType type, const UnitBase& target) override;
    void ShakePosition(const UnitBase& target) override;

    void ShowHandCardEffect(InGameCommonVFXType type, const Duelframe::Player& side,
                            const RuntimeCard& card) override;
    void ShowHandCardBuffIconEffect(SystemEffectType type, const Duelframe::Player& side,
                                    const RuntimeCard& card) override;
    void DestroyHandCardView(const Duelframe::Player& side, const RuntimeCard& card) override;
    void SetHandCardVisible(const Duelframe::Player& side, const RuntimeCard& card) override;
    float GetHandCardWorldX(const Duelframe::Player& side, const RuntimeCard& card) const override;

    void DelayShowDeckEffect(InGameCommonVFXType type, const Duelframe::Player& side, float delay) override;
    void SetPlayerMana(bool bMyteam, std::int32_t mana, bool bMagicEffect) override;
    void OpenStageToast(const std::string& text, bool isMyteam, float startDelay, float duration) override;

    void PlayMoveHandCardToDeck(const Duelframe::Player& owner, const RuntimeCard& card,
                                const Duelframe::Player& receiver, float delay) override;
    void PlayMoveBoardUnitToHand(const BoardUnitBase& unit, const Duelframe::Player& receiver,
                                 const RuntimeCard& handCard, float delay) override;
    void PlayMoveBoardUnitToDeck(const BoardUnitBase& unit, const Duelframe::Player& receiver,
                                 float delay) override;

private:
    using EffectAtAnchor = std::function<void(EffectManager&, const engine::Transform& anchor)>;

    // Shows an effect at the unit's anchor, the unit first standing where it is drawn.
    static void ShowOnUnit(const UnitBase& target, const EffectAtAnchor& show);
    HandCardView* FindHandCard(const Duelframe::Player& side, const RuntimeCard& card) const;
    // Runs the action after the delay in scaled seconds, while the screen lives.
    void After(float delay, std::function<void()> action) const;

    engine::Ref<BattleScreen> mScreen;
};
