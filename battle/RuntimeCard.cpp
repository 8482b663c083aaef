/*
 * Gives a card its identity and stats, and restores them when it is reset. The SetInfo overloads
 * start from a table row, a card record or another card. Those given an owner build FreshStats
 * from the row and hand them to the stat manager, while the copying one clones the manager. The
 * card record keeps the starting attack and HP, and ResetStat rebuilds from it. The table row is
 * cached together with the index it was found for, so cardIndex has to be set before KeepRow is
 * called.
 */
#include "battle/RuntimeCard.h"

#include "battle/BattleTables.h"
#include "battle/PlayerInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/SmallObjectPool.h"

using Duelframe::Stat;

namespace {

constexpr std::int32_t kStatMax = 999;

}  // namespace

RuntimeCard::RuntimeCard(ConstructionKey) : statManager(StatManager::Create()) {}

// Cards have to be held by a shared_ptr, because the stat manager is given weak_from_this() as its
// way back to the card.
std::shared_ptr<RuntimeCard> RuntimeCard::Create() {
    // A battle makes and drops dozens of cards: they come from the small-object pool.
    return std::allocate_shared<RuntimeCard>(engine::PoolAllocator<RuntimeCard>{}, ConstructionKey{});
}

// A failed lookup is kept as well, as a null row for this index.
const CardWappingTable* RuntimeCard::FindRow() const {
    const CardWappingTable* row = BattleTables::FindCard(cardIndex);
    KeepRow(row);
    return row;
}

void RuntimeCard::KeepRow(const CardWappingTable* row) const {
    mRow = row;
    mRowIndex = cardIndex;
}

// The owner is dereferenced without a check, so callers rule out null first.
inline void RuntimeCard::TakeOwner(const CardWappingTable& row, std::int32_t nInstanceID,
                                   const OwnerPtr& sOwnerPlayer) {
    statManager->SetRuntimeCard(weak_from_this());
    ownerPlayer = sOwnerPlayer;
    instanceId = nInstanceID;
    TakeKind(row, *sOwnerPlayer);
}

inline void RuntimeCard::TakeKind(const CardWappingTable& row, const Duelframe::PlayerInfo& owner) {
    statManager->isMyteam = owner.isMyteam;
    cardType = row.table.type;
    baseId = row.table.baseId;
}

// Each entry is type, start value, minimum, maximum. A unit or magic card's cost is capped at
// maxMana, any other card's at kStatMax.
inline RuntimeCard::FreshStats::FreshStats(const CardWappingTable& row, std::int32_t nAtk, std::int32_t nHP) {
    const CardType type = row.table.type;
    const bool playable = type == CardType::unit || type == CardType::magic;
    starts[count++] = {StatType::MANA_COST, row.table.cost, 0,
                       playable ? BattleTables::GetSystemConf().maxMana : kStatMax};
    if (type == CardType::unit) {
        // No effect lowers a unit's attack below 1.
        starts[count++] = {StatType::ATK, nAtk, 1, kStatMax};
        starts[count++] = {StatType::HP, nHP, 0, kStatMax};
        starts[count++] = {StatType::AGI, row.table.speed, 0, kStatMax};
    }
    // A magic card has 1 stat and room for 1; a unit has 4 and room for 5, one to spare for a stat
    // added later.
    room = type == CardType::unit ? count + 1 : count;
}

// The record is stored first, so the overload called next finds it and does not make one from the
// table's attack and HP.
void RuntimeCard::SetInfo(const CardData& sData, std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer) {
    cardData = sData;
    SetInfo(sData.mIndex, nInstanceID, sOwnerPlayer);
}

void RuntimeCard::SetInfo(std::int64_t nCardIndex, std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer) {
    const auto row = BattleTables::FindCard(nCardIndex);
    if (!row) {
        return;
    }
    if (!cardData) {
        CardData made;
        made.mIndex = nCardIndex;
        made.mAtk = row->table.atk;
        made.mHP = row->table.hp;
        cardData = made;
    }
    cardIndex = nCardIndex;
    KeepRow(row);
    // Without an owner the card knows its index, row and record but gets no stats.
    if (sOwnerPlayer) {
        SetStats(*row, cardData->mAtk, cardData->mHP, nInstanceID, sOwnerPlayer);
    }
}

