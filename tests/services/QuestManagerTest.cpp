/*
 * Checks which quests QuestManager counts for a battle event and how far. The fixture swaps the
 * sample quest table for six rows of its own and answers the manager's questions about the player
 * from FakePlayer. An event carries a sub type, two values and an amount; the amount is added to
 * each matching row of the daily, achievement and profile families. Counts() flattens the records
 * so that whole families can be compared at once. The last test sends events through the battle
 * feedback interface to the shared manager.
 */
#include "services/QuestManager.h"

#include <gtest/gtest.h>

#include <map>

#include "services/IQuestPlayerState.h"
#include "services/QuestBattleFeedback.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"

namespace {

// Daily 1 and 2, achievement group 5 of steps 10 then 11, profile quests 20 and 21.
constexpr const char* kQuests =
    "index,next,step,group,sort,type,subType,cndTurn,cond1Type,cond1,cond2Type,cond2,reset,require,tier,"
    "rewardId,rewardcount,desc\n"
    "1,0,1,0,1,Daily,win,0,Above,10,equal,0,True,1,0,10,100,0\n"
    "2,0,1,0,2,Daily,dmg,5,equal,0,equal,0,True,1,0,10,100,0\n"
    "10,11,1,5,1,Once,useCard,0,equal,3,equal,0,False,1,0,10,100,0\n"
    "11,0,2,5,2,Once,useCard,0,equal,2,equal,0,False,1,0,10,100,0\n"
    "20,0,1,0,1,Profile,useCard,0,equal,3,equal,0,False,1,0,10,100,0\n"
    "21,0,1,0,2,Profile,useCard,0,Below,0,equal,0,False,1,0,10,100,0\n";

// The tests change these fields directly, and the manager sees the change at the next event
// because it holds a pointer to this object.
struct FakePlayer : IQuestPlayerState {
    bool counts = true;
    std::int32_t turn = 0;
    std::vector<std::int32_t> dailies{1, 2, 99};  // 99 has no row
    std::map<std::int32_t, std::int32_t> completed;

    bool CountsQuests() const override { return counts; }
    std::int32_t GetLocalUsedTurnCount() const override { return turn; }
    std::vector<std::int32_t> GetDailyQuestIndexes() const override { return dailies; }
    // A group without a completed step gives nullopt, which makes the manager count the group's
    // first step.
    std::optional<std::int32_t> GetCompletedAchievement(std::int32_t group) const override {
        const auto found = completed.find(group);
        return found == completed.end() ? std::nullopt : std::optional(found->second);
    }
};

// Keyed by the quest key inside each record, not by the container's own key.
std::map<std::int32_t, std::int32_t> Counts(const QuestCompleteCountDatas& counts) {
    std::map<std::int32_t, std::int32_t> plain;
    for (const auto& [key, record] : counts.Datas)
        plain[record->mQuestKey] = record->mCompleteCount;
    return plain;
}

class QuestManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Replaces the text of the quest table alone and passes the other sample tables through
        // unchanged. The tables are loaded before Init is called.
        engine::testing::LoadSampleBundleTables([](std::string_view path, std::string text) {
            return path.find("quest.csv") != std::string_view::npos ? std::string(kQuests) : text;
        });
        quests.SetPlayerState(&player);
        quests.Init();
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }
    // The card kind is the first value, compared with cond1. The second value, 4, does not matter
    // to these rows, as their cond2 is 0.
    void PlayCard(std::int64_t cardKind) {
        quests.UpdateQuestCompleteCountData(QuestSubType::useCard, cardKind, 4, 1);
    }

    FakePlayer player;
    QuestManager quests;
};

