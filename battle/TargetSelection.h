#pragma once

#include <functional>
#include <vector>

#include "battle/RuntimeCard.h"
#include "tables/SystemEffectData.h"
#include "tables/TableEnums.h"

class BoardUnitBase;
class ISystemEffectBattle;
class UnitBase;

// Who an effect or an attack hits: the objects a card may be aimed at, the computer's choice among them,
// the targets of one effect record and the object a board unit attacks. Pure look-ups over the two boards:
// they change nothing but the candidates' priority keys and the list they fill. Every sort is stable, so
// equal keys resolve the same way on every peer and in every replay.
class TargetSelection {
public:
    using UnitList = std::vector<UnitBase*>;
    // The computer player's score of an effect on one candidate.
    using TargetScore = std::function<float(const SystemEffectData&, const UnitBase&)>;

    explicit TargetSelection(ISystemEffectBattle& battle) : mBattle(battle) {}

    // Empties the list, then fills it with the objects of the range.
    void FindMagicTargetClickRange(TargetRangeType eMagicTargetRangeType, const RuntimeCard& sCard,
                                   UnitList& lTargetObject) const;
    // Only for a Target record with a count: appends the best-scored objects of the range, highest first.
    void AutoFindMagicTargetClickRange(TargetRangeType eMagicTargetRangeType, const RuntimeCard& sCard,
                                       const SystemEffectData& sEffectData, UnitList& lTargetObject,
                                       const TargetScore& score) const;
    // Empties the list, then fills it with the targets of the record; sTarget and lDefender may be null.
    void FindMagicTarget(const RuntimeCard& sAttackerCard, UnitBase* sTarget,
                         const SystemEffectData& sEffectData, const UnitList* lDefender,
                         UnitList& lTargetObject) const;
    // Null when the unit does not attack.
    UnitBase* FindUnitAttackTarget(BoardUnitBase& sBoardUnit) const;

private:
    void AddClickRange(TargetRangeType eMagicTargetRangeType, const RuntimeCard& sCard,
                       UnitList& lTargetObject) const;
    void AddMagicTargetCandidates(const RuntimeCard& sAttackerCard, UnitBase* sTarget,
                                  const SystemEffectData& sEffectData, const UnitList* lDefender,
                                  UnitList& candidates) const;
    void AddNeighbours(UnitBase& sTarget, UnitList& candidates) const;
    std::int32_t SlotOf(const UnitBase& unit) const;

    ISystemEffectBattle& mBattle;
};
