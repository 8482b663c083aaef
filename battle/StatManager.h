#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/Modifier.h"
#include "battle/Stat.h"
#include "battle/StatType.h"
#include "battle/UIFXAnimationType.h"
#include "engine/core/SmallObjectPool.h"
#include "tables/TableEnums.h"

class RuntimeCard;
namespace Duelframe {
class PlayerInfo;
}

// The stats of one card, unit or side, keyed by StatType and kept in the order they were added: that order
// decides which stat is searched or dispelled first. Every getter answers 0 for an absent stat.
//
// A value-changed handler may reset this manager's stats while one of its operations runs (a lethal hit
// kills the unit and its card is reset in the grave). Each operation holds the stat it works on until it
// returns, and one that raises events while walking the stats walks a copy of the list, so the old stats
// stay valid to the end.
class StatManager final {
public:
    // From the small-object pool: every card's manager holds one list.
    using StatList = engine::PooledVector<Duelframe::StatPtr>;

    StatManager() = default;
    // A shared manager from the small-object pool, as every card of a battle holds one.
    static std::shared_ptr<StatManager> Create();
    StatManager(const StatManager&) = delete;
    StatManager& operator=(const StatManager&) = delete;
    virtual ~StatManager();

    // For a side: makes the card that stands for the side in effects, owned by this manager.
    void Init(bool isMyteam, const std::shared_ptr<Duelframe::PlayerInfo>& playerInfo);

    // How a fresh stat starts: its type, base and bounds.
    struct StatStart {
        StatType type;
        std::int32_t base;
        std::int32_t min;
        std::int32_t max;

        Duelframe::StatPtr Make() const;
    };

    // Ignored for null, an undefined type or a type already present.
    void AddStat(Duelframe::StatPtr stat);
    // What ResetStat and adding a new stat for each of these distinct, defined types would leave. A stat
    // already in its place with its type that no one could tell from a new one is renewed instead. A
    // new card's list keeps room for `room` stats.
    void RenewStats(std::span<const StatStart> starts, std::size_t room) {
        // Inline: a new card's first stats go straight to being added.
        if (mStats.empty()) {
            AddNewStats(starts, room);
        } else {
            RenewPresentStats(starts);
        }
    }
    void ReserveStats(std::size_t count) { mStats.reserve(count); }
    Duelframe::StatPtr GetStat(StatType type) const;
    bool HasStat(StatType type) const { return FindStat(type) != nullptr; }
    const StatList& GetStats() const { return mStats; }

    std::int32_t GetStatValue(StatType type) const {
        const Duelframe::Stat* stat = FindStat(type);
        return stat ? stat->GetEffectiveValue() : 0;
    }
    std::int32_t GetAtk() const { return GetStatValue(StatType::ATK); }
    std::int32_t GetAgi() const { return GetStatValue(StatType::AGI); }
    std::int32_t GetOriginalAgi() const { return GetStatValue(StatType::AGI); }
    std::int32_t GetCost() const { return GetStatValue(StatType::MANA_COST); }
    std::int32_t GetGrade() const { return GetStatValue(StatType::Grade); }
    // Hit points with the shield.
    std::int32_t GetHp() const {
        return GetStatValue(StatType::HP) + GetStatValue(StatType::Player_ShieldHP);
    }