// The given attack and HP go into the stats only; cardData is not written here.
void RuntimeCard::SetInfo(std::int64_t nCardIndex, std::int32_t nAtk, std::int32_t nHP,
                          std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer) {
    cardIndex = nCardIndex;
    if (!sOwnerPlayer) {
        return;
    }
    if (const auto row = BattleTables::FindCard(nCardIndex)) {
        KeepRow(row);
        SetStats(*row, nAtk, nHP, nInstanceID, sOwnerPlayer);
    }
}

void RuntimeCard::SetStats(const CardWappingTable& row, std::int32_t nAtk, std::int32_t nHP,
                           std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer) {
    TakeOwner(row, nInstanceID, sOwnerPlayer);
    const FreshStats fresh(row, nAtk, nHP);
    if (statManager->GetStats().empty()) {
        statManager->RenewStats(fresh.All(), fresh.room);
        return;
    }
    // Those present stay as they are.
    for (const StatManager::StatStart& start : fresh.All()) {
        statManager->AddStat(start.Make());
    }
}

// The record takes the source's starting values while the stats are cloned as they stand: a unit
// of 3 attack buffed to 5 is copied with 5, and a later reset brings the copy to 3.
bool RuntimeCard::SetInfo(const RuntimeCard& sCard, std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer) {
    if (!sCard.cardData) {
        engine::Debug::LogWarning("RuntimeCard copy refused: card " + std::to_string(sCard.cardIndex) +
                                  " has no card record");
        return false;
    }
    CardData made;
    made.mIndex = sCard.cardIndex;
    made.mAtk = sCard.cardData->mAtk;
    made.mHP = sCard.cardData->mHP;
    cardData = made;
    DeepCopyStatManager(sCard, sCard.cardIndex, nInstanceID, sOwnerPlayer);
    return true;
}

void RuntimeCard::DeepCopyStatManager(const RuntimeCard& runtimeCard, std::int64_t nCardIndex,
                                      std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer) {
    statManager = runtimeCard.statManager->Clone();
    const auto row = BattleTables::FindCard(nCardIndex);
    if (!row) {
        return;
    }
    ownerPlayer = sOwnerPlayer;
    cardIndex = nCardIndex;
    KeepRow(row);
    instanceId = nInstanceID;
    cardType = row->table.type;
    baseId = row->table.baseId;
    // The clone is a new manager, so it has to be pointed at this card and not at the source.
    statManager->SetRuntimeCard(weak_from_this());
    // A null owner is allowed on this path and counts as not my team.
    statManager->isMyteam = sOwnerPlayer && sOwnerPlayer->isMyteam;
}

bool RuntimeCard::ResetStat() {
    // Every card entering the grave is reset, mostly to the cost it had: kept cost sums stay valid then. One
    // left without a cost stat counts as moved even at the same cost, as no kept sum may count it: its first
    // stats are no cost move.
    const std::int32_t costBefore = statManager->GetCost();
    bool rebuilt = false;
    {
        // The inner block ends the hold before the costs are compared, so Advance below runs
        // outside it.
        const Duelframe::CardCostRevision::Hold hold;
        rebuilt = RebuildStats();
    }
    if (statManager->GetCost() != costBefore || !statManager->HasStat(StatType::MANA_COST)) {
        Duelframe::CardCostRevision::Advance();
    }
    return rebuilt;
}

// False means only that there was no card record. With a record the result is true, even when a
// missing row or owner leaves the card without stats.
bool RuntimeCard::RebuildStats() {
    if (!cardData) {
        statManager->ResetStat();
        engine::Debug::LogWarning("RuntimeCard reset without a card record: card " +
                                  std::to_string(cardIndex));
        return false;
    }
    // The card is mostly still of its record's index, whose row is kept.
    const CardWappingTable* row =
        cardIndex == cardData->mIndex ? Row() : BattleTables::FindCard(cardData->mIndex);
    const OwnerPtr owner = ownerPlayer.lock();
    if (!row || !owner) {
        // Left without stats; a row is still kept.
        statManager->ResetStat();
        if (row) {
            cardIndex = cardData->mIndex;
            KeepRow(row);
        }
        return true;
    }
    cardIndex = cardData->mIndex;
    KeepRow(row);
    // The owner and instance id stay as they are; a manager knows no card but its own.
    if (!statManager->KnowsCard()) {
        statManager->SetRuntimeCard(weak_from_this());
    }
    TakeKind(*row, *owner);
    // Built from the record, not from the current stats, so attack and HP return to their starting
    // values.
    const FreshStats fresh(*row, cardData->mAtk, cardData->mHP);
    statManager->RenewStats(fresh.All(), fresh.room);
    return true;
}
