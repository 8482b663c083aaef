#pragma once

#include <vector>

#include "battle/RuntimeCard.h"
#include "tables/SystemEffectData.h"
#include "tables/TableEnums.h"

class ISystemEffectBattle;
struct SystemEffectTable;
class UnitBase;
namespace Duelframe {
class Player;
}

// The computer player's worth of one effect record of a card on the objects it would hit, by the record's
// calculation type: a summon by the units that fit, a draw or mana effect by its row's base worth when the
// side can use it, anything else by the targets' worth on each team. Never below 0.
class AIEffectPriority {
public:
    using UnitList = std::vector<UnitBase*>;

    explicit AIEffectPriority(const ISystemEffectBattle& battle) : mBattle(battle) {}

    float GetAITargetListSystemEffectPriorityPoint(const RuntimeCard& sCard,
                                                   const SystemEffectData& sEffectData,
                                                   const UnitList& lTarget) const;
    // As above with the card owner's side already found (null when the battle has none).
    static float GetAITargetListSystemEffectPriorityPoint(const Duelframe::Player* own,
                                                          const SystemEffectData& sEffectData,
                                                          const UnitList& lTarget);
    // As above with the record's effect row already looked up (null when the table has none).
    static float GetAITargetListSystemEffectPriorityPoint(const Duelframe::Player* own,
                                                          const SystemEffectTable* row,
                                                          const SystemEffectData& sEffectData,
                                                          const UnitList& lTarget);
    // As above on one target whose own worth for that row and record AITargetPriority already gave.
    static float GetAITargetSystemEffectPriorityPointOn(const Duelframe::Player* own,
                                                        const SystemEffectTable* row,
                                                        const SystemEffectData& sEffectData,
                                                        const UnitBase& target, float targetPoint);
    // Whether the record's worth is its targets' worth. One that is, is worth 0 on no targets; one that is
    // not (a summon, a draw, mana) is worth the same whatever it would hit.
    // Inline: asked for every record of every card scored.
    static bool ScoresTargets(const SystemEffectData& sEffectData) {
        switch (static_cast<SystemEffectAIType>(sEffectData.nAICalculateType)) {
            case SystemEffectAIType::SUMMON:
            case SystemEffectAIType::GET_CARD:
            case SystemEffectAIType::MANA_UP:
                return false;
            default:
                return true;
        }
    }

private:
    // The targets' worth summed by the team they stand on, seen from the card's team.
    class TeamSums {
    public:
        explicit TeamSums(bool ownTeam) : mOwnTeam(ownTeam) {}
        void Add(const UnitBase* target, float point);
        // By the record's calculation type.
        float Combine(const SystemEffectData& sEffectData) const;

    private:
        bool mOwnTeam;
        float mOwnSum = 0;
        float mEnemySum = 0;
    };

    // The record's worth from the row and the card owner's side; targetsWorth(team sums) gives the targets'
    // part.
    template <class TargetsWorth>
    static float RecordWorth(const Duelframe::Player* own, const SystemEffectTable* row,
                             const SystemEffectData& sEffectData, TargetsWorth targetsWorth);

    const ISystemEffectBattle& mBattle;
};
