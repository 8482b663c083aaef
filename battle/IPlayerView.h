#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/RuntimeCard.h"
#include "tables/EffectDirectionTable.h"

class UnitBase;
struct BoardSlot;

// How a battle side shows itself: avatar, hit points, mana bar, hand fan, counts and toasts. The battle
// screen implements it per side; a headless battle keeps these silent defaults. Nothing here decides a rule:
// a card in the Hand zone is playable whether or not its view could be made.
class IPlayerView {
public:
    virtual ~IPlayerView() = default;

    // The local side's aiming arrow; false when its template cannot be loaded.
    virtual bool LoadTargetArrow() { return true; }
    virtual void SetHighlightingEnabled(bool /*enabled*/) {}

    virtual void ShowHp(std::int32_t /*hpWithShield*/) {}
    virtual void ShowMana(std::int32_t /*mana*/) {}
    virtual void ShowRoundMaxMana(std::int32_t /*slots*/, bool /*bInitRoundMana*/) {}
    virtual void ShowShieldPanel(bool /*shown*/) {}
    virtual void SetLowHealthIdle(bool /*enabled*/) {}
    // Screen flash for the local side, vibration, the avatars' hurt and attack animations.
    virtual void PlayDamageReaction() {}
    virtual void Vibrate() {}

    virtual void ShowDeckCount(std::int32_t /*count*/) {}
    virtual void ShowHandCount(std::int32_t /*count*/) {}
    virtual void ShowGraveyardCount(std::int32_t /*count*/) {}
    // A stage toast of that text, formatted with the value as {0}.
    virtual void ShowStageToast(std::int32_t /*textId*/, std::int32_t /*value*/, float /*startDelay*/,
                                float /*duration*/) {}
    // The burn effect at the side's draw anchor.
    virtual void ShowBurnEffect(float /*delay*/) {}

    // A card entered the Hand zone: make and show its view.
    virtual void AddCardToHand(const RuntimeCardPtr& /*card*/, bool /*bAni*/, std::int32_t /*layoutCount*/) {}
    // For effects that put a card into the hand themselves; false when no view could be made.
    virtual bool CreateHandCardbyMagic(const RuntimeCardPtr& /*card*/, bool /*bEnable*/,
                                       std::int32_t /*layoutCount*/) {
        return false;
    }
    // A card left the Hand zone: drop its view from the fan (the view object is the caller's).
    virtual void RemoveHandCard(const RuntimeCardPtr& /*card*/) {}
    virtual void RearrangeHand(const RuntimeCard* /*skipCard*/, std::int32_t /*layoutCount*/) {}
    virtual void SetHandCardHighlight(const RuntimeCardPtr& /*card*/, bool /*bPlayerActive*/,
                                      bool /*enabled*/) {}
    // A unit left the board: hidden, unlit and no longer touchable.
    virtual void HideBoardUnit(BoardUnitBase& /*unit*/) {}

    virtual void StartTurnCountdown(std::int32_t /*seconds*/) {}
    virtual void StopTurnCountdown() {}

    // Card play, in the seconds the rules wait for it: the played card's move to its slot or use point and
    // its landing effect, and the presentation of its direction row at its targets until the (first) hit.
    virtual void PlayMoveHandCardToBoard(const RuntimeCardPtr& /*card*/, const BoardSlot& /*slot*/,
                                         float /*seconds*/) {}
    virtual void PlayUseCardAnimation(const RuntimeCardPtr& /*card*/, float /*seconds*/) {}
    virtual void PlayCardPresentation(const RuntimeCardPtr& /*card*/, const EffectDirectionTable& /*direction*/,
                                      const std::vector<UnitBase*>& /*targets*/, float /*secondsUntilHit*/) {}
};
