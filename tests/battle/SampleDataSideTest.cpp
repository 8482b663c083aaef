/*
 * Sets up two Player sides from tables loaded out of the sample bundle and checks what a known
 * stage gives them. SetUp fills the table manager and points the shared host at the stage, then
 * the test makes both sides, steps time, and reads hit points, hands and the sync value. TearDown
 * drops the table manager, a process-wide singleton, so the loaded tables do not carry over to
 * later tests.
 */
#include <gtest/gtest.h>

#include "battle/BattleTables.h"
#include "battle/Player.h"
#include "tables/GameTableManager.h"
#include "tests/battle/TestBattleSide.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"

using battle_test::Deck;
using Duelframe::Player;

namespace {

constexpr std::int32_t kSampleAvatar = 1;
constexpr std::int32_t kSamplePveStage = 101;

// The battle reading the table store loaded from the sample data set.
class SampleDataSideTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The text source has to be in place before LoadBundleTablesNow on the next line reads
        // from it.
        GameTableManager::Instance().SetBundleTextSource(engine::testing::SampleBundleTables());
        GameTableManager::Instance().LoadBundleTablesNow("en");
        host->stageIndex = kSamplePveStage;
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    Player& MakeSide(bool isMyteam, std::int64_t userKey) {
        Player& side = engine::GameObject::Create("side").AddComponent<Player>();
        side.Bind(host, nullptr);
        side.SetInfo(isMyteam, userKey, kSampleAvatar, Deck({2001, 2002, 2003, 2004, 2005, 2006}), 1000);
        return side;
    }

    std::shared_ptr<battle_test::TestBattleHost> host = std::make_shared<battle_test::TestBattleHost>();
};

TEST_F(SampleDataSideTest, PveStageSetsUpBothMoversAndAKnownSyncValue) {
    ASSERT_TRUE(BattleTables::FindStage(kSamplePveStage));
    Player& first = MakeSide(true, 1);
    Player& second = MakeSide(false, 2);
    StepSeconds(2);

    EXPECT_EQ(first.statManager->GetHp(), 30);  // the avatar's hit points
    EXPECT_EQ(first.statManager->GetCost(), 1);
    // Three of the six deck cards in hand leave three in the deck. The sync sum below weights each
    // cost by its place in its zone, giving 30 + 11 + 23 = 64.
    EXPECT_EQ(first.GetZone(CardZoneType::Hand)->GetNumCards(), 3);
    EXPECT_EQ(second.GetZone(CardZoneType::Hand)->GetNumCards(), 5);
    // Hand costs [1, 2, 2], deck costs [3, 4, 4]; agility 0.
    EXPECT_EQ(first.GetSyncData(), 30 + (1 + 2 * 2 + 2 * 3) + (3 + 4 * 2 + 4 * 3));
    EXPECT_EQ(first.GetZone(CardZoneType::Hand)
                  ->GetCards()[0]
                  ->GetStatManager()
                  .GetStat(StatType::MANA_COST)
                  ->maxValue,
              BattleTables::GetSystemConf().maxMana);
}

}  // namespace
