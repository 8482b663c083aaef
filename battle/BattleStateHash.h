#pragma once

#include <cstdint>

class BoardSlotRegistry;
class ISystemEffectBattle;
class RuntimeCard;
class StatManager;
class UnitBase;
namespace Duelframe {
class Player;
}

// A 64-bit digest of the whole state of a battle: each side's hit points, shield, mana and mana slots, every
// zone's cards in order with their stats and buffs, and the board slot by slot with each unit's stats,
// buffs and turn flags. Two battles with the same digest are, with overwhelming likelihood, in the same
// state; the sync value, a plain sum, misses swapped cards and moved stats.
class BattleStateHash {
public:
    static std::uint64_t Compute(ISystemEffectBattle& battle);

    std::uint64_t GetValue() const { return mHash; }
    // One step of the digest: FNV-1a over the word's eight bytes, the lowest first.
    static std::uint64_t MixWord(std::uint64_t digest, std::int64_t word);

    void AddSide(const Duelframe::Player& side);
    void AddBoard(BoardSlotRegistry& board);

private:
    void Add(std::int64_t value);
    void AddCard(const RuntimeCard& card);
    void AddStats(const StatManager& stats);
    void AddTurnObject(const UnitBase& unit);

    // FNV-1a over 64-bit words.
    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t mHash = kOffsetBasis;
};
