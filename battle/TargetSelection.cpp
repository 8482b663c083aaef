/*
 * Works out which units and players an effect or attack applies to. A card's owner is first
 * resolved into an own and an opposing side; effect look-ups then gather candidates from those
 * sides into the caller's list and narrow it there, while the attack look-up uses a pooled list of
 * units with distances. Rankings write their key into each unit's tempBufferPriorityPoint and sort
 * by it, so a key holds only until the next ranking that touches that unit. Random choices come
 * from the battle's synchronised reader, and their result depends on the order in which candidates
 * were gathered.
 */
#include "battle/TargetSelection.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/RandomSyncReader.h"
#include "engine/core/SmallObjectPool.h"

using Duelframe::Player;
using EffectTargetKinds::AsBoardUnit;
using EffectTargetKinds::ForEachBoardUnit;

namespace {

// A row with this range skips the opposing units altogether, so without confusion the candidate
// list stays empty and the choice falls through to the opposing player.
constexpr std::int32_t kAttackRangePlayerOnly = 99;

// Appends without clearing. A null side adds nothing, which lets callers pass on either half of a
// Sides without checking it first.
void AddUnits(const Player* side, TargetSelection::UnitList& list) {
    if (side) {
        ForEachBoardUnit(*side, [&list](BoardUnitBase& unit) { list.push_back(&unit); });
    }
}

// The side's units except the one holding a card with the attacker card's instance id.
void AddUnitsOutMe(const Player* side, const RuntimeCard& attackerCard, TargetSelection::UnitList& list) {
    if (side) {
        ForEachBoardUnit(*side, [&](BoardUnitBase& unit) {
            // A unit that has no runtime card cannot match the id, so it is kept. The test comes
            // first because the id is read through that pointer.
            if (!unit.runtimeCard || unit.runtimeCard->instanceId != attackerCard.instanceId) {
                list.push_back(&unit);
            }
        });
    }
}

// Inline wherever a side joins a list: a call for a single push cost more than the push.
[[gnu::always_inline]] inline void AddSide(Player* side, TargetSelection::UnitList& list) {
    if (side) {
        list.push_back(side);
    }
}

// The object an entry of a list stands for: the entry itself in a list of objects.
inline UnitBase* UnitOf(UnitBase* unit) {
    // Must be declared ahead of the sort template: UnitBase lives in the global namespace, so
    // argument-dependent lookup would not find this overload later on.
    return unit;
}

// An insertion sort: the lists hold a board's worth of objects, and std::stable_sort would allocate its
// buffer on every call.
template <class Iterator>
void StableSortByKey(Iterator first, Iterator last, bool ascending) {
    // Both comparisons are strict, so equal keys never count as out of order and stay as they were
    // gathered. With <= or >= the sort would no longer be stable and ties would resolve
    // differently.
    const auto before = [ascending](const UnitBase* left, const UnitBase* right) {
        return ascending ? left->tempBufferPriorityPoint < right->tempBufferPriorityPoint
                         : left->tempBufferPriorityPoint > right->tempBufferPriorityPoint;
    };
    for (auto next = first; next != last; ++next) {
        auto moving = *next;
        auto place = next;
        // Shifts larger entries one place right until the moving one fits. Ascending keys 3, 1, 2
        // become 1, 3, 2 and then 1, 2, 3. On the first entry place equals first, so nothing
        // before the range is read.
        for (; place != first && before(UnitOf(moving), UnitOf(*(place - 1))); --place) {
            *place = *(place - 1);
        }
        *place = moving;
    }
}

template <class List>
void StableSortByKey(List& list, bool ascending) {
    StableSortByKey(list.begin(), list.end(), ascending);
}

// A unit an attacker may attack, with its distance in slots from the attacker's slot.
struct AttackCandidate {
    UnitBase* unit;
    std::int32_t distance;
};

// Lets the same sort order candidates by the key of the unit they point to while each distance
// travels with its unit. Declared after the template, it is still found through the namespace of
// AttackCandidate.
inline UnitBase* UnitOf(const AttackCandidate& candidate) {
    return candidate.unit;
}

// The slot number of the unit's unit slot on its own team's side of the board; 0 when it stands on none.
std::int32_t SlotOn(const BoardSlotRegistry& slots, const UnitBase& unit) {
    return slots.FindUnitTouchPointIndex(unit.isMyteam, &unit);
}

// Reads hit points through GetHp and other stats through GetStatValue. A unit without stats counts
// as 0 instead of being dropped from the choice.
std::int32_t CardStat(const UnitBase& unit, StatType type) {
    const StatManager* stats = EffectTargetKinds::StatsIn(unit);
    if (!stats) {
        return 0;
    }
    return type == StatType::HP ? stats->GetHp() : stats->GetStatValue(type);
}

// Tells which types take the branch of FindUnitAttackTarget that gives up on its keys when none of
// them is above zero and falls back on distance. A new type that needs this fallback has to be
// listed here and given a key in AttackKey.
bool IsHighGroup(TargetAIType type) {
    switch (type) {
        case TargetAIType::ATk_High:
        case TargetAIType::HP_High:
        case TargetAIType::AGI_High:
        case TargetAIType::BuffCount_High:
        case TargetAIType::DeBuffCount_High:
            return true;
        default:
            return false;
    }
}

// The number a unit is ranked by for the given type. Missing stats and types without a case both
// give 0. Agility is taken from GetOriginalAgi, while attack and hit points come from GetAtk and
// GetHp.
float AttackKey(const UnitBase& candidate, TargetAIType type) {
    const StatManager* stats = EffectTargetKinds::StatsIn(candidate);
    if (!stats) {
        return 0;
    }
    switch (type) {
        case TargetAIType::ATk_High:
        case TargetAIType::ATK_Low:
            return static_cast<float>(stats->GetAtk());
        case TargetAIType::HP_High:
        case TargetAIType::HP_Low:
            return static_cast<float>(stats->GetHp());
        case TargetAIType::AGI_High:
        case TargetAIType::AGI_Low:
            return static_cast<float>(stats->GetOriginalAgi());
        case TargetAIType::BuffCount_High:
            // The second argument separates the two counts: true for the buff type, false for the
            // debuff type. FindTargets passes its own flag in the same position.
            return static_cast<float>(stats->GetBuffCount(false, true));
        case TargetAIType::DeBuffCount_High:
            return static_cast<float>(stats->GetBuffCount(false, false));
        default:
            return 0;
    }
}

}  // namespace

