/*
 * Covers the tables behind player progress: tiers and season rewards, stages with their decks and
 * difficulty, and quests with their achievement chains. Most tests register CSV text, call one
 * load method and then query the store, while the tier gauge and quest text tests call the helpers
 * directly. Many cases sit on a band edge or ask for something absent, because the getters must
 * then give an empty result, a null pointer or 0.
 */
#include "tables/CSVReader.h"
#include "tables/QuestExtensions.h"
#include "tables/TierIndex.h"
#include "tests/tables/StoreFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class ProgressionTest : public StoreFixture {};

TEST_F(ProgressionTest, TierLookupsAndLevelUpGauge) {
    // Tiers 2 and 3 share the highest reward rate to test the tie, and tier 2 has no successor
    // because its nextTier is 0.
    Bundle("tier.csv",
           "index,nextTier,wpMin,wpMax,dailyRewardRate\n1,2,0,99,1\n2,0,100,199,3\n3,0,200,299,3");
    Store().LoadTierTable();
    // The gauge is the distance from this tier's wpMin divided by the distance to the next tier's
    // wpMin: 50 / 100 = 0.5. Without a next tier it is full, as for 150, and outside all tiers it
    // is 0.
    const std::pair<int, float> gauges[] = {{50, 0.5f}, {99, 1.0f}, {0, 0.0f}, {150, 1.0f}, {500, 0.0f}};
    for (const auto& [points, gauge] : gauges) {
        EXPECT_FLOAT_EQ(Store().GetTierLevelUpPercentGauge(points), gauge) << points;
    }
    EXPECT_EQ(Store().GetCurrentTierTableByPoint(99)->index, 1);
    // At 99, the wpMax of tier 1, no next tier is returned, while 98 still gets tier 2. That is
    // why the gauge above is 1.0 at 99 and not 0.99.
    EXPECT_FALSE(Store().GetNextTierTable(99));
    EXPECT_EQ(Store().GetNextTierTable(98)->index, 2);
    EXPECT_FALSE(Store().GetCurrentTierTableByPoint(300));
    EXPECT_EQ(Store().GetHighTierIndex(), 2);  // the first of the largest rate
    EXPECT_EQ(Store().GetHighTierTable()->index, 2);
}

TEST(TierGauge, SpansAcrossThe32BitRangeAndEmptySpans) {
    struct Case {
        const char* tiers;
        std::int32_t points;
        float gauge;
    };
    // The first span does not fit in 32 bits, so the subtraction needs a wider type: (1 + 2^31) /
    // (2^32 - 1) is about 0.5. The second span is 0 and must give 0 instead of a division by zero.
    const Case cases[] = {
        // From the lowest to the highest point the span is 2^32 - 1.
        {"1,2,-2147483648,2147483646\n2,0,2147483647,2147483647", 1, 0.5f},
        // The next tier starts where this one does.
        {"1,2,10,20\n2,0,10,30", 15, 0.0f},
    };
    for (const Case& c : cases) {
        const auto tiers = CSVReader::Read<TierTable>(std::string("index,nextTier,wpMin,wpMax\n") + c.tiers);
        EXPECT_FLOAT_EQ(TierIndex::GetTierLevelUpPercentGauge(&tiers, c.points), c.gauge) << c.tiers;
    }
}

TEST_F(ProgressionTest, SeasonRewardsByRankingBand) {
    Bundle("rankReward.csv", "index,season,rankMin,rankMax\n1,1,1,3\n2,1,4,10\n3,2,1,100");
    // The season rewards are loaded together with the tiers.
    Store().LoadTierTable();
    EXPECT_EQ(Store().GetSeasonRewardByRanking(1, 5)->index, 2);
    // Season 1 ends at rank 10. The band of season 2 would hold rank 11, but it must not be used.
    EXPECT_FALSE(Store().GetSeasonRewardByRanking(1, 11));
    EXPECT_FALSE(Store().GetSeasonRewardByRanking(9, 1));
    EXPECT_EQ(Store().GetSeasonRewardList(1)->size(), 2u);
    EXPECT_EQ(Store().GetSeasonRewardList(9), nullptr);
}

