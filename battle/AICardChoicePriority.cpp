#include "battle/AICardChoicePriority.h"

#include "battle/AITargetPriority.h"
#include "battle/BattleTables.h"
#include "battle/PlayerInfo.h"

namespace {

std::int32_t BoardCardCount(const RuntimeCard& sCard) {
    const auto owner = sCard.GetOwnerPlayer();
    const Duelframe::RuntimeZone* board = owner ? owner->GetZone(CardZoneType::Board) : nullptr;
    return board ? static_cast<std::int32_t>(board->GetCards().size()) : 0;
}

}  // namespace

float AICardChoicePriority::GetAICardChoicePriorityPoint(const RuntimeCard& sCard) const {
    const auto row = BattleTables::FindCard(sCard.cardIndex);
    if (!row) {
        return 0;
    }
    float point = 0;
    if (row->table.type == CardType::unit) {
        if (BoardCardCount(sCard) >= BattleTables::GetSystemConf().slotMax) {
            return 0;
        }
        point = AITargetPriority::UnitStrength(row->table.atk, row->table.hp);
    }
    const TargetSelection::Sides sides = mSelection.SidesOf(sCard);
    UnitBase* chosen = mTargetChoice.FindTarget(sides, *row);
    TargetSelection::UnitList& targets = mTargets;
    targets.clear();
    if (!row->lSelectCardMagicSystemEffectData.empty()) {
        const SystemEffectData& first = row->lSelectCardMagicSystemEffectData.front();
        mSelection.FindMagicTarget(sides, sCard, chosen, first, nullptr, targets);
        point += AIEffectPriority::GetAITargetListSystemEffectPriorityPoint(sides.own, first, targets);
    }
    for (const SystemEffectData& used : row->lUsedCardSystemEffectData) {
        // The list is its own first-effect list and is emptied before it is read: an effect aimed at the
        // select effect's targets is scored on none.
        mSelection.FindMagicTarget(sides, sCard, chosen, used, &targets, targets);
        point += AIEffectPriority::GetAITargetListSystemEffectPriorityPoint(sides.own, used, targets);
    }
    return point;
}