// Walks the sides once, skipping null entries. The first match for each half is kept, so with
// three sides of which the second is accepted, own is the second, other is the first, and the
// third is ignored.
template <class IsOwn>
TargetSelection::Sides TargetSelection::SidesWhere(IsOwn isOwn) const {
    // Each side is stored where it belongs, not through a reference picked at run time, which would keep
    // both in memory for the walk.
    Sides sides;
    for (Player* side : mBattle.GetPlayers()) {
        if (!side) {
            continue;
        }
        if (isOwn(*side)) {
            sides.own = sides.own ? sides.own : side;
        } else {
            sides.other = sides.other ? sides.other : side;
        }
    }
    return sides;
}

TargetSelection::Sides TargetSelection::SidesOf(const RuntimeCard& sCard) const {
    // A card whose owner is gone is resolved as having a null owner: own is then filled only by a
    // side that has no player info, and the first side that has one becomes other.
    if (sCard.ownerPlayer.expired()) {
        return SidesOfOwner(nullptr);
    }
    // The owner is told by its handle, without being taken.
    return SidesWhere(
        [&sCard](const Player& side) { return EffectTargetKinds::IsOwnerHeldBy(sCard, side.playerInfo); });
}

std::size_t TargetSelection::MostTargets() {
    // One place per slot plus one for the player, on two sides: a slotMax of 5 gives 2 * (5 + 1) =
    // 12. A negative slotMax is raised to 0 before the cast, since it would otherwise turn into a
    // huge unsigned size; the result is then 2.
    return 2 * (static_cast<std::size_t>(std::max(BattleTables::GetSystemConf().slotMax, 0)) + 1);
}

