#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "battle/CardZoneType.h"
#include "battle/StatManager.h"
#include "engine/core/Ref.h"
#include "net/CardData.h"
#include "tables/TableEnums.h"

class BoardUnitBase;
struct CardWappingTable;
namespace Duelframe {
class PlayerInfo;
}

// One card in a battle: its table key, its instance id on its side, its owner and its stats. Cards are
// shared by the zone, hand view or board unit that holds them and live until the battle is left.
class RuntimeCard : public std::enable_shared_from_this<RuntimeCard> {
public:
    using OwnerPtr = std::shared_ptr<Duelframe::PlayerInfo>;

    // Only Create makes cards: they must be shared to be handed to their stats.
    class ConstructionKey {
        friend class RuntimeCard;
        ConstructionKey() = default;
    };

    static std::shared_ptr<RuntimeCard> Create();
    explicit RuntimeCard(ConstructionKey);

    // From an owned card's record: its index, attack and hit points.
    void SetInfo(const CardData& sData, std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer);
    // Fresh from the card row; nothing without a row.
    void SetInfo(std::int64_t nCardIndex, std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer);
    void SetInfo(std::int64_t nCardIndex, std::int32_t nAtk, std::int32_t nHP, std::int32_t nInstanceID,
                 const OwnerPtr& sOwnerPlayer);
    // A copy of another card with its current stats and buffs. False, changing nothing, when the source has
    // no card record (a side's stand-in card).
    bool SetInfo(const RuntimeCard& sCard, std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer);
    void DeepCopyStatManager(const RuntimeCard& runtimeCard, std::int64_t nCardIndex,
                             std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer);
    // Rebuilds the stats from the card record; every buff is lost, and whoever holds or listens to one of
    // the old stats keeps it as it was, apart from the card. False when the card has no record to rebuild
    // from: its stats are then left empty.
    bool ResetStat();
    void SetRespawnPositionType(CardZoneType type) { respawnPositionType = type; }
    bool HasKeyword(std::string_view /*name*/) const { return false; }

    StatManager& GetStatManager() const { return *statManager; }
    // The card's table row, null without one; valid while the tables stay loaded, as the card lives within
    // one battle. Kept from the last look-up while the index stays the same: the rules read a card's row on
    // every play, attack and score.
    const CardWappingTable* Row() const { return mRow && mRowIndex == cardIndex ? mRow : FindRow(); }
    OwnerPtr GetOwnerPlayer() const { return ownerPlayer.lock(); }

    std::optional<CardData> cardData;
    std::int64_t cardIndex = 0;
    std::int64_t baseId = 0;
    std::int32_t instanceId = 0;
    std::shared_ptr<StatManager> statManager;
    std::weak_ptr<Duelframe::PlayerInfo> ownerPlayer;
    engine::Ref<BoardUnitBase> ownerUnit;  // set by the board while the card is on it
    CardType cardType = CardType::none;
    CardZoneType respawnPositionType = CardZoneType::GetCard_Ani_Postion;

private:
    const CardWappingTable* FindRow() const;
    // ResetStat's work, its cost changes not counted one by one.
    bool RebuildStats();
    void KeepRow(const CardWappingTable* row) const;

    // The stats a card of that row starts with, in the order they are added.
    struct FreshStats {
        FreshStats(const CardWappingTable& row, std::int32_t nAtk, std::int32_t nHP);
        std::span<const StatManager::StatStart> All() const { return {starts.data(), count}; }

        std::array<StatManager::StatStart, 4> starts;
        std::size_t count = 0;
        // Places the list keeps: a unit's also hold the sleep stat its arrival on the board lays.
        std::size_t room = 0;
    };

    // Fresh stats for a card of that row and owner.
    void SetStats(const CardWappingTable& row, std::int32_t nAtk, std::int32_t nHP, std::int32_t nInstanceID,
                  const OwnerPtr& sOwnerPlayer);
    // The owner, instance id and kind from the row, without the stats.
    void TakeOwner(const CardWappingTable& row, std::int32_t nInstanceID, const OwnerPtr& sOwnerPlayer);
    // The kind from the row and the team from the owner.
    void TakeKind(const CardWappingTable& row, const Duelframe::PlayerInfo& owner);

    // The cache of Row(); a null row is not kept, so a missing row is looked up again.
    mutable const CardWappingTable* mRow = nullptr;
    mutable std::int64_t mRowIndex = 0;
};

using RuntimeCardPtr = std::shared_ptr<RuntimeCard>;
