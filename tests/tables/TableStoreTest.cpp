/*
 * Checks how the table store adds, keeps, clears and looks up rows, using small files held in
 * memory. Most tests go through the fixture's store; the two without it begin by destroying the
 * instance, to see what the static lookups do when there is no store.
 */
#include "tables/OvaTable.h"
#include "tables/StageTable.h"
#include "tests/tables/StoreFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// A null table and an empty one both give an empty list, so a test that must tell them apart
// checks the pointer itself. The keys come in the table's own order.
template <class Row>
std::vector<std::int32_t> KeysOf(const Table<Row>* table) {
    std::vector<std::int32_t> keys;
    if (table != nullptr) {
        for (const auto& entry : *table)
            keys.push_back(entry.first);
    }
    return keys;
}

class TableStoreTest : public StoreFixture {};

TEST_F(TableStoreTest, LaterFilesOnlyAddKeysTheTableLacks) {
    Bundle("a.csv", "index,text\n1,one\n2,two");
    // Key 2 stands in both files. The second load still answers true, but it adds only 3 and
    // leaves "two" in place.
    Bundle("b.csv", "index,text\n2,TWO\n3,three");
    EXPECT_TRUE(Store().AddTable<TextTable>("a.csv"));
    EXPECT_TRUE(Store().AddTable<TextTable>("b.csv"));
    EXPECT_THAT(KeysOf(Store().FindTable<TextTable>()), ElementsAre(1, 2, 3));
    EXPECT_EQ(Store().FindNullableData<TextTable>(2)->text, "two");
}

TEST_F(TableStoreTest, MissingFileAnswersFalseAndKeepsTheTable) {
    Bundle("a.csv", "index,text\n1,one");
    ASSERT_TRUE(Store().AddTable<TextTable>("a.csv"));
    EXPECT_FALSE(Store().AddTable<TextTable>("missing.csv"));
    EXPECT_FALSE(Store().AddTableFromResources<ResourceTextTable>("missing.csv"));
    EXPECT_THAT(KeysOf(Store().FindTable<TextTable>()), ElementsAre(1));
    // A failed first load must not leave an empty table behind; the lookup still answers null.
    EXPECT_EQ(Store().FindTable<ResourceTextTable>(), nullptr);
}

TEST_F(TableStoreTest, AFileWithoutLinesGivesAnEmptyBundleTable) {
    // The same empty text is judged differently by side: the bundle load answers true and
    // registers a table without rows, the built-in load answers false.
    Bundle("empty.csv", "");
    BuiltIn("empty.csv", "");
    EXPECT_TRUE(Store().AddTable<CardTable>("empty.csv"));
    ASSERT_NE(Store().FindTable<CardTable>(), nullptr);
    EXPECT_TRUE(Store().FindTable<CardTable>()->Empty());
    EXPECT_FALSE(Store().AddTableFromResources<ResourceTextTable>("empty.csv"));
}

TEST_F(TableStoreTest, ClearPatchDataKeepsOnlyBuiltInTables) {
    Bundle("card.csv", "index,name\n1,10");
    BuiltIn("text.csv", "index,text\n100000001,hello");
    BuiltIn("europe.csv", "index,code,country\n1,de,Germany");
    ASSERT_TRUE(Store().AddTable<CardTable>("card.csv"));
    ASSERT_TRUE(Store().AddTableFromResources<ResourceTextTable>("text.csv"));
    ASSERT_TRUE(Store().AddTableFromResources<EuropeTable>("europe.csv"));
    Store().ClearPatchData();
    EXPECT_EQ(Store().FindTable<CardTable>(), nullptr);
    EXPECT_THAT(KeysOf(Store().FindTable<ResourceTextTable>()), ElementsAre(100000001));
    EXPECT_NE(Store().FindTable<EuropeTable>(), nullptr);
}

TEST_F(TableStoreTest, MissingTablesAndKeysAnswerDefaults) {
    ItemTable item;
    // The 99 is there to be overwritten: a failed lookup resets the caller's row to its defaults
    // instead of leaving the old values in it.
    item.index = 99;
    EXPECT_FALSE(Store().FindData(5, item));
    EXPECT_EQ(item.index, 0);
    EXPECT_FALSE(GameTableManager::GetNullableData<OvaTable>(1));
    Bundle("stage.csv", "index,stageMode\n3,PVE");
    ASSERT_TRUE(Store().AddTable<StageTable>("stage.csv"));
    EXPECT_FALSE(Store().FindNullableData<StageTable>(4));
    StageTable stage;
    EXPECT_TRUE(GameTableManager::GetData(3, stage));
    EXPECT_EQ(stage.stageMode, StageModeType::PVE);
}

TEST(TableStoreWithoutInstance, StaticLookupsDoNotCreateTheStore) {
    // This test stays off the fixture because SetUp there calls Instance(), which would create the
    // very store whose absence is tested.
    GameTableManager::DestroyInstanceForTests();
    ItemTable item;
    EXPECT_FALSE(GameTableManager::GetData(1, item));
    EXPECT_FALSE(GameTableManager::GetNullableData<ItemTable>(1));
    EXPECT_EQ(GameTableManager::GetRow<ItemTable>(1), nullptr);
    EXPECT_FALSE(GameTableManager::IsInstance());
}

TEST(TableStoreWithoutInstance, TheLiveStoreIsTheInstanceOnlyWhileItExists) {
    GameTableManager::DestroyInstanceForTests();
    EXPECT_EQ(GameTableManager::Live(), nullptr);
    const GameTableManager& made = GameTableManager::Instance();
    EXPECT_EQ(GameTableManager::Live(), &made);
    GameTableManager::DestroyInstanceForTests();
    // Nothing is left pointing at the destroyed store.
    EXPECT_EQ(GameTableManager::Live(), nullptr);
    EXPECT_EQ(GameTableManager::GetRow<ItemTable>(1), nullptr);
    // Asked again after GetRow() to see that the lookup itself did not bring a store back.
    EXPECT_EQ(GameTableManager::Live(), nullptr);
}

TEST_F(TableStoreTest, ABundlePassReplacesTheDownloadedRows) {
    Bundle("card.csv", "index,name,magic\n1,10,1\n2,20,1");
    // The cards name magic row 1, which this file supplies with all its other columns left out.
    Bundle("magic.csv", "index\n1");
    Store().LoadBundleTablesNow();
    ASSERT_EQ(Store().FindTable<CardTable>()->Size(), 2u);
    // Replaces the file in the shared map, so the second pass reads new text. If that pass only
    // added to the table, keys 1 and 2 would still be there; finding just 3 shows that the old
    // rows went first. The joined record of card 1 must be gone as well.
    Bundle("card.csv", "index,name,magic\n3,30,1");
    Store().LoadBundleTablesNow();
    EXPECT_THAT(KeysOf(Store().FindTable<CardTable>()), ElementsAre(3));
    EXPECT_FALSE(Store().GetCardWappingTable(1));
    EXPECT_TRUE(Store().GetCardWappingTable(3));
}

}  // namespace