    // Adds to the base within its bounds; returns the size of the change applied (0 without the stat).
    std::int32_t AddStatValue(StatType addStatType, std::int32_t nValue);
    // The base becomes min(value, maximum), then at least nMinValue; the stat's own minimum is not applied.
    static void SetStatValue(const Duelframe::StatPtr& changeStat, std::int32_t nValue,
                             std::int32_t nMinValue);
    // Heals (positive) or damages (negative, the shield first); returns the hit points gained or lost.
    std::int32_t AddHP(const RuntimeCard* attackerCard, std::int32_t nAddHP,
                       SystemEffectType eSystemEffectType);
    // Drops the HP modifiers and sets the base; returns the size of the change of hit points with shield.
    std::int32_t SetHP(const RuntimeCard* attackerCard, std::int32_t nHP);
    std::int32_t AddPlayerShiledHP(std::int32_t nAddShiledHP);
    // Creates the stat when absent (bounds 0..999); the floating text and quest count happen even when the
    // stat refuses the modifier.
    void AddBuff(StatType eStatType, const Duelframe::Modifier& modifier, const RuntimeCard* sAttackerRunCard,
                 bool bChangeCondtion_Duration);
    bool SpendBuffTurn(BuffDecreaseTimingType eDecreaseTimingType) {
        // Without a buff nothing is spent and nothing raised.
        return (mStatsWithBuffs > 0 || mBuffsUncounted) && SpendBuffs(eDecreaseTimingType);
    }
    // Kind 3: any buff; 2: debuffs; otherwise good buffs. Returns how many were removed, without events.
    std::int32_t DispelBuff(std::int32_t nParam1, std::int32_t nParam2);
    std::int32_t GetBuffCount(bool bAll, bool isGood) const;
    // Null for a number that is not an effect type. Valid until the stat changes.
    const Duelframe::Modifier* FindBuff(std::int32_t nBuffIndex) const;
    std::vector<Duelframe::Modifier> GetAllBuff() const;
    void RemoveStatModifierAll(StatType type);
    // Moves base value from the down stat into the up stat. False, changing nothing, without a down stat.
    bool TransferStat(StatType downStatType, StatType upStatType, std::int32_t minDownStatValue);
    void ResetStat();
    // Copies every stat with its modifiers; team and card are the caller's to set.
    virtual std::shared_ptr<StatManager> Clone() const;
    // True when the card has a board unit.
    bool checkUnitCard() const;

    std::shared_ptr<RuntimeCard> GetRuntimeCard() const { return mRuntimeCard.lock(); }
    // Whether the card told by SetRuntimeCard is still there, without taking it.
    bool KnowsCard() const { return !mRuntimeCard.expired(); }
    void SetRuntimeCard(std::weak_ptr<RuntimeCard> card) { mRuntimeCard = std::move(card); }

    bool isMyteam = false;

private:
    static constexpr std::size_t kStatTypeCount = static_cast<std::size_t>(StatType::Player_ShieldHP) + 1;
    Duelframe::Stat* FindStat(StatType type) const {
        // Unsigned, so that a negative type falls outside the table too.
        const auto id = static_cast<std::size_t>(static_cast<std::uint32_t>(type));
        return id < mStatByType.size() ? mStatByType[id] : nullptr;
    }
    // Shows a floating text over the card, made by makeText() only when a feedback is installed.
    template <class MakeText>
    void ShowText(UIFXAnimationType type, MakeText&& makeText) const;
    // Takes the stats from that place on out of the type table and stops counting their buffs, the stats
    // left in the list; a counted cost stat present advances the cost revision.
    void UnlistFrom(std::size_t first);
    // Makes the stat at that place of the list the one of its type: AddStat's bookkeeping. A cost stat
    // advances the cost revision unless told otherwise.
    void Enlist(Duelframe::Stat& stat, std::size_t place, bool countCostMove = true);
    // RenewStats on a manager without stats, and on one with some. The first counts no cost move: no
    // kept cost sum counts a card without a cost stat, and every card made is given its stats here.
    void AddNewStats(std::span<const StatStart> starts, std::size_t room);
    void RenewPresentStats(std::span<const StatStart> starts);
    // Whether each stat present up to the starts' count has the type of the start at its place.
    bool LeadsWith(std::span<const StatStart> starts) const;
    bool SpendBuffs(BuffDecreaseTimingType eDecreaseTimingType);

    StatList mStats;
    // How many of mStats carry a buff: a turn's buff spending passes a manager without any, as most cards
    // carry none. A stat already counted by another holder leaves this manager's buffs uncounted.
    std::int32_t mStatsWithBuffs = 0;
    bool mBuffsUncounted = false;
    // Each type's stat of mStats, null for none: a read is one index, as stats are read many times a turn.
    std::array<Duelframe::Stat*, kStatTypeCount> mStatByType{};
    // Where each present type's stat stands in mStats, for handing it out shared.
    std::array<std::uint8_t, kStatTypeCount> mPlaceByType{};
    std::weak_ptr<RuntimeCard> mRuntimeCard;
    std::shared_ptr<RuntimeCard> mSideCard;  // a side's stand-in card; cards own their managers instead
};
