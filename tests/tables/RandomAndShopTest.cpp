/*
 * Checks weighted random groups, the shop tab lists and the card pack list. The weight tests pin
 * down the mapping from a drawn number to a row, then check that group totals stay correct after
 * reloads and beyond 32 bits. The shop tests fix which products a tab lists and in what order,
 * including the effect of earlier purchases. Rows left out of a group or tab must still be found
 * in the store itself.
 */
#include "tables/CSVReader.h"
#include "tests/tables/StoreFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using ::testing::ElementsAre;

// Builds rows with just a value and a weight. The index and group key keep their defaults, so a
// test that puts the rows into a table must set both.
std::vector<RandomTable> Rows(std::initializer_list<std::pair<std::int64_t, std::int32_t>> valueWeights) {
    std::vector<RandomTable> rows;
    for (const auto& [value, weight] : valueWeights) {
        RandomTable row;
        row.value = value;
        row.probability = weight;
        rows.push_back(row);
    }
    return rows;
}

TEST(WeightedPick, RunningWeightsDecideTheRow) {
    const auto rows = Rows({{1, 1}, {2, 2}, {3, 3}});
    // The weights 1, 2 and 3 give running totals 1, 3 and 6, and the first row whose total is
    // above r wins: r = 2 gives row 2, r = 3 gives row 3. From 6 on no row qualifies, and the
    // first row is returned.
    const std::pair<int, std::int64_t> cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {5, 3}, {6, 1}, {100, 1}};
    for (const auto& [r, value] : cases) {
        EXPECT_EQ(WeightedRandomGroups<RandomTable>::Pick(rows, r).value, value) << r;
    }
}

class RandomAndShopTest : public StoreFixture {};

TEST_F(RandomAndShopTest, GroupsKeepWeightedRowsAndTheirTotals) {
    // Row 2 has weight 0 and can never be drawn, so the group leaves it out.
    Bundle("random.csv",
           "index,randomGroupKey,value,probability\n1,10,100,1\n2,10,200,0\n3,10,300,3\n4,11,400,5");
    Store().LoadItemTable();
    const auto rows = Store().GetRandomGroupAvailableItem(10);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].value, 300);
    EXPECT_FALSE(Store().GetRandomGroupAvailableItem(99));
    EXPECT_FALSE(Store().GetRandomGacha(99));
    EXPECT_EQ(Store().GetRandomGacha(11)->value, 400);
    EXPECT_EQ(Store().FindNullableData<RandomTable>(2)->probability, 0);  // still in the store
}

TEST_F(RandomAndShopTest, ReloadingDoesNotInflateGroupTotals) {
    Bundle("randomStat.csv", "index,randomGroupKey,value,probability\n1,1,5,1\n2,1,-2,1\n3,1,9,2");
    Bundle("randomGroupKeyFind.csv",
           "index,randomGroupKey,randomGroupKeyValue,probability\n1,1,10,1\n2,1,11,3");
    // Both loads run twice, so totals that were added to instead of rebuilt would show up below.
    Store().LoadCardTable();
    Store().LoadItemTable();
    Store().LoadCardTable();
    Store().LoadItemTable();
    // Draws up to the total must land on real rows: with weights 1 and 3, r = 3 is the second row.
    std::map<std::int32_t, int> seen;
    for (int i = 0; i < 400; ++i)
        ++seen[Store().GetRandomGroupKeyFindGacha(1)->randomGroupKeyValue];
    // Weights 1 and 3 should give about 100 and 300 of 400 draws. If the total had doubled to 8, r
    // from 4 to 7 would fall back to the first row, and value 10 would lead. The factor 2 leaves
    // room for chance.
    EXPECT_GT(seen[11], seen[10] * 2);
    float min = 1, max = 1;
    Store().GetRandomMinMaxValue(1, min, max);
    EXPECT_EQ(min, -2.0f);
    EXPECT_EQ(max, 9.0f);
    // An unknown group still writes both outputs, so the -2 and 9 from the call before do not
    // linger.
    Store().GetRandomMinMaxValue(7, min, max);
    EXPECT_EQ(min, 0.0f);
    EXPECT_EQ(max, 0.0f);
}