TargetSelection::Sides TargetSelection::SidesOfOwner(const Duelframe::PlayerInfo* owner) const {
    // Compares addresses, so the owner must be the very object the side holds, not an equal copy.
    return SidesWhere([owner](const Player& side) { return side.playerInfo.get() == owner; });
}

std::int32_t TargetSelection::SlotOf(const UnitBase& unit) const {
    return SlotOn(mBattle.GetTouchPointManager(), unit);
}

void TargetSelection::FindMagicTargetClickRange(TargetRangeType eMagicTargetRangeType,
                                                const RuntimeCard& sCard, UnitList& lTargetObject) const {
    lTargetObject.clear();
    AddClickRange(SidesOf(sCard), eMagicTargetRangeType, lTargetObject);
}

// Appends only, because AutoFindMagicTargetClickRange keeps what the list already holds; a caller
// wanting a fresh list clears it first. Where a range covers both, a side's units precede its
// player and the own side precedes the other, which decides ties in the ranking that follows. A
// range type without a case adds nothing.
void TargetSelection::AddClickRange(const Sides& sides, TargetRangeType eMagicTargetRangeType,
                                    UnitList& lTargetObject) {
    Player* own = sides.own;
    Player* other = sides.other;
    switch (eMagicTargetRangeType) {
        case TargetRangeType::MyTeam_Unit:
            AddUnits(own, lTargetObject);
            break;
        case TargetRangeType::OtherTeam_Unit:
            AddUnits(other, lTargetObject);
            break;
        case TargetRangeType::AllTeam_Unit:
            AddUnits(own, lTargetObject);
            AddUnits(other, lTargetObject);
            break;
        case TargetRangeType::MyTeam_Player:
            AddSide(own, lTargetObject);
            break;
        case TargetRangeType::OtherTeam_Player:
            AddSide(other, lTargetObject);
            break;
        case TargetRangeType::All_Player:
            AddSide(own, lTargetObject);
            AddSide(other, lTargetObject);
            break;
        case TargetRangeType::MyTeam_All:
            AddUnits(own, lTargetObject);
            AddSide(own, lTargetObject);
            break;
        case TargetRangeType::OtherTeam_All:
            AddUnits(other, lTargetObject);
            AddSide(other, lTargetObject);
            break;
        case TargetRangeType::AllTeam_All:
            AddUnits(own, lTargetObject);
            AddSide(own, lTargetObject);
            AddUnits(other, lTargetObject);
            AddSide(other, lTargetObject);
            break;
        default:
            break;
    }
}

void TargetSelection::AutoFindMagicTargetClickRange(TargetRangeType eMagicTargetRangeType,
                                                    const RuntimeCard& sCard,
                                                    const SystemEffectData& sEffectData,
                                                    UnitList& lTargetObject, const TargetScore& score) const {
    AutoFindMagicTargetClickRange(SidesOf(sCard), eMagicTargetRangeType, sEffectData, lTargetObject, score);
}

void TargetSelection::AutoFindMagicTargetClickRange(const Sides& sides, TargetRangeType eMagicTargetRangeType,
                                                    const SystemEffectData& sEffectData,
                                                    UnitList& lTargetObject, const TargetScore& score) const {
    // Returning here leaves the list exactly as it was passed in, earlier entries included.
    if (sEffectData.nTargetCount <= 0 || sEffectData.eSkillTargetType != TargetType::Target) {
        return;
    }
    // The range is ranked behind what the list already holds, then cut to the count.
    const std::size_t start = lTargetObject.size();
    AddClickRange(sides, eMagicTargetRangeType, lTargetObject);
    // Taken only after the range has been added, since the pushes may move the buffer and
    // invalidate an earlier iterator. That is why the start is remembered as an index.
    const auto range = lTargetObject.begin() + static_cast<std::ptrdiff_t>(start);
    for (auto candidate = range; candidate != lTargetObject.end(); ++candidate) {
        (*candidate)->tempBufferPriorityPoint = score(sEffectData, **candidate);
    }
    StableSortByKey(range, lTargetObject.end(), false);
    // Limits the count to what the range really added, so that resize never grows the list with
    // null pointers. With 2 earlier entries, 5 added and a count of 3, the list ends at 2 + 3 = 5.
    const auto count = std::min<std::size_t>(lTargetObject.size() - start,
                                             static_cast<std::size_t>(sEffectData.nTargetCount));
    lTargetObject.resize(start + count);
}

