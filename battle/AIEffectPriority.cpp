/*
 * Turns one effect record into a score of 0 or more for the side that owns the card. Each scoring
 * overload ends in RecordWorth, which rejects unusable input, settles summon, draw and mana
 * records itself, and calls back into the overload for anything else. The callback receives empty
 * TeamSums, adds each target's points to the own or enemy sum, and combines the two by the
 * record's calculation type. No state is kept between calls.
 */
#include "battle/AIEffectPriority.h"

#include <algorithm>

#include "battle/AITargetPriority.h"
#include "battle/BattleTables.h"
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/Player.h"
#include "battle/PlayerInfo.h"

namespace {

// The team an object stands on; an object that is neither a side nor a board unit counts as the card's own.
bool IsOnTeam(const UnitBase* target, bool ownTeam) {
    if (const Duelframe::Player* side = EffectTargetKinds::AsPlayer(target)) {
        // The flag of the player record wins over the side's own flag, which serves only while no
        // record is attached.
        return side->playerInfo ? side->playerInfo->isMyteam : side->isMyteam;
    }
    if (const BoardUnitBase* unit = EffectTargetKinds::AsBoardUnit(target)) {
        // A unit has its team through its card's owner. When the card or the owner is gone, the
        // unit falls back to the card's own team.
        const auto owner = unit->runtimeCard ? unit->runtimeCard->GetOwnerPlayer() : nullptr;
        return owner ? owner->isMyteam : ownTeam;
    }
    return ownTeam;
}

}  // namespace

template <class TargetsWorth>
float AIEffectPriority::RecordWorth(const Duelframe::Player* own, const SystemEffectTable* row,
                                    const SystemEffectData& sEffectData, TargetsWorth targetsWorth) {
    // Must come first: the cases below dereference both the row and the side, and callers may pass
    // null for either.
    if (!row || row->index == 0 || !own) {
        return 0;
    }
    float point = 0;
    switch (static_cast<SystemEffectAIType>(sEffectData.nAICalculateType)) {
        case SystemEffectAIType::SUMMON:
            if (const auto summoned = BattleTables::FindCard(sEffectData.nValue1)) {
                // Strength scales with the count the side reports: a strength of 6 with a count of
                // 2 gives 12. A card missing from the tables leaves the point at 0.
                point = AITargetPriority::UnitStrength(summoned->table.atk, summoned->table.hp) *
                        static_cast<float>(own->PreSummonUnitCount(sEffectData.nValue1, sEffectData.nValue2));
            }
            break;
        case SystemEffectAIType::GET_CARD:
            point = own->CheckCondition_GetCard_SystemEffect(sEffectData.nValue1) ? row->aiBase : 0.0f;
            break;
        case SystemEffectAIType::MANA_UP:
            point = own->CheckCondition_ManaUp_SystemEffect(sEffectData.nValue1) ? row->aiBase : 0.0f;
            break;
        default:
            // The side was found by the card's owner, so its record's team is the card's.
            point = targetsWorth(TeamSums(own->playerInfo && own->playerInfo->isMyteam));
            break;
    }
    // Combine can go negative: an enemy sum of 5 less a weighted own sum of 8 is -3, returned as
    // 0. A bad record therefore never lowers the total a caller is adding up.
    return std::max(0.0f, point);
}

float AIEffectPriority::GetAITargetListSystemEffectPriorityPoint(const RuntimeCard& sCard,
                                                                 const SystemEffectData& sEffectData,
                                                                 const UnitList& lTarget) const {
    const auto owner = sCard.GetOwnerPlayer();
    return GetAITargetListSystemEffectPriorityPoint(mBattle.GetPlayer(owner.get()), sEffectData, lTarget);
}

float AIEffectPriority::GetAITargetListSystemEffectPriorityPoint(const Duelframe::Player* own,
                                                                 const SystemEffectData& sEffectData,
                                                                 const UnitList& lTarget) {
    return GetAITargetListSystemEffectPriorityPoint(
        own, BattleTables::FindSystemEffect(sEffectData.eSystemEffectType), sEffectData, lTarget);
}

float AIEffectPriority::GetAITargetListSystemEffectPriorityPoint(const Duelframe::Player* own,
                                                                 const SystemEffectTable* row,
                                                                 const SystemEffectData& sEffectData,
                                                                 const UnitList& lTarget) {
    return RecordWorth(own, row, sEffectData, [&](TeamSums sums) {
        // Built once for all targets, and only inside the callback, where RecordWorth has already
        // ruled out a null row.
        const AITargetPriority::PointOnEach pointOn(row, sEffectData);
        for (const UnitBase* target : lTarget) {
            sums.Add(target, target ? pointOn(*target) : 0);
        }
        return sums.Combine(sEffectData);
    });
}

float AIEffectPriority::GetAITargetSystemEffectPriorityPointOn(const Duelframe::Player* own,
                                                               const SystemEffectTable* row,
                                                               const SystemEffectData& sEffectData,
                                                               const UnitBase& target, float targetPoint) {
    return RecordWorth(own, row, sEffectData, [&](TeamSums sums) {
        // Takes the given point as it is, so it must have been worked out for this same row and
        // record.
        sums.Add(&target, targetPoint);
        return sums.Combine(sEffectData);
    });
}

void AIEffectPriority::TeamSums::Add(const UnitBase* target, float point) {
    (IsOnTeam(target, mOwnTeam) == mOwnTeam ? mOwnSum : mEnemySum) += point;
}

float AIEffectPriority::TeamSums::Combine(const SystemEffectData& sEffectData) const {
    switch (static_cast<SystemEffectAIType>(sEffectData.nAICalculateType)) {
        case SystemEffectAIType::Calcurate_Basic:
            return mEnemySum + mOwnSum;
        case SystemEffectAIType::Calcurate_OtherUnit_Minus_PlayerUnit:
            // Only the own side's sum is weighted: with a weight of 2, enemy 10 and own 3 give 4.
            return mEnemySum - mOwnSum * BattleTables::GetSystemConf().aiMyKillWeight;
        case SystemEffectAIType::Calcurate_PlayerUnit_Minus_OtherUnit:
            return mOwnSum - mEnemySum;
        // An unlisted calculation type is worth 0, whatever the sums hold.
        default:
            return 0;
    }
}
