#include "battle/BattleStateHash.h"

#include <array>
#include <cstddef>

#include "battle/BoardSlotRegistry.h"
#include "battle/BoardUnitBase.h"
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/Player.h"

namespace {

// Marks where one list ends, so that moving a card from the end of one zone to the start of the next
// changes the digest.
constexpr std::int64_t kEndOfList = -0x5EED;

// Entry n is the prime to the power 8 - n: what the 8 - n zero bytes above a word's n-th byte do to the
// digest.
constexpr std::array<std::uint64_t, 9> MakePrimePowers(std::uint64_t prime) {
    std::array<std::uint64_t, 9> powers{};
    powers[8] = 1;
    for (int n = 7; n >= 0; --n) {
        powers[n] = powers[n + 1] * prime;
    }
    return powers;
}

}  // namespace

std::uint64_t BattleStateHash::Compute(ISystemEffectBattle& battle) {
    BattleStateHash hash;
    for (const Duelframe::Player* side : battle.GetPlayers()) {
        hash.AddSide(*side);
    }
    hash.AddBoard(battle.GetTouchPointManager());
    return hash.GetValue();
}

std::uint64_t BattleStateHash::MixWord(std::uint64_t digest, std::int64_t word) {
    static constexpr std::array<std::uint64_t, 9> kPrimePowers = MakePrimePowers(kPrime);
    auto bits = static_cast<std::uint64_t>(word);
    std::size_t byte = 0;
    for (; bits != 0; ++byte) {
        digest ^= bits & 0xFFu;
        digest *= kPrime;
        bits >>= 8;
    }
    // A zero byte leaves the xor as it is: the bytes left only multiply, all at once. Most words are small.
    return digest * kPrimePowers[byte];
}

void BattleStateHash::Add(std::int64_t value) {
    mHash = MixWord(mHash, value);
}

void BattleStateHash::AddSide(const Duelframe::Player& side) {
    const Duelframe::PlayerInfo& info = *side.playerInfo;
    Add(info.userKey);
    Add(info.isMyteam);
    Add(info.currentCardInstanceId);
    Add(info.currentTurnFreeUseCardCount);
    Add(side.maxManaSlot);
    Add(side.shortageDeckCard_CallCount);
    AddTurnObject(side);
    for (const CardZoneType type : kAllCardZoneTypes) {
        const Duelframe::RuntimeZone* zone = info.GetZone(type);
        if (!zone) {
            continue;
        }
        Add(static_cast<std::int64_t>(type));
        for (const RuntimeCardPtr& card : zone->GetCards()) {
            AddCard(*card);
        }
        Add(kEndOfList);
    }
    for (const auto& held : side.playerBoardCards) {
        const BoardUnitBase* unit = held.Get();
        Add(unit && unit->runtimeCard ? unit->runtimeCard->instanceId : 0);
    }
    Add(kEndOfList);
}

void BattleStateHash::AddBoard(BoardSlotRegistry& board) {
    for (const BoardSlot& slot : board.GetUnitTouchPoints()) {
        Add(slot.bIsMyTeam);
        Add(slot.unitSlot);
        Add(static_cast<std::int64_t>(slot.eTouchPointAreaType));
        const UnitBase* standing = slot.currentOnUnitBaseObject.Get();
        const auto* unit = EffectTargetKinds::AsBoardUnit(standing);
        if (!unit) {
            // A side on its own slot is counted with the side.
            Add(standing ? 1 : 0);
            continue;
        }
        Add(2);
        AddTurnObject(*unit);
        Add(unit->mOnlyAttackUnit);
        if (unit->runtimeCard) {
            AddCard(*unit->runtimeCard);
        }
    }
    Add(kEndOfList);
}

void BattleStateHash::AddCard(const RuntimeCard& card) {
    Add(card.cardIndex);
    Add(card.instanceId);
    Add(static_cast<std::int64_t>(card.cardType));
    if (card.statManager) {
        AddStats(*card.statManager);
    }
}

void BattleStateHash::AddTurnObject(const UnitBase& unit) {
    Add(unit.bDead);
    Add(unit.usedCurrentRoundTurn);
    Add(unit.TurnValue);
    if (unit.statManager) {
        AddStats(*unit.statManager);
    }
}

void BattleStateHash::AddStats(const StatManager& stats) {
    for (const Duelframe::StatPtr& stat : stats.GetStats()) {
        Add(stat->statId);
        Add(stat->GetBaseValue());
        Add(stat->GetEffectiveValue());
        Add(stat->minValue);
        Add(stat->maxValue);
        for (const Duelframe::Modifier& modifier : stat->GetModifiers()) {
            Add(static_cast<std::int64_t>(modifier.eSystemEffectType));
            Add(static_cast<std::int64_t>(modifier.eBuffDecreaseTimingType));
            Add(static_cast<std::int64_t>(modifier.eSystemEffectTimingType));
            Add(modifier.isGood);
            Add(modifier.value);
            Add(modifier.value2);
            Add(modifier.duration);
        }
        Add(kEndOfList);
    }
    Add(kEndOfList);
}