// Looks only at the target's own team. With a slotMax of 5, a target in slot 3 yields slots 4 and
// 2, slot 1 yields only 2, and slot 5 only 4. Players and units standing on no slot have no
// neighbours, and an empty slot adds nothing.
void TargetSelection::AddNeighbours(UnitBase& sTarget, UnitList& candidates) const {
    if (!AsBoardUnit(&sTarget)) {
        return;
    }
    const std::int32_t slot = SlotOf(sTarget);
    if (slot < 1) {
        return;
    }
    BoardSlotRegistry& slots = mBattle.GetTouchPointManager();
    const auto addOn = [&](std::int32_t neighbour) {
        if (const BoardSlot* place = slots.FindUnitTouchPoint(sTarget.isMyteam, neighbour)) {
            if (UnitBase* standing = place->currentOnUnitBaseObject.Get()) {
                candidates.push_back(standing);
            }
        }
    };
    // The right-hand neighbour comes first.
    if (slot < BattleTables::GetSystemConf().slotMax) {
        addOn(slot + 1);
    }
    if (slot > 1) {
        addOn(slot - 1);
    }
}

// Gathers the candidates of the record's target type without applying its count. The order of the
// pushes matters: the random types turn a drawn number into a position in this list, and the buff
// types resolve ties by it, so swapping two calls changes who is hit.
void TargetSelection::AddMagicTargetCandidates(const Sides& sides, const RuntimeCard& sAttackerCard,
                                               UnitBase* sTarget, const SystemEffectData& sEffectData,
                                               const UnitList* lDefender, UnitList& candidates) const {
    Player* attackerSide = sides.own;
    Player* opposing = sides.other;
    Player* targetSide = nullptr;
    if (sTarget && attackerSide) {
        // The target's side is told by its team flag and not by its owner. Without a target or an
        // attacker side it stays null, and the TargetTeam types then give no candidates.
        targetSide = sTarget->isMyteam == attackerSide->isMyteam ? attackerSide : opposing;
    }
    switch (sEffectData.eSkillTargetType) {
        case TargetType::Attacker:
            if (BoardUnitBase* unit = sAttackerCard.ownerUnit.Get()) {
                candidates.push_back(unit);
            }
            break;
        case TargetType::AttackerTeam_AllUnit:
        case TargetType::AttackerTeam_RandomUnit:
        case TargetType::AttackerTeam_HighBuffCount_Unit:
        case TargetType::AttackerTeam_HighDeBuffCount_Unit:
            AddUnits(attackerSide, candidates);
            break;
        case TargetType::Target:
            if (sTarget) {
                candidates.push_back(sTarget);
            }
            break;
        case TargetType::TargetTeam_AllUnit:
            AddUnits(targetSide, candidates);
            break;
        case TargetType::OtherTeam_AllUnit:
        case TargetType::OtherTeam_RandomUnit:
        case TargetType::OtherTeam_HighBuffCount_Unit:
        case TargetType::OtherTeam_HighDeBuffCount_Unit:
            AddUnits(opposing, candidates);
            break;
        case TargetType::AllUnit:
        case TargetType::AllRandomUnit:
            AddUnits(opposing, candidates);
            AddUnits(attackerSide, candidates);
            break;
        case TargetType::S1EffectTarget:
            // The second test keeps the list from being inserted into itself, where growing the
            // buffer would invalidate the iterators being copied from.
            if (lDefender && lDefender != &candidates) {
                candidates.insert(candidates.end(), lDefender->begin(), lDefender->end());
            }
            break;
        case TargetType::Target_Only_BothSides:
            if (sTarget) {
                AddNeighbours(*sTarget, candidates);
            }
            break;
        case TargetType::Target_and_BothSides:
            if (sTarget) {
                candidates.push_back(sTarget);
                AddNeighbours(*sTarget, candidates);
            }
            break;
        case TargetType::AttackerTeam_Player:
            AddSide(attackerSide, candidates);
            break;
        case TargetType::OtherTeam_Player:
            AddSide(opposing, candidates);
            break;
        case TargetType::AllPlayer:
            AddSide(attackerSide, candidates);
            AddSide(opposing, candidates);
            break;
        case TargetType::TargetTeam_Player:
            AddSide(targetSide, candidates);
            break;
        case TargetType::AttackerTeam_All:
            AddUnits(attackerSide, candidates);
            AddSide(attackerSide, candidates);
            break;
        case TargetType::OtherTeam_All:
            AddUnits(opposing, candidates);
            AddSide(opposing, candidates);
            break;
        case TargetType::TargetTeam_All:
            AddUnits(targetSide, candidates);
            AddSide(targetSide, candidates);
            break;
        case TargetType::AllTeam_All:
            AddUnits(opposing, candidates);
            AddSide(opposing, candidates);
            AddUnits(attackerSide, candidates);
            AddSide(attackerSide, candidates);
            break;
        case TargetType::AttackerTeam_AllUnit_OutMe:
            AddUnitsOutMe(attackerSide, sAttackerCard, candidates);
            break;
        // The unit left out is the one holding the attacker's card, not the chosen target; when
        // the target is on the opposing side, the target itself remains in the list.
        case TargetType::TargetTeam_AllUnit_OutMe:
            AddUnitsOutMe(targetSide, sAttackerCard, candidates);
            break;
        case TargetType::AllUnit_OutMe:
            AddUnits(opposing, candidates);
            AddUnitsOutMe(attackerSide, sAttackerCard, candidates);
            break;
        default:
            break;
    }
}

