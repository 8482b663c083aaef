#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "battle/BattleStateHash.h"
#include "battle/Modifier.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

class BattleStateHashTest : public PlayFixture {};

// FNV-1a over the eight bytes of a word, lowest first, one byte at a time.
std::uint64_t BytewiseFnv1a(std::uint64_t digest, std::int64_t word) {
    auto bits = static_cast<std::uint64_t>(word);
    for (int byte = 0; byte < 8; ++byte) {
        digest ^= bits & 0xFFu;
        digest *= 1099511628211ull;
        bits >>= 8;
    }
    return digest;
}

// Digests are compared across peers and recordings: every kind of word must mix as the plain byte loop does.
TEST(BattleStateHashWordTest, MixesAWordAsTheByteLoopDoes) {
    const std::int64_t words[] = {0,
                                  1,
                                  0xFF,
                                  0x100,
                                  0x1234,
                                  0x10000000000LL,       // zero low bytes under a set one
                                  0x7F00000000000001LL,  // zero bytes between set ones
                                  std::numeric_limits<std::int64_t>::max(),
                                  -1,
                                  -0x5EED,
                                  std::numeric_limits<std::int64_t>::min()};
    for (const std::uint64_t start : {14695981039346656037ull, 0ull, 0xFFFFFFFFFFFFFFFFull}) {
        for (const std::int64_t word : words) {
            EXPECT_EQ(BattleStateHash::MixWord(start, word), BytewiseFnv1a(start, word))
                << "word " << word << " from " << start;
        }
    }
}

TEST_F(BattleStateHashTest, SeesWhatTheSyncValueMisses) {
    EnterLocalTurn();
    Duelframe::Player& local = Local();
    AddToHand(local, kScout);
    AddToHand(local, kScout);
    BoardUnit& unit = PlaceUnit(Computer(), kShieldBearer, 1);
    const std::uint64_t before = BattleStateHash::Compute(*driver);
    const std::int64_t syncBefore = driver->GetUnitBaseManager()->GetAllUnitSyncData();
    EXPECT_EQ(BattleStateHash::Compute(*driver), before);

    // Two cards of equal cost change places: same sync value, another state.
    auto& hand = local.GetZone(CardZoneType::Hand)->GetCards();
    std::swap(hand[hand.size() - 1], hand[hand.size() - 2]);
    EXPECT_EQ(driver->GetUnitBaseManager()->GetAllUnitSyncData(), syncBefore);
    const std::uint64_t swapped = BattleStateHash::Compute(*driver);
    EXPECT_NE(swapped, before);

    // A buff that leaves the unit's numbers as they were.
    Duelframe::Modifier buff;
    buff.eSystemEffectType = SystemEffectType::U_Growth;
    buff.duration = 2;
    unit.statManager->GetStat(StatType::ATK)->AddModifier(buff, false);
    EXPECT_NE(BattleStateHash::Compute(*driver), swapped);
}

}  // namespace
