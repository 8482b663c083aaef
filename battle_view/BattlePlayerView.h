#pragma once

#include "battle/IPlayerView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BattleHud;
class BattleScreen;
namespace Duelframe {
class Player;
}
class BattleSideView;
class HandZoneView;

// A side's presentation as the rules call it: the avatar and counters, and the hand. It draws on the side's
// scene objects while they live and calls nothing back.
class BattlePlayerView final : public IPlayerView {
public:
    BattlePlayerView(Duelframe::Player& player, BattleSideView& side, HandZoneView& hand,
                     engine::Ref<BattleHud> hud, engine::Ref<BattleScreen> screen);

    void SetHighlightingEnabled(bool enabled) override;
    void ShowHp(std::int32_t hpWithShield) override;
    void ShowShieldPanel(bool shown) override;
    void SetLowHealthIdle(bool enabled) override;
    void ShowMana(std::int32_t mana) override;
    void ShowStageToast(std::int32_t textId, std::int32_t value, float startDelay, float duration) override;
    void ShowRoundMaxMana(std::int32_t slots, bool bInitRoundMana) override;
    void ShowDeckCount(std::int32_t count) override;
    void ShowHandCount(std::int32_t count) override;
    // The side's avatar is hurt and the other's attacks; the local side's hurt flashes the screen.
    void PlayDamageReaction() override;
    // Through the device's rumble, when the player's switch is on.
    void Vibrate() override;

    void AddCardToHand(const RuntimeCardPtr& card, bool bAni, std::int32_t layoutCount) override;
    bool CreateHandCardbyMagic(const RuntimeCardPtr& card, bool bEnable, std::int32_t layoutCount) override;
    void RemoveHandCard(const RuntimeCardPtr& card) override;
    void RearrangeHand(const RuntimeCard* skipCard, std::int32_t layoutCount) override;
    void SetHandCardHighlight(const RuntimeCardPtr& card, bool bPlayerActive, bool enabled) override;

    void StartTurnCountdown(std::int32_t seconds) override;
    void StopTurnCountdown() override;

    void PlayMoveHandCardToBoard(const RuntimeCardPtr& card, const BoardSlot& slot, float seconds) override;
    void PlayUseCardAnimation(const RuntimeCardPtr& card, float seconds) override;
    void PlayCardPresentation(const RuntimeCardPtr& card, const EffectDirectionTable& direction,
                              const std::vector<UnitBase*>& targets, float secondsUntilHit) override;

private:
    // The played card's move to its destination and its landing effect there, or both in place.
    void PlayCardMove(const RuntimeCardPtr& card, engine::Vector3 destination, float moveSeconds);

    engine::Ref<Duelframe::Player> mPlayer;
    engine::Ref<BattleScreen> mScreen;
    engine::Ref<BattleSideView> mSide;
    engine::Ref<HandZoneView> mHand;
    engine::Ref<BattleHud> mHud;
};
