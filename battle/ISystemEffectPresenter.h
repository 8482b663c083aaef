#pragma once

#include <cstdint>
#include <string>

#include "battle/InGameCommonVFXType.h"
#include "tables/TableEnums.h"

class BoardUnitBase;
class RuntimeCard;
class UnitBase;
namespace Duelframe {
class Player;
}

// What the effect handlers show: visual effects, buff icons, shakes, toasts, the mana bar and the card move
// animations. Nothing here decides a rule: the handlers time every change of the battle themselves, so a
// headless battle keeps these silent defaults and computes the same outcome.
class ISystemEffectPresenter {
public:
    virtual ~ISystemEffectPresenter() = default;

    // At a side or board unit.
    virtual void ShowEffect(InGameCommonVFXType /*type*/, const UnitBase& /*target*/) {}
    // The visual of that effect type's table row.
    virtual void ShowBuffIconEffect(SystemEffectType /*type*/, const UnitBase& /*target*/) {}
    // The damage shake of a target's position.
    virtual void ShakePosition(const UnitBase& /*target*/) {}

    // At a hand card's view.
    virtual void ShowHandCardEffect(InGameCommonVFXType /*type*/, const Duelframe::Player& /*side*/,
                                    const RuntimeCard& /*card*/) {}
    virtual void ShowHandCardBuffIconEffect(SystemEffectType /*type*/, const Duelframe::Player& /*side*/,
                                            const RuntimeCard& /*card*/) {}
    // An effect took the card out of the hand: its view's object goes (at the end of the frame).
    virtual void DestroyHandCardView(const Duelframe::Player& /*side*/, const RuntimeCard& /*card*/) {}
    // A hidden hand card made by an effect is revealed.
    virtual void SetHandCardVisible(const Duelframe::Player& /*side*/, const RuntimeCard& /*card*/) {}
    // The world x of a hand card's view; by default its place in the hand.
    virtual float GetHandCardWorldX(const Duelframe::Player& side, const RuntimeCard& card) const;

    // At a side's deck anchor, after the delay.
    virtual void DelayShowDeckEffect(InGameCommonVFXType /*type*/, const Duelframe::Player& /*side*/,
                                     float /*delay*/) {}
    virtual void SetPlayerMana(bool /*bMyteam*/, std::int32_t /*mana*/, bool /*bMagicEffect*/) {}
    virtual void OpenStageToast(const std::string& /*text*/, bool /*isMyteam*/, float /*startDelay*/,
                                float /*duration*/) {}

    // The card moves start after the delay; the handlers finish each move when its time is up.
    virtual void PlayMoveHandCardToDeck(const Duelframe::Player& /*owner*/, const RuntimeCard& /*card*/,
                                        const Duelframe::Player& /*receiver*/, float /*delay*/) {}
    virtual void PlayMoveBoardUnitToHand(const BoardUnitBase& /*unit*/, const Duelframe::Player& /*receiver*/,
                                         const RuntimeCard& /*handCard*/, float /*delay*/) {}
    virtual void PlayMoveBoardUnitToDeck(const BoardUnitBase& /*unit*/, const Duelframe::Player& /*receiver*/,
                                         float /*delay*/) {}
};
