#include "battle/AITargetChoice.h"

#include "battle/AITargetPriority.h"

UnitBase* AITargetChoice::FindTarget(const RuntimeCard& sCard, const CardWappingTable& row) const {
    if (row.lSelectCardMagicSystemEffectData.empty()) {
        return nullptr;
    }
    TargetSelection::UnitList& clickRange = mClickRange;
    clickRange.clear();
    mSelection.AutoFindMagicTargetClickRange(row.eTargetRangeType, sCard,
                                             row.lSelectCardMagicSystemEffectData.front(), clickRange,
                                             &AITargetPriority::GetAITargetSystemEffectPriorityPoint);
    return clickRange.empty() ? nullptr : clickRange.front();
}