void TargetSelection::FindTargets(const Sides& sides, const RuntimeCard& sAttackerCard, UnitBase* sTarget,
                                  const SystemEffectData& sEffectData, const UnitList* lDefender,
                                  UnitList& lTargetObject) const {
    // The list is emptied first: a defender list that is this list itself gives no candidates.
    lTargetObject.clear();
    // A count below 1 means no targets for every type. Above that, only the random and buff count
    // types cut the list to the count: an AllUnit record with a count of 1 still returns every
    // unit.
    if (sEffectData.nTargetCount < 1) {
        return;
    }
    // The candidates are gathered in the list itself and narrowed there, so that its buffer is reused.
    UnitList& candidates = lTargetObject;
    AddMagicTargetCandidates(sides, sAttackerCard, sTarget, sEffectData, lDefender, candidates);
    if (candidates.empty()) {
        return;
    }
    switch (sEffectData.eSkillTargetType) {
        case TargetType::AttackerTeam_RandomUnit:
        case TargetType::OtherTeam_RandomUnit:
        case TargetType::AllRandomUnit: {
            // The picks still to make keep the draws of one effect apart. Picked ones move to the front in
            // the order drawn; the rest keep their order behind them.
            const RandomSyncReader& random = mBattle.GetRandomSync();
            std::size_t picked = 0;
            // Ends when the count is used up or no candidates are left, so no unit is drawn twice.
            // The picks passed to the reader count down from the record's count, not from the
            // number of candidates: a count of 5 with 2 candidates draws with 5 and then 4.
            for (std::int32_t picks = sEffectData.nTargetCount; picks > 0 && picked < candidates.size();
                 --picks) {
                const std::int32_t value =
                    random.GetRandomSeedValue(sEffectData.eRandomSeedType, picks, sAttackerCard.instanceId);
                const auto count = static_cast<std::int32_t>(candidates.size() - picked);
                // Brings a negative value into range too, as % keeps the sign of the dividend: for
                // -7 and a count of 5, -7 % 5 is -2, -2 + 5 is 3, and the index is 3.
                const auto index = static_cast<std::size_t>(((value % count) + count) % count);
                const auto from = candidates.begin() + static_cast<std::ptrdiff_t>(picked);
                // Moves the drawn entry to the front of the unpicked part. From A B C D with one
                // picked and an index of 2, D is drawn and the list becomes A D B C. A plain swap
                // would disturb the order that later draws index into.
                std::rotate(from, from + static_cast<std::ptrdiff_t>(index),
                            from + static_cast<std::ptrdiff_t>(index) + 1);
                ++picked;
            }
            candidates.resize(picked);
            return;
        }
        case TargetType::AttackerTeam_HighBuffCount_Unit:
        case TargetType::OtherTeam_HighBuffCount_Unit:
        case TargetType::AttackerTeam_HighDeBuffCount_Unit:
        case TargetType::OtherTeam_HighDeBuffCount_Unit: {
            const bool good = sEffectData.eSkillTargetType == TargetType::AttackerTeam_HighBuffCount_Unit ||
                              sEffectData.eSkillTargetType == TargetType::OtherTeam_HighBuffCount_Unit;
            for (UnitBase* candidate : candidates) {
                if (AsBoardUnit(candidate)) {
                    const StatManager* stats = EffectTargetKinds::StatsIn(*candidate);
                    candidate->tempBufferPriorityPoint =
                        stats ? static_cast<float>(stats->GetBuffCount(false, good)) : 0.0f;
                }
            }
            // Smallest count first, whatever the names say: every peer reads it so.
            StableSortByKey(candidates, true);
            // Takes the smaller of the two sizes, because a larger count would pad the list with
            // null pointers.
            candidates.resize(
                std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(sEffectData.nTargetCount)));
            return;
        }
        default:
            return;
    }
}

