/*
 * Opens the battle result window for a stage, a result and a pair of tier points, then steps
 * engine time and reads what it shows: title, point texts, counting sound and the commander's hit
 * point pips. Open puts the current points into the shared user data and the previous ones into
 * the window's record, so the window counts from the record towards the user data. Waits are built
 * from the window's own delay and step constants and must follow its order: delay, point count,
 * then the commander's change.
 */
#include "screens/lobby/UIWindowGameResult.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "foundation/Text.h"
#include "tests/screens/lobby/BattleEntryFixture.h"
#include "ui/UIInfoRecord.h"

namespace {

using GameCore::Utils::Text;

// On the practice stage both point texts stay empty; on the ranked stage the window counts from
// the previous points to the current ones.
constexpr int32_t kPracticeStage = 101;
constexpr int32_t kRankedStage = 201;

class UIWindowGameResultTest : public battle_entry_testing::BattleEntryFixture {
protected:
    void SetUp() override {
        BattleEntryFixture::SetUp();
        LoadTablesWithAGoldCommander();
    }

    // A ranked season past its placement games, the points now at `current`.
    UIWindowGameResult* Open(int32_t stage, GameResultType result, int32_t previous, int32_t current) {
        ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
        arena.mWinCount = 10;
        // The user data is written before the window opens, so that the window finds the new
        // points there; only the previous points travel in the record.
        arena.mCurrentTierPoint = current;
        UIGameReultData data;
        data.stageIndex = stage;
        data.mResult = result;
        data.prevTierPoint = previous;
        // Ownership of the record passes to the window manager. The result can be null, so callers
        // assert it before use.
        return UIManager::Instance().OpenModalWindow<UIWindowGameResult>(
            std::make_unique<UIInfoRecord<UIGameReultData>>(data));
    }
};

TEST_F(UIWindowGameResultTest, ItsTitleTellsAWinFromALossOnEveryStage) {
    // ESCAPE_WIN and Disconnet_LOSE must read as a plain win and a plain loss. The points are
    // equal in every case, so no count gets in the way of the title.
    const struct {
        int32_t stage;
        GameResultType result;
        int32_t title;
    } cases[] = {
        {kPracticeStage, GameResultType::WIN, UIWindowGameResult::kWinTitleText},
        {kPracticeStage, GameResultType::LOSE, UIWindowGameResult::kLoseTitleText},
        {kRankedStage, GameResultType::ESCAPE_WIN, UIWindowGameResult::kWinTitleText},
        {kRankedStage, GameResultType::Disconnet_LOSE, UIWindowGameResult::kLoseTitleText},
    };
    for (const auto& c : cases) {
        UIWindowGameResult* window = Open(c.stage, c.result, 100, 100);
        ASSERT_NE(window, nullptr);
        StepSeconds(0.1);
        const engine::Transform* title = window->GetTransform().Find("ResultTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetGameObject().GetComponent<engine::ui::Label>()->GetText(),
                  GameTableManager::GetText(c.title))
            << c.stage << " " << static_cast<int>(c.result);
        // The window is closed and given a second before the next case opens its own.
        window->Close();
        StepSeconds(1);
    }
}

TEST_F(UIWindowGameResultTest, ARankedWinCountsItsPointsUpAfterItsDelay) {
    UIWindowGameResult* window = Open(kRankedStage, GameResultType::WIN, 100, 125);
    ASSERT_NE(window, nullptr);
    // The difference, 125 - 100 = 25, is shown at once; only the current total waits for the
    // delay.
    EXPECT_EQ(window->GetTierPointText(),
              Text::Format(GameTableManager::GetText(UIWindowGameResult::kPointsUpText), 25));
    // Just short of the delay the total still reads the previous points, and a counting sound of 0
    // means none is playing.
    StepSeconds(UIWindowGameResult::kWinCountDelay - 0.05);
    EXPECT_EQ(window->GetCurrentTierPointText(), "100");
    EXPECT_EQ(window->GetCountingSound(), 0);
    // This look falls 0.25 s after the delay. The strict bounds below hold only while 25 count
    // steps take longer than that.
    StepSeconds(0.3);
    EXPECT_EQ(window->GetCountingSound(), UIWindowGameResult::kCountUpSound);
    const int counted = std::stoi(window->GetCurrentTierPointText());
    EXPECT_GT(counted, 100);
    EXPECT_LT(counted, 125);
    // One step for each of the 25 points is the length of the whole count, so with the 0.25 s
    // already counted it must have ended.
    StepSeconds(25 * UIWindowGameResult::kCountStepSeconds);
    EXPECT_EQ(window->GetCurrentTierPointText(), "125");
    EXPECT_EQ(window->GetCountingSound(), 0) << "the counting sound stops with the count";
}

TEST_F(UIWindowGameResultTest, EqualPointsReadZeroAndTheSoundStopsAtOnce) {
    UIWindowGameResult* window = Open(kRankedStage, GameResultType::LOSE, 120, 120);
    ASSERT_NE(window, nullptr);
    // Equal points after a loss use the "down" text with 0 rather than leaving it empty.
    EXPECT_EQ(window->GetTierPointText(),
              Text::Format(GameTableManager::GetText(UIWindowGameResult::kPointsDownText), 0));
    // There is nothing to count from 120 to 120, so 0.1 s after the delay the sound must already
    // be silent.
    StepSeconds(UIWindowGameResult::kLoseCountDelay + 0.1);
    EXPECT_EQ(window->GetCurrentTierPointText(), "120");
    EXPECT_EQ(window->GetCountingSound(), 0);
}

TEST_F(UIWindowGameResultTest, ANewCommanderOfMoreHitPointsAddsPipsAndCountsItsHP) {
    // Going from 195 to 205 brings a new commander: 30 hit points shown as three pips become 50
    // shown as five.
    UIWindowGameResult* window = Open(kRankedStage, GameResultType::WIN, 195, 205);
    ASSERT_NE(window, nullptr);
    // The wait covers the delay and ten steps for the ten points, then 0.1 s more, so the look
    // falls inside the commander's own count.
    StepSeconds(UIWindowGameResult::kWinCountDelay + 10 * UIWindowGameResult::kCountStepSeconds + 0.1);
    const auto& pips = window->GetCommanderHPList();
    ASSERT_GE(pips.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pips[i]->GetType(), CommanderHPType::Normal) << i;
    }
    EXPECT_EQ(pips[3]->GetType(), CommanderHPType::Add);
    // Added pips are numbered from 1 in the order they play, not by their place in the list.
    EXPECT_EQ(pips[3]->GetAniPlayIndex(), 1);
    EXPECT_EQ(pips[4]->GetType(), CommanderHPType::Add);
    EXPECT_EQ(pips[4]->GetAniPlayIndex(), 2);
    EXPECT_FALSE(pips[5]->GetGameObject().IsActiveSelf());
    // The text is caught while it climbs, so it is held to a range: at least the old 30, not yet
    // the new 50.
    const int counting = std::stoi(window->GetCommanderText());
    EXPECT_GE(counting, 30);
    EXPECT_LT(counting, 50);
    StepSeconds(0.8);
    EXPECT_EQ(window->GetCommanderText(), "50") << "2 pips x 0.4 s";
}

TEST_F(UIWindowGameResultTest, APracticeLossShowsThePlainPresentationWithoutPoints) {
    UIWindowGameResult* window = Open(kPracticeStage, GameResultType::LOSE, 100, 100);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTierPointText(), "");
    // Three seconds leave time for a late count to show itself; the text must still be empty.
    StepSeconds(3);
    EXPECT_EQ(window->GetCurrentTierPointText(), "");
    EXPECT_FALSE(UIWindowGameResult::IsWin(GameResultType::LOSE));
    EXPECT_TRUE(UIWindowGameResult::IsWin(GameResultType::ESCAPE_WIN));
}

}  // namespace
