/*
 * Drives the achievement window with records written straight into the user data, then reads back
 * its rows, buttons and counts. SetArena decides which tier the player holds and SetChains how far
 * each chain has come; both must run before Open or MakeList, which turn them into rows. Rows are
 * looked up by the step they show, not by position. The last test renders the screen and looks for
 * red pixels, since a text's colour in the picture cannot be read from its string.
 */
#include "screens/progression/UIWindowAchievement.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/UIScrollItemAchievement.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/screens/ShownListRow.h"
#include "tests/screens/progression/GlyphInk.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"

namespace {

// The sample chains: 1 (steps 11, 12, 13 at tiers 1, 2, 3), 2 (21, 22 at tier 3) and 3 (41, 42 at tiers 1,
// 2); tier 2 starts at 100 points, tier 3 at 200; five placement games.
constexpr std::int32_t kRankedGames = 12;

// An unset reference counts as not shown, so a false result does not prove that the object exists.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->IsActiveSelf();
}

class UIWindowAchievementTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterProgressionScreens();
        SetArena(kRankedGames, 110);
    }

    // The user data lives in a singleton, so it is destroyed here to keep one test's chains and
    // arena out of the next.
    void TearDown() override {
        UserManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    // All games are entered as wins and the other two counts set to 0, so the games played equal
    // the argument whichever test ran before.
    static void SetArena(std::int32_t games, std::int32_t point) {
        ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
        arena.mWinCount = games;
        arena.mLoseCount = 0;
        arena.mDrawCount = 0;
        arena.mCurrentTierPoint = point;
    }

    // Old records are cleared first, so a chain left out of the list has no record at all. Each
    // entry holds the chain, its progress and the last step claimed, 0 for none.
    static void SetChains(const std::vector<AchievementQuestData>& chains) {
        AchievementQuestDatas& records = UserManager::Instance().mUserData.mAchievementQuestDatas;
        records.Datas.clear();
        for (const AchievementQuestData& chain : chains)
            records.SetData(chain);
    }

    // The frames after opening let the list build its rows before a test looks for them.
    UIWindowAchievement& Open() {
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowAchievement>();
        EXPECT_NE(window, nullptr);
        StepFrames(3);
        return *window;
    }

    // The row bound to the chain's shown step.
    static UIScrollItemAchievement* RowOf(UIWindowAchievement& window, std::int32_t questIndex) {
        return engine::testing::FindShownListRow<UIScrollItemAchievement>(
            *window.mAchievementListView, static_cast<int>(window.GetQuestIndexes().size()),
            [questIndex](const UIScrollItemAchievement& row) { return row.GetQuestIndex() == questIndex; });
    }
};

TEST_F(UIWindowAchievementTest, EachChainShowsItsCurrentStepWithItsProgressAndLook) {
    enum class Look { On, Off, Claimed };
    struct Case {
        const char* name;
        std::vector<AchievementQuestData> chains;
        std::int32_t shown;
        const char* progress;
        Look look;
    };
    // For {3, 12, 41} step 41 is claimed, so the row moves on to 42 and measures the same 12
    // against 30. For {2, 3, 22} no step is left: the row stays on 22 and shows the full 20/20,
    // not the recorded 3.
    const Case cases[] = {
        {"no record: the first step at 0", {}, 41, "0/10", Look::Off},
        {"reached and tiered: claimable", {{3, 12, 0}}, 41, "12/10", Look::On},
        {"a claimed step moves to the next", {{3, 12, 41}}, 42, "12/30", Look::Off},
        {"reached, tier 2 held at 110", {{1, 250, 11}}, 12, "250/200", Look::On},
        {"reached, tier 3 not held", {{2, 9, 0}}, 21, "9/5", Look::Off},
        {"finished: its last step claimed", {{2, 3, 22}}, 22, "20/20", Look::Claimed},
    };
    for (const Case& c : cases) {
        SetChains(c.chains);
        UIWindowAchievement& window = Open();
        UIScrollItemAchievement* row = RowOf(window, c.shown);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->mProgressText->GetText(), c.progress) << c.name;
        EXPECT_EQ(Shown(row->mButtonOn), c.look == Look::On) << c.name;
        EXPECT_EQ(Shown(row->mButtonOff), c.look == Look::Off) << c.name;
        EXPECT_EQ(Shown(row->mButtonComplete), c.look == Look::Claimed) << c.name;
        EXPECT_EQ(Shown(row->mCompletePanel), c.look == Look::Claimed) << c.name;
        // Closed and stepped before the next case, so that its Open starts from the new records.
        window.Close();
        StepFrames(2);
    }
}

