/*
 * Follows a card's stats from the moment SetInfo builds them out of a table row or an owned
 * record, through buffs and copies, to the reset that builds them again. The card keeps its
 * record, and both copying and resetting start from it, so a card without one refuses both. Its
 * owning side is needed for the stats as well but is not kept alive by the card.
 */
#include <gtest/gtest.h>

#include "battle/PlayerInfo.h"
#include "battle/RuntimeCard.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/BattleTestTables.h"

using battle_test::MakeModifier;
using battle_test::ValueChanges;
using Duelframe::PlayerInfo;

namespace {

constexpr std::int64_t kUnit = 100;
constexpr std::int64_t kMagic = 200;

class RuntimeCardTest : public ::testing::Test {
protected:
    RuntimeCardTest() : owner(std::make_shared<PlayerInfo>()) {
        owner->isMyteam = true;
        tables.AddCard(kUnit, CardType::unit, 3, 0, 4, 5);
        tables.AddCard(kMagic, CardType::magic, 2, 0, 0, 0);
    }

    RuntimeCardPtr MakeCard(std::int64_t index, std::int32_t instanceId = 1) {
        auto card = RuntimeCard::Create();
        card->SetInfo(index, instanceId, owner);
        return card;
    }

    // Declared before the owner, so the table rows are there first and go last.
    BattleTestTables tables;
    std::shared_ptr<PlayerInfo> owner;
};

TEST_F(RuntimeCardTest, StatsFollowTheCardTypeAndAttackNeverDropsBelowOne) {
    const auto unit = MakeCard(kUnit);
    const StatManager& stats = unit->GetStatManager();
    // A unit has four stats: cost, attack, hit points and agility. A magic card has the cost
    // alone, and a card number without a row gives no stats at all.
    ASSERT_EQ(stats.GetStats().size(), 4u);
    EXPECT_EQ(stats.GetCost(), 3);
    EXPECT_EQ(stats.GetStat(StatType::MANA_COST)->maxValue, 10);  // the configured maximum mana
    EXPECT_EQ(stats.GetAtk(), 1);                                 // a 0 attack shows 1
    unit->GetStatManager().AddStatValue(StatType::ATK, -5);
    EXPECT_EQ(stats.GetAtk(), 1);
    EXPECT_EQ(stats.GetHp(), 4);
    EXPECT_EQ(stats.GetAgi(), 5);
    EXPECT_EQ(unit->cardType, CardType::unit);
    EXPECT_EQ(unit->baseId, kUnit * 10);
    EXPECT_TRUE(stats.isMyteam);
    EXPECT_EQ(stats.GetRuntimeCard(), unit);

    const auto magic = MakeCard(kMagic);
    EXPECT_EQ(magic->GetStatManager().GetStats().size(), 1u);
    EXPECT_FALSE(magic->GetStatManager().HasStat(StatType::ATK));

    EXPECT_EQ(MakeCard(999)->GetStatManager().GetStats().size(), 0u);  // no card row
}

TEST_F(RuntimeCardTest, RowFollowsTheCardIndex) {
    const auto card = MakeCard(kUnit);
    // Compared by address: the card returns the table's own row and not a copy of it.
    EXPECT_EQ(card->Row(), tables.GetCard(kUnit));
    // The index is public: whoever changes it gets the row of the new index.
    card->cardIndex = kMagic;
    EXPECT_EQ(card->Row(), tables.GetCard(kMagic));
    card->cardIndex = 300;
    EXPECT_EQ(card->Row(), nullptr);
    // A missing row is not remembered as missing.
    tables.AddCard(300, CardType::magic, 1, 0, 0, 0);
    EXPECT_EQ(card->Row(), tables.GetCard(300));
}

TEST_F(RuntimeCardTest, OwnedCardRecordGivesAttackAndHitPoints) {
    CardData owned;
    owned.mCardSN = 77;
    owned.mIndex = kUnit;
    owned.mAtk = 6;
    owned.mHP = 9;
    auto card = RuntimeCard::Create();
    card->SetInfo(owned, 4, owner);
    // The record's 6 and 9 win over the 0 and 4 of the table row.
    EXPECT_EQ(card->GetStatManager().GetAtk(), 6);
    EXPECT_EQ(card->GetStatManager().GetHp(), 9);
    EXPECT_EQ(card->instanceId, 4);
    EXPECT_EQ(card->cardData->mCardSN, 77);
}

TEST_F(RuntimeCardTest, CopyKeepsStatsAndBuffsWithItsOwnInstanceId) {
    const auto source = MakeCard(kUnit, 3);
    source->GetStatManager().AddStatValue(StatType::HP, 2);
    // Attack is 0 + 4 = 4, not 5: the minimum of 1 applies to the finished value and is not a base
    // that buffs add to. Hit points are 4 + 2 = 6.
    source->GetStatManager().AddBuff(StatType::ATK, MakeModifier(4, 2), nullptr, true);
    auto otherSide = std::make_shared<PlayerInfo>();

    auto copy = RuntimeCard::Create();
    ASSERT_TRUE(copy->SetInfo(*source, 8, otherSide));
    EXPECT_EQ(copy->instanceId, 8);
    EXPECT_EQ(copy->GetOwnerPlayer(), otherSide);
    EXPECT_FALSE(copy->GetStatManager().isMyteam);
    EXPECT_EQ(copy->GetStatManager().GetRuntimeCard(), copy);
    EXPECT_EQ(copy->GetStatManager().GetHp(), 6);
    EXPECT_EQ(copy->GetStatManager().GetAtk(), 4);
    EXPECT_EQ(copy->GetStatManager().GetAllBuff().at(0).duration, 2);
    // Independent of the source from now on.
    copy->GetStatManager().SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
    EXPECT_EQ(source->GetStatManager().GetAllBuff().at(0).duration, 2);
}

TEST_F(RuntimeCardTest, CopyOfACardWithoutRecordFailsCleanly) {
    owner->cardIndex = static_cast<std::int32_t>(BattleTestTables::kAvatar);
    // Setting up a side's own stats makes a card to stand for the player. It has no record, which
    // makes it the source that a copy must refuse, leaving the new card without stats.
    owner->statManager.Init(true, owner);
    const auto standIn = owner->statManager.GetRuntimeCard();
    ASSERT_TRUE(standIn);
    ASSERT_FALSE(standIn->cardData);

    auto copy = RuntimeCard::Create();
    EXPECT_FALSE(copy->SetInfo(*standIn, 5, owner));
    EXPECT_TRUE(copy->GetStatManager().GetStats().empty());
    EXPECT_FALSE(standIn->ResetStat());
}

TEST_F(RuntimeCardTest, ResetRebuildsFreshStatsFromTheRecord) {
    const auto card = MakeCard(kUnit);
    StatManager& stats = card->GetStatManager();
    stats.AddBuff(StatType::HP, MakeModifier(5, 3), nullptr, true);
    stats.AddStatValue(StatType::HP, -3);
    // Holding the old stat keeps it alive through the reset, so the comparison of addresses below
    // means something and the listener has a living stat to listen to.
    const auto oldHp = stats.GetStat(StatType::HP);
    ValueChanges oldListener(*oldHp);

    ASSERT_TRUE(card->ResetStat());
    EXPECT_EQ(stats.GetHp(), 4);
    EXPECT_EQ(stats.GetBuffCount(true, true), 0);
    EXPECT_NE(stats.GetStat(StatType::HP), oldHp);
    // The change goes to the new stat, so whoever listened to the old one hears nothing. Listeners
    // must subscribe again after a reset.
    stats.AddStatValue(StatType::HP, -1);
    EXPECT_TRUE(oldListener.calls.empty());
}

TEST_F(RuntimeCardTest, ResetOfAnUnwatchedCardGivesFreshStatsAndDropsBuffStats) {
    const auto card = MakeCard(kUnit);
    StatManager& stats = card->GetStatManager();
    stats.AddBuff(StatType::ATK, MakeModifier(2, 3), nullptr, true);
    // Growth is not among a unit's four stats; the buff brings it in. The reset must take it out
    // again, not just set it to zero.
    stats.AddBuff(StatType::Growth, MakeModifier(1, 2), nullptr, true);
    stats.AddStatValue(StatType::HP, -4);
    stats.AddStatValue(StatType::MANA_COST, 4);

    ASSERT_TRUE(card->ResetStat());
    ASSERT_EQ(stats.GetStats().size(), 4u);
    EXPECT_FALSE(stats.HasStat(StatType::Growth));
    EXPECT_EQ(stats.GetCost(), 3);
    EXPECT_EQ(stats.GetAtk(), 1);  // the record's 0, held at the minimum
    EXPECT_EQ(stats.GetHp(), 4);
    EXPECT_EQ(stats.GetAgi(), 5);
    EXPECT_EQ(stats.GetBuffCount(true, true), 0);
    EXPECT_FALSE(stats.SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
    EXPECT_EQ(stats.GetRuntimeCard(), card);
}

TEST_F(RuntimeCardTest, ResetOfACardTurnedIntoAnotherGoesBackToItsRecord) {
    const auto card = MakeCard(kUnit);
    card->cardIndex = kMagic;
    ASSERT_EQ(card->Row(), tables.GetCard(kMagic));

    // The reset goes by the record, which still names the unit, and so undoes the change of number
    // along with the row, the type and the stats.
    ASSERT_TRUE(card->ResetStat());
    EXPECT_EQ(card->cardIndex, kUnit);
    EXPECT_EQ(card->Row(), tables.GetCard(kUnit));
    EXPECT_EQ(card->cardType, CardType::unit);
    EXPECT_EQ(card->GetStatManager().GetStats().size(), 4u);
    EXPECT_EQ(card->GetStatManager().GetCost(), 3);
}

TEST_F(RuntimeCardTest, ResetAfterItsSideIsGoneLeavesNoStatsButKeepsTheRow) {
    const auto card = MakeCard(kUnit);
    // Drops the last pointer to the side. The reset still succeeds because the record is there,
    // but without a side no stats are built; a true result therefore does not promise stats.
    owner.reset();
    ASSERT_TRUE(card->ResetStat());
    EXPECT_TRUE(card->GetStatManager().GetStats().empty());
    EXPECT_EQ(card->Row(), tables.GetCard(kUnit));
}

}  // namespace
