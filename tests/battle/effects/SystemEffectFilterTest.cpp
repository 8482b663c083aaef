/*
 * Checks how a filter row chooses, orders and cuts cards and units, and how board targets are
 * ordered for a return to deck or hand. A row tests a card by type and by quantity; the cards that
 * pass are sorted by a key or placed at positions read from the random table, and the count cuts
 * the list last. The fixture's four cards differ in index and cost, so a list of indexes shows the
 * order as well as the choice. Random positions follow from row numbers and the seed, which makes
 * the expected orders exact.
 */
#include <gtest/gtest.h>

#include "battle/EffectOrderings.h"
#include "battle/SystemEffectFilter.h"
#include "tests/battle/effects/EffectTestBattle.h"

using effect_test::EffectTestBattle;

namespace {

class SystemEffectFilterTest : public effect_test::EffectFixture {
protected:
    // The list order A, B, magic, C is the input order from which the random placements below are
    // worked out, so reordering this loop changes their expected results.
    void SetUp() override {
        EffectFixture::SetUp();
        // Costs 2, 4, 3, 1 and the unit attacks 3, 2, -, 1.
        for (const std::int64_t index : {EffectTestBattle::kUnitA, EffectTestBattle::kUnitB,
                                         EffectTestBattle::kMagic, EffectTestBattle::kUnitC}) {
            cards.push_back(battle->MakeCard(battle->My(), index));
        }
    }

    // Reduces cards to their indexes so that lists compare by value. Two cards of one index look
    // alike here, which is why the check of equal keys compares the card pointers instead.
    std::vector<std::int64_t> Indexes(const std::vector<RuntimeCardPtr>& list) {
        std::vector<std::int64_t> indexes;
        for (const auto& card : list) {
            indexes.push_back(card->cardIndex);
        }
        return indexes;
    }

    // The effect type is just a carrier for the filter index; the tests vary the index and, in one
    // place, the seed type.
    SystemEffectData Filtered(std::int32_t filterIndex) {
        SystemEffectData data = Record(SystemEffectType::P_Hand_Delete);
        data.nFilterIndex = filterIndex;
        return data;
    }

    std::vector<RuntimeCardPtr> cards;
};

// Index 77 has no row, and index 0 stands for no filter. Cards under 77 are cut to the first by a
// count of 1, and a count of 0 leaves all four. For units the two indexes differ: 0 ignores the
// count, 77 still applies it.
TEST_F(SystemEffectFilterTest, WithoutARowCardsKeepTheirOrderAndTheCountCutsThem) {
    const auto& random = battle->GetRandomSync();
    EXPECT_EQ(Indexes(SystemEffectFilter::GetFilterCardList(Filtered(77), cards, 1, random)),
              (std::vector<std::int64_t>{EffectTestBattle::kUnitA}));
    EXPECT_EQ(SystemEffectFilter::GetFilterCardList(Filtered(0), cards, 0, random).size(), 4u);

    // Units without a filter index come back whole, whatever the count.
    std::vector<BoardUnitBase*> units{&battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1),
                                      &battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitB, 2)};
    EXPECT_EQ(SystemEffectFilter::GetFilterUnitList(Filtered(0), units, 1, random), units);
    EXPECT_EQ(SystemEffectFilter::GetFilterUnitList(Filtered(77), units, 1, random).size(), 1u);
}

// Picks are inserted one by one, at the table value modulo the length of the list so far. From A,
// B at 0 gives B, A; the magic card at 1 gives B, magic, A; C at 2 gives B, magic, C, A. The
// remainder is always below the length, so an insertion cannot land at the end and the first card
// stays last.
TEST_F(SystemEffectFilterTest, UnsortedPicksArePlacedAtRandomSyncPositions) {
    battle->rules.AddFilter(5);                           // passes every card, sorts nothing
    battle->rules.AddFilter(6).sort = SortType::highest;  // a direction without a key sorts nothing either
    // Item i reads row i + seed + 1: the second goes to 12 mod 1 = 0, the third to 13 mod 2 = 1, the fourth
    // to 14 mod 3 = 2.
    const std::vector<std::int64_t> expected{EffectTestBattle::kUnitB, EffectTestBattle::kMagic,
                                             EffectTestBattle::kUnitC, EffectTestBattle::kUnitA};
    for (const std::int32_t filter : {5, 6}) {
        EXPECT_EQ(Indexes(SystemEffectFilter::GetFilterCardList(Filtered(filter), cards, 0,
                                                                battle->GetRandomSync())),
                  expected);
    }
    // The seed type picks the column: rate2 is 1000 + row, so 1012 mod 1, 1013 mod 2 and 1014 mod 3 = 0;
    // the changed rate1 is not read. The count cuts after placing.
    SystemEffectData skill = Filtered(5);
    skill.eRandomSeedType = RandomSeedType::Skill_a1;
    // With this rate1 value the magic card would go to the front, so reading the wrong column
    // would show. The rate2 positions are 0, 1 and 0: B, A, then B, magic, A, then C, B, magic, A,
    // of which the count of 2 leaves C and B.
    battle->rules.SetRandomRate(13, 0);
    EXPECT_EQ(Indexes(SystemEffectFilter::GetFilterCardList(skill, cards, 2, battle->GetRandomSync())),
              (std::vector<std::int64_t>{EffectTestBattle::kUnitC, EffectTestBattle::kUnitB}));
}

