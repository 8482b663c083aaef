/*
 * Pins down the order of the card list for each sort button, including how ties are broken. The
 * tests build CardOrderKey records by hand, sort them through CardListOrder and compare the
 * resulting serials, so neither tables nor windows take part.
 */
#include "screens/cards/CardListOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The arguments follow the column order given above Cards(), except that the serial comes first
// and types sit between index and attack.
CardOrderKey Key(int64_t cardSN, int32_t cost, int32_t grade, int64_t index, int32_t type, int32_t atk,
                 int32_t hp) {
    CardOrderKey key;
    key.cardSN = cardSN;
    key.cost = cost;
    key.grade = grade;
    key.index = index;
    key.type = type;
    key.atk = atk;
    key.hp = hp;
    return key;
}

std::vector<int64_t> Serials(const std::vector<CardOrderKey>& keys) {
    std::vector<int64_t> serials;
    for (const CardOrderKey& key : keys)
        serials.push_back(key.cardSN);
    return serials;
}

constexpr int32_t kUnit = 2;
constexpr int32_t kMagic = 3;

// Serial: cost, grade, index, type, attack, HP. Each pair of neighbours differs where one order's key
// decides and another's does not.
std::vector<CardOrderKey> Cards() {
    return {
        Key(1, 10, 1, 2001, kUnit, 5, 5), Key(2, 0, 1, 2002, kUnit, 1, 9), Key(3, 3, 4, 2003, kUnit, 7, 1),
        Key(4, 3, 2, 2004, kUnit, 7, 1),  Key(5, 3, 4, 2003, kUnit, 9, 1), Key(6, 2, 1, 3001, kMagic, 0, 0),
        Key(7, 3, 4, 2003, kUnit, 9, 3),
    };
}

TEST(CardListOrderTest, EachOrderAppliesItsKeysInPrecedence) {
    struct Case {
        CardSortType sortType;
        std::vector<int64_t> expected;
    };
    // Switching between the highest and lowest button turns round the leading key only. Cards 7,
    // 5, 3 and 4 all cost 3 and keep that order under both cost buttons: grade 4 comes before
    // grade 2, then attack 9 before 7, then HP 3 before 1.
    const Case cases[] = {
        // Cost 0 first: "highest" names the button, not the direction.
        {CardSortType::Cost_highest, {2, 6, 7, 5, 3, 4, 1}},
        {CardSortType::Cost_lowest, {1, 7, 5, 3, 4, 6, 2}},
        {CardSortType::Grade_highest, {2, 6, 1, 4, 7, 5, 3}},
        {CardSortType::Grade_lowest, {7, 5, 3, 4, 2, 6, 1}},
        // Units before magic, whatever the attack.
        {CardSortType::ATK_highest, {2, 1, 3, 4, 7, 5, 6}},
        {CardSortType::ATK_lowest, {7, 5, 3, 4, 1, 2, 6}},
        {CardSortType::HP_highest, {5, 3, 4, 7, 1, 2, 6}},
        {CardSortType::HP_lowest, {2, 1, 7, 5, 3, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sortType));
        EXPECT_EQ(CardListOrder::Sort(Cards(), c.sortType), c.expected);
    }
}

TEST(CardListOrderTest, AnUnknownOrderAndEqualCardsKeepTheInputOrder) {
    EXPECT_EQ(CardListOrder::Sort(Cards(), static_cast<CardSortType>(42)), Serials(Cards()));

    // The serials go in descending, so a sort that fell back on the serial for equal cards would
    // give 7, 8, 9 and fail.
    std::vector<CardOrderKey> twins = {Key(9, 1, 1, 2001, kUnit, 1, 1), Key(8, 1, 1, 2001, kUnit, 1, 1),
                                       Key(7, 1, 1, 2001, kUnit, 1, 1)};
    EXPECT_EQ(CardListOrder::SortEditDeck(twins), (std::vector<int64_t>{9, 8, 7}));
}

}  // namespace
