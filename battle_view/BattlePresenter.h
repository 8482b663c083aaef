#pragma once

#include "battle/ISystemEffectPresenter.h"
#include "engine/core/Ref.h"

class BattleScreen;

// The effect handlers' presentations on the battle screen; what it has no drawing for stays silent.
class BattlePresenter final : public ISystemEffectPresenter {
public:
    explicit BattlePresenter(BattleScreen& screen) : mScreen(&screen) {}

    void OpenStageToast(const std::string& text, bool isMyteam, float startDelay, float duration) override;
    void SetPlayerMana(bool bMyteam, std::int32_t mana, bool bMagicEffect) override;
    void DestroyHandCardView(const Duelframe::Player& side, const RuntimeCard& card) override;

private:
    engine::Ref<BattleScreen> mScreen;
};