// One window serves all the cases: only the arena changes, and MakeList has to be called to count
// again.
TEST_F(UIWindowAchievementTest, TheClaimableCountTakesReachedStepsWhoseTierThePlayerHolds) {
    struct Case {
        const char* name;
        std::int32_t games, point;
        int claimable;
    };
    // Chain 1 asks tier 2 (100), chain 2 tier 3 (200), chain 3 tier 1 (0); chain 2's step is reached too.
    const std::vector<AchievementQuestData> chains = {{1, 250, 11}, {2, 9, 0}, {3, 12, 0}};
    // At 110 points chains 1 and 3 qualify, and at 250 all three do. With 2 games played the 250
    // points count as 0, which leaves chain 3 alone, and 99 is one point short of tier 2.
    const Case cases[] = {
        {"110 points", kRankedGames, 110, 2},
        {"250 points", kRankedGames, 250, 3},
        {"unranked: 0 points whatever the arena shows", 2, 250, 1},
        {"99 points", kRankedGames, 99, 1},
    };
    SetChains(chains);
    UIWindowAchievement& window = Open();
    for (const Case& c : cases) {
        SetArena(c.games, c.point);
        window.MakeList();
        StepFrames(2);
        EXPECT_EQ(window.GetRewardQuestCount(), c.claimable) << c.name;
        EXPECT_EQ(Shown(window.mAllRewardBtnOn), c.claimable > 0) << c.name;
        EXPECT_EQ(Shown(window.mAllRewardBtnOff), c.claimable == 0) << c.name;
    }

    // A finished chain counts for nothing, even with its progress far past its last step.
    SetChains({{2, 500, 22}});
    SetArena(kRankedGames, 250);
    window.MakeList();
    EXPECT_EQ(window.GetRewardQuestCount(), 0);
    EXPECT_TRUE(Shown(window.mAllRewardBtnOff));
}

TEST_F(UIWindowAchievementTest, ChainsAreListedBySortAndTheCountOfClaimedStepsHeadsThem) {
    SetChains({{1, 250, 12}, {2, 3, 21}});
    UIWindowAchievement& window = Open();
    // Chain 1 has claimed 12 and moves to 13, chain 2 has claimed 21 and moves to 22, and chain 3
    // has no record, so it starts at 41.
    EXPECT_EQ(window.GetQuestIndexes(), (std::vector<std::int32_t>{13, 22, 41}));
    // Steps 2 and 1 claimed, of the seven achievement steps.
    EXPECT_EQ(window.mCompleteCountText->GetText(), "3 steps completed");
    // A null info must leave the count standing rather than clear it.
    window.SetInfo(nullptr);
    EXPECT_EQ(window.mCompleteCountText->GetText(), "3 steps completed");
}

TEST_F(UIWindowAchievementTest, TheBackKeyClosesTheWindow) {
    UIWindowAchievement& window = Open();
    EXPECT_TRUE(window.OnKeyEscapeExcute());
    // Closing is not expected to be over at once, so frames run before the window is looked up.
    StepFrames(30);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowAchievement>(true), nullptr);
}

// Whether some pixel inside the label's box is plainly red, as its glyphs are when drawn in red.
bool LabelHasRed(const engine::Texture& picture, const engine::ui::Label& label) {
    // The camera maps a unit to a pixel, so the label's position serves as a pixel offset from the
    // screen's centre. The scan covers 90 pixels to each side and 14 up and down; the grey
    // background, 0.3 in each channel, fails the red test.
    const engine::Vector3 centre = label.GetTransform().GetPosition();
    for (float y = -14; y <= 14; y += 1) {
        for (float x = -90; x <= 90; x += 1) {
            const engine::Color c = engine::testing::ScreenPixel(picture, centre.x + x, centre.y + y);
            if (c.r > 0.7f && c.g < 0.3f && c.b < 0.3f)
                return true;
        }
    }
    return false;
}

TEST_F(UIWindowAchievementTest, TheWindowDrawsItsRowsWithTheMissingTierInRed) {
    // Chain 1 stands at step 12, whose tier 2 the 110 points of SetUp reach, and chain 2 at step
    // 21, whose tier 3 needs 200. One picture therefore holds both the plain and the red case.
    SetChains({{1, 120, 11}, {2, 9, 0}, {3, 12, 0}});
    UIWindowAchievement& window = Open();
    const auto picture = engine::testing::RenderScreenPicture("achievements");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *window.mCompleteCountText));
    UIScrollItemAchievement* held = RowOf(window, 12);
    UIScrollItemAchievement* missing = RowOf(window, 21);
    // Both rows are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(held && missing);
    for (UIScrollItemAchievement* row : {held, missing}) {
        EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *row->mQuestNameText)) << row->GetQuestIndex();
        EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *row->mProgressText, 40)) << row->GetQuestIndex();
    }
    EXPECT_TRUE(LabelHasRed(*picture, *missing->mRequiredText)) << "tier 3 asks 200 points of a 110 player";
    EXPECT_FALSE(LabelHasRed(*picture, *held->mRequiredText)) << "tier 2 is held";
}

}  // namespace
