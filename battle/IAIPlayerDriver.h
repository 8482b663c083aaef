#pragma once

#include "battle/BoardSlotRegistry.h"
#include "battle/RuntimeCard.h"

class ISystemEffectBattle;
class UnitBase;
namespace Duelframe {
class Player;
}

// What the computer player asks of the battle driver. The driver implements it.
class IAIPlayerDriver {
public:
    virtual ~IAIPlayerDriver() = default;

    // The battle accepts moves: play status, and before the play deadline in a network game.
    virtual bool CheckValidGamePlayStatus() const = 0;
    // Whether that status reads the clock (a network game's deadline) rather than only the battle's state.
    virtual bool IsPlayStatusOnTheClock() const { return true; }
    // Ends that side's turn; the computer's routine stops with it.
    virtual void SendTurnEnd(UnitBase* sUnitBase) = 0;
    // The battle state that the scoring and the target choice read: the same object for as long as the
    // driver lives.
    virtual ISystemEffectBattle& GetSystemEffectBattle() = 0;

    // Executes the side's play-card action of a unit card onto that board slot, the path a local player's
    // move takes. False when the card was not played.
    virtual bool PlayCardAction(Duelframe::Player& side, const RuntimeCardPtr& card,
                                const BoardSlot& touchPoint) = 0;
    // The side plays its magic card at the target (none allowed). False when the card was not played.
    virtual bool UseMagicCard(Duelframe::Player& side, const RuntimeCardPtr& card, UnitBase* sTarget) = 0;
};