// Both rows set a direction and a key, unlike row 6 above, so the key decides the order and not
// the random table.
TEST_F(SystemEffectFilterTest, SortedPicksOrderByTheKeyAndEqualKeysKeepAFixedOrder) {
    CardFilterTable& highestAtk = battle->rules.AddFilter(7);
    highestAtk.sort = SortType::highest;
    highestAtk.sortType = CardFilterType::atk;
    CardFilterTable& lowestCost = battle->rules.AddFilter(8);
    lowestCost.sort = SortType::lowest;
    lowestCost.sortType = CardFilterType::cost;
    const auto& random = battle->GetRandomSync();

    // The magic card has no attack: key 0.
    EXPECT_EQ(Indexes(SystemEffectFilter::GetFilterCardList(Filtered(7), cards, 0, random)),
              (std::vector<std::int64_t>{EffectTestBattle::kUnitA, EffectTestBattle::kUnitB,
                                         EffectTestBattle::kUnitC, EffectTestBattle::kMagic}));
    // The cut follows the sort: the lowest costs are 1 and 2, which are C and A. Cutting first
    // would have left A and B.
    EXPECT_EQ(Indexes(SystemEffectFilter::GetFilterCardList(Filtered(8), cards, 2, random)),
              (std::vector<std::int64_t>{EffectTestBattle::kUnitC, EffectTestBattle::kUnitA}));

    // Equal keys: the later card of the input comes first, since each pick is put in front before the sort.
    const RuntimeCardPtr first = battle->MakeCard(battle->My(), EffectTestBattle::kUnitA);
    const RuntimeCardPtr second = battle->MakeCard(battle->My(), EffectTestBattle::kUnitA);
    const auto tied = SystemEffectFilter::GetFilterCardList(Filtered(7), {first, second}, 0, random);
    EXPECT_EQ(tied, (std::vector<RuntimeCardPtr>{second, first}));
}

// Runs all four cards through one row per case; the type and the quantity must both pass. Inside
// this test C is the class that holds the card constants, so C::kUnitC is one card of it.
TEST_F(SystemEffectFilterTest, RowTestByTypeQuantityAndCondition) {
    struct Case {
        const char* name;
        CardType type;
        CardFilterType filterType;
        FilterCndType filter;
        std::int32_t value;
        std::vector<std::int64_t> expected;
    };
    using C = EffectTestBattle;
    // The bounds are inclusive: B has 4 hit points and passes high 4, and it attacks for 2 and
    // passes low 2. The last case is empty because the magic card costs 3, which is below 4, while
    // B costs 4 but is a unit.
    const Case cases[] = {
        {"units only",
         CardType::unit,
         CardFilterType::none,
         FilterCndType::none,
         0,
         {C::kUnitA, C::kUnitB, C::kUnitC}},
        {"cost equal", CardType::none, CardFilterType::cost, FilterCndType::equal, 3, {C::kMagic}},
        {"cost unequal",
         CardType::none,
         CardFilterType::cost,
         FilterCndType::unequal,
         3,
         {C::kUnitA, C::kUnitB, C::kUnitC}},
        {"hp high", CardType::none, CardFilterType::hp, FilterCndType::high, 4, {C::kUnitA, C::kUnitB}},
        {"atk low", CardType::unit, CardFilterType::atk, FilterCndType::low, 2, {C::kUnitB, C::kUnitC}},
        {"magic with cost high", CardType::magic, CardFilterType::cost, FilterCndType::high, 4, {}},
    };
    for (const Case& c : cases) {
        // A new row for each case keeps the settings of the previous one out.
        CardFilterTable row;
        row.type = c.type;
        row.filterType = c.filterType;
        row.filter = c.filter;
        row.filterValue = c.value;
        std::vector<std::int64_t> passed;
        for (const auto& card : cards) {
            if (SystemEffectFilter::CheckFilter(*card, &row)) {
                passed.push_back(card->cardIndex);
            }
        }
        // The name goes into the failure message, since the line number is the same for all cases
        // of the loop.
        EXPECT_EQ(passed, c.expected) << c.name;
    }
    // Without a row a card passes, in line with the uncut list that an index without a row gives.
    EXPECT_TRUE(SystemEffectFilter::CheckFilter(*cards[0], nullptr));
}

// The targets mix both sides, are out of slot order and include a player side, which is dropped.
// Local units lead in both orders; the deck order runs from the highest slot down, the hand order
// from the lowest up.
TEST_F(SystemEffectFilterTest, BoardReturnsMoveLocalUnitsFirstEachListBySlot) {
    std::vector<UnitBase*> targets{
        &battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 4),
        &battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1),
        &battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 3),
        &battle->Other(),
        &battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 4),
        &battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 2),
    };
    // Flattens the lists in sequence, so one comparison checks which list comes first as well as
    // the order inside it.
    const auto names = [this](const EffectOrderings::UnitLists& lists) {
        std::vector<std::string> all;
        for (const auto& list : lists) {
            for (const BoardUnitBase* unit : list) {
                all.push_back(NameOf(*unit));
            }
        }
        return all;
    };
    EXPECT_EQ(names(EffectOrderings::OrderUnitsForFieldToDeck(targets, battle->mSlots)),
              (std::vector<std::string>{"my/4", "my/3", "my/1", "other/4", "other/2"}));
    EXPECT_EQ(names(EffectOrderings::OrderUnitsForFieldToHand(targets, battle->mSlots)),
              (std::vector<std::string>{"my/1", "my/3", "my/4", "other/2", "other/4"}));
}

}  // namespace