TEST(WeightedGroups, StoredTotalsMatchTheRowsAfterARebuild) {
    Table<RandomTable> table;
    for (const auto& row : Rows({{1, 2}, {2, 3}})) {
        RandomTable keyed = row;
        keyed.index = static_cast<std::int32_t>(row.value);
        keyed.randomGroupKey = 4;
        table.InsertOrAssign(keyed.index, keyed);
    }
    WeightedRandomGroups<RandomTable> groups;
    groups.Rebuild(&table);
    // The second Rebuild must replace the totals: 2 + 3 = 5, not 10.
    groups.Rebuild(&table);
    EXPECT_EQ(groups.StoredTotal(4), 5);
}

TEST(WeightedGroups, WeightsAddUpPastThe32BitRange) {
    const auto table = CSVReader::Read<RandomTable>(
        "index,randomGroupKey,value,probability\n1,4,1,2147483647\n2,4,2,2147483647\n");
    WeightedRandomGroups<RandomTable> groups;
    groups.Rebuild(&table);
    EXPECT_EQ(groups.StoredTotal(4), 4294967294);
    std::int64_t asked = 0;
    // Draw passes the group total to the callback as an exclusive upper bound. Returning the
    // largest allowed number must reach the last row, whose range starts at 2147483647.
    const auto last = groups.Draw(4, [&](std::int64_t maxExclusive) {
        asked = maxExclusive;
        return maxExclusive - 1;
    });
    EXPECT_EQ(asked, 4294967294);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->value, 2);
}

TEST_F(RandomAndShopTest, ShopTabsListProductsOnSaleWithSoldOutLast) {
    Bundle("shop.csv",
           "index,tab,onSale,sort,limitCount\n"
           "1,1,1,10,2\n"
           "2,1,1,20,2\n"
           "3,1,0,99,0\n"
           "4,1,1,10,0\n"
           "5,2,1,1,0\n");
    std::map<std::int32_t, std::int32_t> purchases{{2, 2}, {4, 0}};
    // The lookup captures the local map by reference, so the map must outlive the store's use of
    // it. No record gives nullopt, which differs from a record of 0 purchases.
    Store().SetPurchaseCountLookup([&](std::int32_t id) -> std::optional<std::int32_t> {
        const auto found = purchases.find(id);
        return found == purchases.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
    });
    Store().LoadShopTable();
    // Within the available and the sold-out products a higher sort value comes first, so sold-out
    // 2 with sort 20 precedes 4 with sort 10. Product 1 has no purchase record and counts as
    // available.
    std::vector<std::int32_t> order;
    for (const ShopTable& product : Store().GetTabShopTableList(1))
        order.push_back(product.index);
    // 2 is bought out; 4 has a limit of 0 and a record, so it counts as sold out too.
    EXPECT_THAT(order, ElementsAre(1, 2, 4));
    EXPECT_TRUE(Store().GetTabShopTable(1, 4));
    // Product 3 is not on sale, so its own tab does not return it. The next check asks for product
    // 1 under the wrong tab.
    EXPECT_FALSE(Store().GetTabShopTable(1, 3));
    EXPECT_FALSE(Store().GetTabShopTable(2, 1));
    EXPECT_TRUE(Store().GetTabShopTableList(7).empty());
    EXPECT_TRUE(Store().FindNullableData<ShopTable>(3));
}

TEST_F(RandomAndShopTest, ShopOrderWithoutPurchasesIsSortThenIndex) {
    // Sort runs from high to low and equal values are ordered by rising index, so 5 comes before 9
    // although its row is later.
    Bundle("shop.csv", "index,tab,onSale,sort\n9,1,1,10\n3,1,1,20\n5,1,1,10\n");
    Store().LoadShopTable();
    std::vector<std::int32_t> order;
    for (const ShopTable& product : Store().GetTabShopTableList(1))
        order.push_back(product.index);
    EXPECT_THAT(order, ElementsAre(3, 5, 9));
}

TEST_F(RandomAndShopTest, CardPackListFollowsTheStore) {
    Bundle("cardPack.csv", "index,randomId\n2,1\n1,2");
    Store().LoadItemTable();
    ASSERT_EQ(Store().CardPackList().size(), 2u);
    // The list keeps the order of the file, so index 2 comes first, while the getter looks up by
    // index.
    EXPECT_EQ(Store().CardPackList()[0].index, 2);
    EXPECT_EQ(Store().GetCardPackTable(1)->randomId, 2);
    // A card pack with index 1 exists, but the item getter must not return it.
    EXPECT_FALSE(Store().GetItemTable(1));
}

}  // namespace