void TargetSelection::FindMagicTarget(const RuntimeCard& sAttackerCard, UnitBase* sTarget,
                                      const SystemEffectData& sEffectData, const UnitList* lDefender,
                                      UnitList& lTargetObject) const {
    FindTargets(SidesOf(sAttackerCard), sAttackerCard, sTarget, sEffectData, lDefender, lTargetObject);
}

void TargetSelection::FindMagicTarget(const Sides& sides, const RuntimeCard& sAttackerCard, UnitBase* sTarget,
                                      const SystemEffectData& sEffectData, const UnitList* lDefender,
                                      UnitList& lTargetObject) const {
    FindTargets(sides, sAttackerCard, sTarget, sEffectData, lDefender, lTargetObject);
}

// Collects the units within reach, or the attacker's own team when it is confused, then picks one
// by the row's target type. With nobody to pick from, the answer is a player or null. Types
// without a branch of their own, and the High types when no key is above zero, end in the distance
// ranking at the bottom.
UnitBase* TargetSelection::FindUnitAttackTarget(BoardUnitBase& sBoardUnit) const {
    const auto row = sBoardUnit.runtimeCard ? sBoardUnit.runtimeCard->Row() : nullptr;
    Player* own = sBoardUnit.ownerPlayer.Get();
    if (!row || !own) {
        return nullptr;
    }
    Player* opposing = mBattle.GetOponentPlayer(own->playerInfo.get());
    TargetAIType keyType = row->eTargetAI;
    const StatManager* stats = EffectTargetKinds::StatsIn(sBoardUnit);
    const bool confused = stats && stats->GetStatValue(StatType::Confuse) >= 1;

    // Each slot is read once: the attacker's when it first meets a unit, a candidate's as it is found. The
    // slots are fetched with the attacker's.
    const BoardSlotRegistry* slots = nullptr;
    std::int32_t ownSlot = 0;
    const auto distanceTo = [&](const UnitBase& unit) {
        // The null pointer doubles as the sign that the attacker's slot has not been read yet, so
        // a board without candidates costs no slot look-up. Distance is the difference of slot
        // numbers: slot 2 against slot 5 gives 3.
        if (!slots) {
            slots = &mBattle.GetTouchPointManager();
            ownSlot = SlotOn(*slots, sBoardUnit);
        }
        return std::abs(ownSlot - SlotOn(*slots, unit));
    };
    // From the pool, with room for the whole board walked: every unit's attack asks, and the list dies
    // with the call.
    engine::PooledVector<AttackCandidate> candidates;
    // A confused unit may strike any other unit of its own team whatever its attack range. Its
    // row's target type is replaced by ShortDistance, which leads past the branches below to the
    // nearest ally.
    if (confused) {
        candidates.reserve(own->playerBoardCards.size());
        ForEachBoardUnit(*own, [&](BoardUnitBase& unit) {
            if (&unit != &sBoardUnit) {
                candidates.push_back({&unit, distanceTo(unit)});
            }
        });
        keyType = TargetAIType::ShortDistance;
    } else if (row->table.attackRange != kAttackRangePlayerOnly && opposing) {
        candidates.reserve(opposing->playerBoardCards.size());
        ForEachBoardUnit(*opposing, [&](BoardUnitBase& unit) {
            if (const std::int32_t distance = distanceTo(unit); distance <= row->table.attackRange) {
                candidates.push_back({&unit, distance});
            }
        });
    }
    // Confusion with no ally left hits the unit's own player. Otherwise the opposing player is
    // hit, unless the unit attacks units only; the result is also null when there is no opposing
    // player.
    if (candidates.empty()) {
        if (confused) {
            return own;
        }
        return sBoardUnit.mOnlyAttackUnit ? nullptr : opposing;
    }

    if (IsHighGroup(keyType)) {
        bool anyKey = false;
        for (const AttackCandidate& candidate : candidates) {
            candidate.unit->tempBufferPriorityPoint = 0;
            candidate.unit->tempBufferPriorityPoint = AttackKey(*candidate.unit, keyType);
            anyKey = anyKey || candidate.unit->tempBufferPriorityPoint > 0;
        }
        // When no candidate has a key above zero, for example when none carries a buff, the keys
        // say nothing, so control leaves this branch for the distance ranking, which overwrites
        // them.
        if (anyKey) {
            StableSortByKey(candidates, true);
            return candidates.front().unit;
        }
    } else if (keyType == TargetAIType::ATK_Low || keyType == TargetAIType::HP_Low ||
               keyType == TargetAIType::AGI_Low) {
        for (const AttackCandidate& candidate : candidates) {
            candidate.unit->tempBufferPriorityPoint = AttackKey(*candidate.unit, keyType);
        }
        StableSortByKey(candidates, false);
        return candidates.front().unit;
    } else if (keyType == TargetAIType::Random) {
        const std::int32_t value = mBattle.GetRandomSync().GetRandomSeedValue(RandomSeedType::Basic, 0, 0);
        const auto count = static_cast<std::int32_t>(candidates.size());
        return candidates[static_cast<std::size_t>(((value % count) + count) % count)].unit;
    }
    // The nearest column, then the lowest hit points.
    for (const AttackCandidate& candidate : candidates) {
        // Merges both criteria into one number: a unit 0 slots away with 900 hit points gets 900,
        // one at distance 1 with 500 gets 1500, and the first is chosen. Remaining ties go to the
        // unit gathered first.
        candidate.unit->tempBufferPriorityPoint = 1000.0f * static_cast<float>(candidate.distance) +
                                                  static_cast<float>(CardStat(*candidate.unit, StatType::HP));
    }
    StableSortByKey(candidates, true);
    return candidates.front().unit;
}