TEST_F(ProgressionTest, StagesByModeAndTheFirstStageOfAMode) {
    // Lists with a comma are quoted so that the CSV reader keeps them in one field.
    Bundle("stage.csv",
           "index,stageMode,deckAiList,deckUser\n"
           "7,REPLAY,{1},0\n"
           "11,PVE,\"{1,2}\",0\n"
           "12,FRIEND,{},3\n"
           "21,PVP,{2},0\n"
           "1,Tutorial,{1},3\n");
    Bundle("deck.csv", "index,cardList\n1,\"{10,11}\"\n2,{12}\n3,{13}");
    Bundle("stageMode.csv", "index,stageMode,title\n1,PVE,100\n2,PVE,200\n3,PVP,300");
    Bundle("difficulty.csv", "index,gapMin,gapMax\n1,-5,-1\n2,0,5\n3,3,10");
    Store().LoadStageTable();
    EXPECT_THAT(Store().GetStageTable(1)->Size(), 2u);  // PVE and FRIEND together
    EXPECT_EQ(Store().GetStageTable(0)->Size(), 1u);
    EXPECT_EQ(Store().GetStageTable(4), nullptr);
    EXPECT_TRUE(Store().FindNullableData<StageTable>(7));  // a REPLAY stage belongs to no map
    // Pairs of mode and first stage. Mode 3 finds FRIEND stage 12 although that stage is stored in
    // map 1 with the PVE stages; modes without stages give 0.
    const std::pair<int, int> firsts[] = {{0, 1}, {1, 11}, {2, 21}, {3, 12}, {4, 0}, {9, 0}};
    for (const auto& [mode, stage] : firsts)
        EXPECT_EQ(Store().GetModeFirstStageIndex(mode), stage) << mode;
    // Two rows are marked PVE, and the first one is kept.
    EXPECT_EQ(Store().GetStageModeTable(1)->title, 100);
    EXPECT_FALSE(Store().GetStageModeTable(3));
    EXPECT_EQ(Store().GetMyDeckTable(12)->index, 3);
    EXPECT_FALSE(Store().GetMyDeckTable(11));
    EXPECT_FALSE(Store().GetOtherDeckTable(12));  // empty list
    EXPECT_EQ(Store().GetOtherDeckTable(21)->index, 2);
    // Stage 11 lists two decks and one is picked at random. Both are accepted on each draw, so the
    // test cannot fail by chance.
    for (int i = 0; i < 20; ++i) {
        const auto deck = Store().GetOtherDeckTable(11);
        ASSERT_TRUE(deck);
        EXPECT_TRUE(deck->index == 1 || deck->index == 2);
    }
    // The gap is the first grade minus the second, 10 - 6 = 4. Bands 2 and 3 both contain it.
    EXPECT_EQ(Store().GetStageDifficultyTableByGrade(10, 6)->index, 2);  // the first band that holds 4
    EXPECT_FALSE(Store().GetStageDifficultyTableByGrade(0, 20));
}

TEST_F(ProgressionTest, FriendModeWithoutFriendStagesHasNoFirstStage) {
    // The PVE stage shares a map with FRIEND stages, so mode 3 must check the stage's own mode and
    // not return 11.
    Bundle("stage.csv", "index,stageMode\n11,PVE\n");
    Store().LoadStageTable();
    EXPECT_EQ(Store().GetModeFirstStageIndex(3), 0);
}

TEST_F(ProgressionTest, QuestsByKindAndAchievementChains) {
    // Group 5 is a complete chain from 11 to 12. Group 6 has a next of 99 that no row defines.
    Bundle("quest.csv",
           "index,next,group,type,require,cndTurn,cond1,cond2,desc\n"
           "1,0,0,Daily,3,0,0,0,0\n"
           "2,0,0,Weekly,1,0,0,0,0\n"
           "11,12,5,Once,1,0,0,0,0\n"
           "12,0,5,Once,2,0,0,0,0\n"
           "13,99,6,Once,1,0,0,0,0\n"
           "21,0,0,Profile,1,0,0,0,0\n");
    Store().LoadQuestTable();
    EXPECT_EQ(Store().GetQuestTable(0)->Size(), 2u);  // an unknown type name reads as Daily
    EXPECT_EQ(Store().GetQuestTable(3), nullptr);
    // Kind 2 holds Profile quests and kind 1 holds Once quests, so quest 21 is found under 2 and
    // missing under 1.
    EXPECT_EQ(Store().GetQuestData(2, 21)->index, 21);
    EXPECT_FALSE(Store().GetQuestData(1, 21));
    EXPECT_EQ(Store().GetQuestOnceGroupFirstData(5)->index, 11);
    EXPECT_FALSE(Store().GetQuestOnceGroupFirstData(7));
    EXPECT_EQ(Store().GetQuestOnceGroupNextData(5, 11)->index, 12);
    EXPECT_FALSE(Store().GetQuestOnceGroupNextData(5, 12));  // last step
    EXPECT_FALSE(Store().GetQuestOnceGroupNextData(6, 13));  // next names no achievement
    EXPECT_FALSE(Store().GetQuestOnceGroupNextData(6, 11));  // not in that chain
    ASSERT_NE(Store().AchievementGroupDatas().Find(5), nullptr);
    EXPECT_EQ(Store().AchievementGroupDatas().Find(5)->Size(), 2u);
}

TEST(QuestDescription, ReplacesEveryPlaceholderAsText) {
    QuestTable quest;
    quest.require = 3;
    quest.cndTurn = 5;
    quest.cond1 = -1;
    quest.cond2 = 7;
    // {0} to {3} stand for require, cndTurn, cond1 and cond2. This is plain text replacement, so
    // {4} and {0:d2} stay as written, unlike card descriptions, where d2 is applied.
    EXPECT_EQ(QuestExtensions::FillDescription("{1} and {1}: {0}/{2}/{3} {4} {0:d2}", quest),
              "5 and 5: 3/-1/7 {4} {0:d2}");
}

}  // namespace
