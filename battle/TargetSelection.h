#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "battle/RuntimeCard.h"
#include "tables/SystemEffectData.h"
#include "tables/TableEnums.h"

class BoardUnitBase;
class ISystemEffectBattle;
class UnitBase;
namespace Duelframe {
class Player;
class PlayerInfo;
}  // namespace Duelframe

// Who an effect or an attack hits: the objects a card may be aimed at, the computer's choice among them,
// the targets of one effect record and the object a board unit attacks. Pure look-ups over the two boards:
// they change nothing but the candidates' priority keys and the list they fill. Every sort is stable, so
// equal keys resolve the same way on every peer and in every replay.
class TargetSelection {
public:
    using UnitList = std::vector<UnitBase*>;
    // The computer player's score of an effect on one candidate: a reference to a callable that outlives the
    // call it is passed to, called once for every candidate without being copied.
    class TargetScore {
    public:
        template <class Score>
        requires std::is_invocable_r_v<float, const Score&, const SystemEffectData&, const UnitBase&>
        TargetScore(const Score& score)
            : mScore(&score),
              mCall([](const void* callable, const SystemEffectData& effect, const UnitBase& unit) {
                  return static_cast<float>((*static_cast<const Score*>(callable))(effect, unit));
              }) {}

        float operator()(const SystemEffectData& effect, const UnitBase& unit) const {
            return mCall(mScore, effect, unit);
        }

    private:
        const void* mScore;
        float (*mCall)(const void*, const SystemEffectData&, const UnitBase&);
    };

    // The card owner's side and the first other side, either null when the battle has none.
    struct Sides {
        Duelframe::Player* own = nullptr;
        Duelframe::Player* other = nullptr;
    };

    explicit TargetSelection(ISystemEffectBattle& battle) : mBattle(battle) {}

    // Every unit slot's unit and both sides: room for what a list of targets holds in all but the rarest
    // cases.
    static std::size_t MostTargets();

    // Both sides from one walk over the battle's sides; a caller asking many questions about one card
    // resolves them once and passes them to the overloads below.
    Sides SidesOf(const RuntimeCard& sCard) const;
    // As above for the cards of that owner.
    Sides SidesOfOwner(const Duelframe::PlayerInfo* owner) const;

    // Empties the list, then fills it with the objects of the range.
    void FindMagicTargetClickRange(TargetRangeType eMagicTargetRangeType, const RuntimeCard& sCard,
                                   UnitList& lTargetObject) const;
    // Only for a Target record with a count: appends the best-scored objects of the range, highest first.
    void AutoFindMagicTargetClickRange(TargetRangeType eMagicTargetRangeType, const RuntimeCard& sCard,
                                       const SystemEffectData& sEffectData, UnitList& lTargetObject,
                                       const TargetScore& score) const;
    void AutoFindMagicTargetClickRange(const Sides& sides, TargetRangeType eMagicTargetRangeType,
                                       const SystemEffectData& sEffectData, UnitList& lTargetObject,
                                       const TargetScore& score) const;
    // Empties the list, then fills it with the targets of the record; sTarget and lDefender may be null.
    void FindMagicTarget(const RuntimeCard& sAttackerCard, UnitBase* sTarget,
                         const SystemEffectData& sEffectData, const UnitList* lDefender,
                         UnitList& lTargetObject) const;
    void FindMagicTarget(const Sides& sides, const RuntimeCard& sAttackerCard, UnitBase* sTarget,
                         const SystemEffectData& sEffectData, const UnitList* lDefender,
                         UnitList& lTargetObject) const;
    // Null when the unit does not attack.
    UnitBase* FindUnitAttackTarget(BoardUnitBase& sBoardUnit) const;

private:
    // The first side isOwn accepts and the first it does not.
    template <class IsOwn>
    Sides SidesWhere(IsOwn isOwn) const;
    static void AddClickRange(const Sides& sides, TargetRangeType eMagicTargetRangeType,
                              UnitList& lTargetObject);
    // Both FindMagicTarget overloads, inlined into each: every effect and every score runs one, and a
    // call from one into the other cost more than the copy.
    [[gnu::always_inline]] inline void FindTargets(const Sides& sides, const RuntimeCard& sAttackerCard,
                                                   UnitBase* sTarget, const SystemEffectData& sEffectData,
                                                   const UnitList* lDefender, UnitList& lTargetObject) const;
    // Inlined into FindTargets, its only caller.
    [[gnu::always_inline]] inline void AddMagicTargetCandidates(
        const Sides& sides, const RuntimeCard& sAttackerCard, UnitBase* sTarget,
        const SystemEffectData& sEffectData, const UnitList* lDefender, UnitList& candidates) const;
    void AddNeighbours(UnitBase& sTarget, UnitList& candidates) const;
    std::int32_t SlotOf(const UnitBase& unit) const;

    ISystemEffectBattle& mBattle;
};
