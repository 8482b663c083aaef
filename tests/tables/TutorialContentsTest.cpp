/*
 * Checks the tables that the store regroups after reading: content switches by domain, tutorial
 * steps by stage, and window templates by id and preload state. Each test writes its files, calls
 * the matching loader and compares the lookups with values worked out by hand from the rows.
 */
#include "tests/tables/StoreFixture.h"

#include <gmock/gmock.h>

namespace {

class TutorialContentsTest : public StoreFixture {};

TEST_F(TutorialContentsTest, ContentSwitchesReadTheColumnOfTheDomain) {
    // Row 3 repeats mission and row 2 of the next file repeats tutorial 4. The first row wins each
    // time, so the 5s and 9s never show up in the answers, and each repeat is logged as an error.
    Bundle("contents.csv",
           "index,contentsType,Dev,Qa,Production\n1,mission,1,0,0\n2,ranking,0,1,2\n3,mission,5,5,5");
    Bundle("contents_tutorial.csv", "index,tutorial,Dev,Qa,Production\n1,4,1,2,3\n2,4,9,9,9");
    // Expected values for mission, ranking and tutorial 4. Qa reads 0, 1 and 2 from its column;
    // Beta has no column of its own and reads the one of Dev.
    const std::pair<ContentsSwitchIndex::Domain, std::array<int, 3>> cases[] = {
        {ContentsSwitchIndex::Domain::Beta, {1, 0, 1}},
        {ContentsSwitchIndex::Domain::Dev, {1, 0, 1}},
        {ContentsSwitchIndex::Domain::Qa, {0, 1, 2}},
        {ContentsSwitchIndex::Domain::Production, {0, 2, 3}},
    };
    for (const auto& [domain, values] : cases) {
        // The store is loaded again in each round, so values from the round before must not
        // survive: mission goes from 1 under Dev to 0 under Qa.
        Store().SetConnectDomainType(domain);
        Store().LoadContentsTable();
        EXPECT_EQ(Store().GetContentsWappingTableValue(ContentsType::mission), values[0]);
        EXPECT_EQ(Store().GetContentsWappingTableValue(ContentsType::ranking), values[1]);
        EXPECT_EQ(Store().GetContentsTutorialWappingTableValue(4), values[2]);
    }
    // A type or tutorial without a row answers 0, the same as one switched off.
    EXPECT_EQ(Store().GetContentsWappingTableValue(ContentsType::pot), 0);
    EXPECT_EQ(Store().GetContentsTutorialWappingTableValue(5), 0);
    EXPECT_TRUE(mLog.Contains("contentsType already 데이터 타입 에러!"));
    EXPECT_TRUE(mLog.Contains("ContentsTutorialTableWrapping already 데이터 타입 에러!"));
}

TEST_F(TutorialContentsTest, TutorialStepsGroupByStageInFileOrder) {
    // The offset is quoted because it holds a comma; it is read as the two numbers 0 and 120. Step
    // 4 comes last in the file, after a row of stage 2, and must stay last in its group rather
    // than be sorted before 5.
    Bundle("tutorialBE.csv",
           "index,stage,nextStep,ballonOffset\n5,1,6,\"{0,120}\"\n6,1,0,{}\n9,2,0,{}\n4,1,0,{}");
    Store().LoadTutorialTable();
    const auto* steps = Store().GetTutorialBEStageData(1);
    ASSERT_NE(steps, nullptr);
    std::vector<std::int32_t> order;
    for (const auto& entry : *steps)
        order.push_back(entry.first);
    EXPECT_THAT(order, ::testing::ElementsAre(5, 6, 4));
    EXPECT_THAT(steps->Find(5)->ballonOffset, ::testing::ElementsAre(0, 120));
    EXPECT_EQ(Store().GetTutorialBEStageData(3), nullptr);
    EXPECT_EQ(Store().FindNullableData<TutorialBETable>(9)->stage, 2);
}

TEST_F(TutorialContentsTest, WindowTemplatesSplitByIdAndPreloadBundleRowsFirst) {
    // Both sides define 29999 and 30000 with different paths, to show the border: ids below 30000
    // are answered from the built-in file, and 30000 from the bundle.
    BuiltIn("uiprefab.csv",
            "index,bundle,preloadstate,path\n29999,0,2,UI/BuiltIn\n30000,0,2,UI/BuiltInHigh\n1,2,0,UI/Plain");
    Bundle("uiprefab.csv",
           "index,bundle,preloadstate,path\n29999,1,0,UI/BundleLow\n30000,1,2,UI/Bundle\n30001,1,3,UI/Stage");
    Store().LoadResourcesTablesNow();
    Store().LoadUIPrefabTable();
    EXPECT_EQ(Store().GetPrefabData(29999)->GetPath(), "UI/BuiltIn");
    EXPECT_EQ(Store().GetPrefabData(30000)->GetPath(), "UI/Bundle");
    EXPECT_TRUE(Store().GetPrefabData(30000)->GetBundle());
    EXPECT_FALSE(Store().GetPrefabData(1)->GetBundle());  // bundle 2 is not 1
    EXPECT_EQ(Store().GetPrefabData(40000), nullptr);
    const auto* lobby = Store().GetUIPreLoadingData(PreLoadType::Lobby);
    ASSERT_NE(lobby, nullptr);
    std::vector<std::string> paths;
    for (const auto& prefab : *lobby)
        paths.push_back(prefab->GetPath());
    // State 2 is the lobby's list. Id 30000 appears from both sides, so the split by id that rules
    // GetPrefabData() does not apply here.
    EXPECT_THAT(paths, ::testing::ElementsAre("UI/Bundle", "UI/BuiltIn", "UI/BuiltInHigh"));
    // A state without rows answers null, not an empty list.
    EXPECT_EQ(Store().GetUIPreLoadingData(PreLoadType::Always), nullptr);
    // The lists hold their own rows: reloading the downloaded tables leaves them valid.
    Store().ClearPatchData();
    EXPECT_EQ((*lobby)[0]->GetPath(), "UI/Bundle");
    EXPECT_FALSE(Store().GetWidgetSwitchTable("UIWindowLobby"));
}

TEST_F(TutorialContentsTest, SystemEffectRowsAnswerIsGood) {
    // The column is a code, not a flag: 1 means good and 2 does not, so a test for nonzero would
    // get the second row wrong.
    Bundle("systemEffect.csv", "index,systemEffect,isGood\n9050,U_Atk_Add,1\n9060,U_Atk_Sub,2\n");
    Store().LoadCardTable();
    EXPECT_TRUE(Store().FindNullableData<SystemEffectTable>(9050)->IsGood());
    EXPECT_FALSE(Store().FindNullableData<SystemEffectTable>(9060)->IsGood());
}

}  // namespace
