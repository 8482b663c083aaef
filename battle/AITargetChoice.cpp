#include "battle/AITargetChoice.h"

#include "battle/AITargetPriority.h"
#include "battle/BattleTables.h"
#include "battle/UnitBase.h"

UnitBase* AITargetChoice::FindTarget(const RuntimeCard& sCard, const CardWappingTable& row) const {
    return row.lSelectCardMagicSystemEffectData.empty() ? nullptr
                                                        : FindTarget(mSelection.SidesOf(sCard), row);
}

UnitBase* AITargetChoice::FindTarget(const TargetSelection::Sides& sides, const CardWappingTable& row) const {
    if (row.lSelectCardMagicSystemEffectData.empty()) {
        return nullptr;
    }
    // Every candidate is scored on the same record: its row is looked up once.
    return FindTarget(
        sides, row,
        BattleTables::FindSystemEffect(row.lSelectCardMagicSystemEffectData.front().eSystemEffectType));
}

AITargetChoice::Choice AITargetChoice::Choose(const TargetSelection::Sides& sides,
                                              const CardWappingTable& row,
                                              const SystemEffectTable* effectRow) const {
    if (row.lSelectCardMagicSystemEffectData.empty()) {
        return {};
    }
    const SystemEffectData& first = row.lSelectCardMagicSystemEffectData.front();
    TargetSelection::UnitList& clickRange = mClickRange;
    clickRange.clear();
    // Every candidate is scored on the same record of the same row.
    const AITargetPriority::PointOnEach pointOn(effectRow, first);
    mSelection.AutoFindMagicTargetClickRange(
        sides, row.eTargetRangeType, first, clickRange,
        [&pointOn](const SystemEffectData& /*first*/, const UnitBase& candidate) {
            return pointOn(candidate);
        });
    if (clickRange.empty()) {
        return {};
    }
    // The range is ranked by that worth, kept on each candidate.
    UnitBase* chosen = clickRange.front();
    return {chosen, chosen->tempBufferPriorityPoint};
}
