#pragma once

#include <vector>

#include "battle/BoardSlotRegistry.h"
#include "battle/RuntimeCard.h"

class BattleStageManager;
struct CardWappingTable;
namespace Duelframe {
class Player;
}

// A hand card a side may play now, and the board points it may be released on.
struct LegalPlay {
    RuntimeCardPtr card;
    std::vector<BoardSlot*> touchPoints;
};

// The plays a side could make now through the touch path: every hand card it can pay for, with the points
// the battle screen offers for releasing it (a unit card its side's empty unit slots, a magic card the
// points of its aim). None outside the side's turn or while input is locked. For tests and tools.
class LegalPlays {
public:
    explicit LegalPlays(BattleStageManager& battle) : mBattle(battle) {}

    std::vector<LegalPlay> Of(const Duelframe::Player& side) const;

private:
    std::vector<BoardSlot*> UnitCardPoints(const Duelframe::Player& side) const;
    std::vector<BoardSlot*> MagicCardPoints(const RuntimeCard& card, const CardWappingTable& row) const;
    std::vector<BoardSlot*> FieldPoints(InGameTouchPointAreaType area) const;

    BattleStageManager& mBattle;
};