TEST(QuestConditionTest, ConditionsFollowTheirTypeTurnAndZeroRule) {
    QuestTable above{.index = 1, .cond1Type = QuestConditionType::Above, .cond1 = 10};
    QuestTable below{.index = 1, .cond1Type = QuestConditionType::Below, .cond1 = 3};
    // The turn must be below cndTurn: turn 4 holds and turn 5 does not. A cndTurn of 0 sets no
    // limit, as the other rows hold at turn 0.
    QuestTable beforeTurn5{.index = 1, .cndTurn = 5};
    // A condition value of 0 is not compared at all, so 77 passes although the type is equal.
    QuestTable ignored{.index = 1, .cond1Type = QuestConditionType::equal, .cond1 = 0};
    QuestTable secondValue{.index = 1, .cond2Type = QuestConditionType::equal, .cond2 = 2};
    QuestTable noIndex{.index = 0};
    // Above and Below include their limit: 10 passes Above 10, and 3 passes Below 3 while 4 does
    // not. A row with index 0 fails whatever the values are.
    const struct {
        const QuestTable& row;
        std::int32_t turn;
        std::int64_t value1, value2;
        bool holds;
    } cases[] = {
        {above, 0, 10, 0, true},   {above, 0, 9, 0, false},      {below, 0, 3, 0, true},
        {below, 0, 4, 0, false},   {beforeTurn5, 4, 0, 0, true}, {beforeTurn5, 5, 0, 0, false},
        {ignored, 0, 77, 0, true}, {secondValue, 0, 0, 2, true}, {secondValue, 0, 0, 3, false},
        {noIndex, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // The message works out the case's position from its address in the array, since several
        // cases share a row.
        EXPECT_EQ(QuestManager::CheckCondtion(c.row, c.turn, c.value1, c.value2), c.holds)
            << "row " << &c - cases << " turn " << c.turn << " values " << c.value1 << "," << c.value2;
    }
}

TEST_F(QuestManagerTest, EachFamilyCountsTheRowsThatMatchTheEvent) {
    PlayCard(3);  // magic
    PlayCard(3);
    PlayCard(2);  // unit
    // Quest 20 wants kind 3 and gets two of the three cards. Quest 21 has a condition value of 0,
    // so all three count, even with the type Below.
    EXPECT_EQ(Counts(quests.GetProfileCounts()), (std::map<std::int32_t, std::int32_t>{{20, 2}, {21, 3}}));
    EXPECT_EQ(Counts(quests.GetAchievementCounts()), (std::map<std::int32_t, std::int32_t>{{10, 2}}))
        << "only the group's first step while none is completed";

    quests.UpdateQuestCompleteCountData(QuestSubType::dmg, 0, 0, 7);
    player.turn = 5;
    quests.UpdateQuestCompleteCountData(QuestSubType::dmg, 0, 0, 7);
    // A value of 9 misses the limit of 10 in daily quest 1. Quest 2 took 7 at turn 0 but nothing
    // at turn 5, so the total stays 7 and not 14.
    quests.UpdateQuestCompleteCountData(QuestSubType::win, 9, 0, 1);
    EXPECT_EQ(Counts(quests.GetDailyCounts()), (std::map<std::int32_t, std::int32_t>{{2, 7}}))
        << "the daily quest without a row counts nothing";

    std::vector<WebQuestCompleteCountData> daily, achievement, profile;
    quests.CopyQuestCompleteCountDatas(daily, achievement, profile);
    ASSERT_EQ(profile.size(), 2u);
    EXPECT_EQ(profile[1].mQuestKey, 21);
    EXPECT_EQ(profile[1].mCompleteCount, 3);
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(achievement.size(), 1u);

    quests.ClearAllQuestCompleteCount();
    EXPECT_TRUE(quests.GetProfileCounts().Datas.empty());
}

TEST_F(QuestManagerTest, AnAchievementGroupCountsTheStepAfterTheCompletedOne) {
    // With step 10 completed the manager follows its next index to step 11, which wants kind 2.
    // Step 10 wanted kind 3, so this card could not have counted for it.
    player.completed[5] = 10;
    PlayCard(2);
    EXPECT_EQ(Counts(quests.GetAchievementCounts()), (std::map<std::int32_t, std::int32_t>{{11, 1}}));

    player.completed[5] = 11;  // the group's last step: nothing left to count
    quests.ClearAllQuestCompleteCount();
    PlayCard(2);
    EXPECT_TRUE(quests.GetAchievementCounts().Datas.empty());
}

TEST_F(QuestManagerTest, BattleEventsCountOnlyInModesThatCountQuests) {
    QuestBattleFeedback feedback;
    // The feedback object is local, so the one installed before is kept and put back ahead of the
    // checks.
    IBattleFeedback* previous = IBattleFeedback::Install(&feedback);
    QuestManager& shared = QuestManager::Instance();
    shared.SetPlayerState(&player);
    shared.Init();
    IBattleFeedback::Current().UpdateQuestCompleteCountData(QuestSubType::useCard, 3, 4, 1);
    // The mode is asked about at each event: the first card was counted, and the same card after
    // this line is not.
    player.counts = false;
    IBattleFeedback::Current().UpdateQuestCompleteCountData(QuestSubType::useCard, 3, 4, 1);
    IBattleFeedback::Install(previous);
    EXPECT_EQ(Counts(shared.GetProfileCounts()), (std::map<std::int32_t, std::int32_t>{{20, 1}, {21, 1}}));
    // The shared manager outlives the fixture's player, so it must let go of the pointer; its
    // counts are cleared for whoever uses it next.
    shared.SetPlayerState(nullptr);
    shared.ClearAllQuestCompleteCount();
}

}  // namespace
