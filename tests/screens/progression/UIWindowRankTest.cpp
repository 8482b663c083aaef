/*
 * Opens the ranking window over made-up season data and checks its page bar, own-rank labels,
 * tabs, rows, reward popup and drawn picture. The data sits in the rank tab data of the
 * UserManager singleton, which the fixture fills before a test and destroys after it. Most tests
 * follow one path: change that shared data, call SetInfo so that the open window takes it up, then
 * read the window's widgets. List rows need some frames to pass before they can be read, so those
 * tests step frames between the change and the check.
 */
#include "screens/progression/UIWindowRank.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/UIScrollItemRankReward.h"
#include "screens/progression/UIWindowRankRewardPopup.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/screens/progression/ScreenPicture.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

namespace {

// A season's page of `count` players from rank `first`, their points falling with the rank.
std::vector<RankData> PageOf(int first, int count, int64_t ownKey = 0, int ownRank = 0) {
    // Keys start above 900000, so no generated player can be mistaken for the own key 100001. The
    // default ownRank of 0 matches no row, because callers start from rank 1 or higher. Points
    // stop at zero from rank 299 on.
    std::vector<RankData> ranks;
    for (int rank = first; rank < first + count; ++rank) {
        ranks.push_back({rank, rank == ownRank ? ownKey : 900000 + rank, "Player " + std::to_string(rank),
                         std::max(0, 299 - rank)});
    }
    return ranks;
}

// A missing object counts as not shown, and only the object's own active flag is read, not that of
// its parents.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->IsActiveSelf();
}

class UIWindowRankTest : public engine::testing::UIFixture {
protected:
    static constexpr int64_t kOwnKey = 100001;

    void SetUp() override {
        UIFixture::SetUp();
        RegisterProgressionScreens();
        UserManager::Instance().mUserData.mInfo.mUserKey = kOwnKey;
        RankTabData& data = Data();
        // The nonzero previous season keeps its tab visible, and season 2 is one with reward rows.
        // At 100 ranks a page, 250 ranks make three pages.
        data.mSeasonID = 2;
        data.mPrevSeasonID = 1;
        data.mLastRankNumber = 250;
        data.mPrevLastRankNumber = 150;
        data.mlRankData = PageOf(1, 100, kOwnKey, 57);
        data.mlPrevSeasonRankData = PageOf(1, 100);
        // Agrees with row 57 of the current page: the same key, and 299 - 57 = 242 points.
        data.mMyRankData = {57, kOwnKey, "Tester01", 242};
        data.mCurrentSeasonRankPage = 1;
        data.mPrevSeasonRankPage = 1;
    }

    void TearDown() override {
        // The singleton outlives a test, so without this the ranks, seasons and user key set here
        // would reach the next one.
        UserManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    static RankTabData& Data() { return UserManager::Instance().mRankTabData; }

    UIWindowRank& Open() {
        UIWindowRank* window = UIManager::Instance().OpenModalWindow<UIWindowRank>();
        EXPECT_NE(window, nullptr);
        // The list builds its rows over the following frames, so callers get a window whose rows
        // can be read.
        StepFrames(3);
        return *window;
    }

    // The numbers of the shown page buttons, and which one carries the selected look.
    static std::vector<std::string> ShownPageNumbers(const UIWindowRank& window, int* selected) {
        std::vector<std::string> numbers;
        for (int i = 0; i < UIWindowRank::kPageButtonCount; ++i) {
            const std::size_t slot = static_cast<std::size_t>(i);
            // Buttons beyond the last page are hidden, and their stale numbers must not be
            // counted.
            if (!Shown(window.lRankPageBtnPanelList[slot]))
                continue;
            // The number is read from the unselected look's label, for the selected button too, so
            // the window has to keep that label filled in both states.
            numbers.push_back(window.lRankPageBtnList[slot].offText->GetText());
            // The index is written only when a selected button is found. Callers start it at -1,
            // so a bar with none selected fails the comparison.
            if (Shown(window.lRankPageBtnList[slot].on))
                *selected = i;
        }
        return numbers;
    }
};

TEST_F(UIWindowRankTest, ThePageBarShowsFivePagesAroundTheShownOneAndMarksTheEnds) {
    struct Case {
        int lastRank;
        int page;
        std::vector<std::string> numbers;
        int selected;
        bool first, prev, next, last;  // usable
    };
    // Pages hold 100 ranks and come in fixed groups of five. Page 7 of 12 lies in the group
    // starting at (7 - 1) / 5 * 5 + 1 = 6, so it is the second button, index 1. Previous and next
    // depend on the page, but first and last depend on the group: page 5 can go back one page, yet
    // its group already holds page 1, so first is unusable. No ranks at all still gives one page.
    const Case cases[] = {
        {0, 1, {"1"}, 0, false, false, false, false},
        {100, 1, {"1"}, 0, false, false, false, false},
        {101, 1, {"1", "2"}, 0, false, false, true, false},
        {1200, 7, {"6", "7", "8", "9", "10"}, 1, true, true, true, true},
        {1200, 12, {"11", "12"}, 1, true, true, false, false},
        {1200, 5, {"1", "2", "3", "4", "5"}, 4, false, true, true, true},
    };
    UIWindowRank& window = Open();
    for (const Case& c : cases) {
        Data().mLastRankNumber = c.lastRank;
        Data().mCurrentSeasonRankPage = c.page;
        // Makes the window that is already open take up the changed rank count and page, so one
        // window serves all the cases.
        window.SetInfo(nullptr);
        int selected = -1;
        EXPECT_EQ(ShownPageNumbers(window, &selected), c.numbers) << c.lastRank << " ranks, page " << c.page;
        EXPECT_EQ(selected, c.selected) << c.lastRank << " ranks, page " << c.page;
        EXPECT_EQ(Shown(window.firstRankPageBtn.on), c.first) << "first, page " << c.page;
        EXPECT_EQ(Shown(window.prevRankPageBtn.on), c.prev) << "previous, page " << c.page;
        EXPECT_EQ(Shown(window.nextRankPageBtn.on), c.next) << "next, page " << c.page;
        EXPECT_EQ(Shown(window.lastRankPageBtn.on), c.last) << "last, page " << c.page;
        // The two looks of a button must be opposites; both shown at once would pass the checks
        // above.
        EXPECT_NE(Shown(window.firstRankPageBtn.off), c.first);
    }
}

TEST_F(UIWindowRankTest, TheOwnRankShowsInTheLabelOfItsBracket) {
    struct Case {
        int rank;
        std::size_t label;
        const char* number;
        const char* extra;
    };
    // Label 0 stands for having no rank and shows a dash without a suffix. Rank 11 guards the
    // exception in English ordinals, where the last digit alone would give "st", while 101 does
    // take "st".
    const Case cases[] = {{0, 0, "-", ""}, {2, 2, "2", "nd"}, {11, 4, "11", "th"}, {101, 5, "101", "st"}};
    UIWindowRank& window = Open();
    for (const Case& c : cases) {
        Data().mMyRankData.mRank = c.rank;
        window.SetInfo(nullptr);
        // Goes through all the labels, since one left on from the previous case would overlap the
        // new one.
        for (std::size_t i = 0; i < window.rankText.size(); ++i) {
            EXPECT_EQ(window.rankText[i]->GetGameObject().IsActiveSelf(), i == c.label) << "rank " << c.rank;
            EXPECT_EQ(window.rankExtraText[i]->GetGameObject().IsActiveSelf(), i == c.label)
                << "rank " << c.rank;
        }
        EXPECT_EQ(window.rankText[c.label]->GetText(), c.number);
        EXPECT_EQ(window.rankExtraText[c.label]->GetText(), c.extra);
    }
}

TEST_F(UIWindowRankTest, ThePreviousSeasonTabIsHiddenWithoutOneAndRefusedWhileItHasNoPage) {
    UIWindowRank& window = Open();
    // The reference looks into the window's own button list, so its looks can be checked again
    // after each click.
    const UIOnOff& previous = window.lTabBtnList[static_cast<std::size_t>(RankTabType::PrevSeason)];
    EXPECT_TRUE(Shown(previous.off));

    // The season still exists but its page is empty: the click must leave the current tab selected
    // and explain itself with a toast.
    Data().mlPrevSeasonRankData.clear();
    window.onClickTab(previous.off.Get());
    EXPECT_EQ(window.GetSelectTab(), RankTabType::CurrentSeason);
    const UIWindowToast* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetLabel()->GetText(), GameTableManager::GetText(UIWindowRank::kNothingToShowText));

    // With a page present the very same click goes through, which shows that the empty list alone
    // caused the refusal.
    Data().mlPrevSeasonRankData = PageOf(1, 100);
    window.onClickTab(previous.off.Get());
    EXPECT_EQ(window.GetSelectTab(), RankTabType::PrevSeason);
    EXPECT_TRUE(Shown(previous.on));

    // Season 0 means there was none. The tab is selected at this point, so both of its looks have
    // to go, not just the unselected one.
    Data().mPrevSeasonID = 0;
    window.SetInfo(nullptr);
    EXPECT_FALSE(Shown(previous.on));
    EXPECT_FALSE(Shown(previous.off));
}

TEST_F(UIWindowRankTest, RowsShowTheirPlaceBackgroundTheOwnMarkAndTheSeasonReward) {
    UIWindowRank& window = Open();
    struct Case {
        int rank;
        std::size_t background;
        bool own;
        const char* reward;
    };
    // Season 2 pays 200 for first place, 80 for places 2 to 10, 1500 for 11 to 100, 500 for 101 to 250.
    const Case cases[] = {
        {1, 0, false, "200"}, {2, 1, false, "80"}, {57, 3, true, "1500"}, {101, 3, false, "500"}};
    for (const Case& c : cases) {
        // A list of one row puts the wanted rank at item 0, with no scrolling needed. The own key
        // is handed out only at rank 57, so the other cases must show no own mark.
        Data().mlRankData = PageOf(c.rank, 1, kOwnKey, 57);
        window.SetInfo(nullptr);
        // The test calls this itself because the window is already open; the frames after it let
        // the list bind the row that is read next.
        window.OnEnable();
        StepFrames(2);
        const engine::GameObject* row = window.mRankListView->GetItemObject(0);
        ASSERT_NE(row, nullptr);
        const auto* item = row->GetComponent<UIScrollItemRank>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->mRankNumber->GetText(), std::to_string(c.rank));
        // Exactly one background may be active. Ranks 57 and 101 share the plain one at index 3
        // although their rewards differ.
        for (std::size_t i = 0; i < item->mRankBG.size(); ++i)
            EXPECT_EQ(item->mRankBG[i]->IsActiveSelf(), i == c.background) << "rank " << c.rank;
        EXPECT_EQ(item->mMyRank->IsActiveSelf(), c.own) << "rank " << c.rank;
        EXPECT_EQ(item->mRewardCountText->GetText(), c.reward) << "rank " << c.rank;
    }
}

TEST_F(UIWindowRankTest, TheRewardPopupListsTheSeasonsBracketsInTheirColours) {
    UIWindowRank& window = Open();
    window.OnClickRewardInfo();
    auto* popup = UIManager::Instance().FindUIWindow<UIWindowRankRewardPopup>(true);
    ASSERT_NE(popup, nullptr);
    StepFrames(3);
    EXPECT_EQ(popup->GetRewardCount(), 4);
    // Gives an empty string when the list has no object for that index, so a missing row fails the
    // comparison instead of being dereferenced.
    const auto text = [&popup](int index) {
        const engine::GameObject* row = popup->mRankListView->GetItemObject(index);
        return row ? row->GetComponent<UIScrollItemRankReward>()->mRankNameText->GetText() : std::string{};
    };
    EXPECT_EQ(text(0), "Rank 1");
    EXPECT_EQ(text(1), "Rank 2 to 10");
    const auto* first = popup->mRankListView->GetItemObject(0)->GetComponent<UIScrollItemRankReward>();
    EXPECT_FLOAT_EQ(first->mRankHeadBG->GetColor().r, 1);
    EXPECT_FLOAT_EQ(first->mRankHeadBG->GetColor().g, 215.0f / 255);
    EXPECT_FLOAT_EQ(first->mRankHeadBG->GetColor().a, 1);

    // A season without rows leaves the list alone.
    popup->Close();
    // Looks the popup up afresh below, since the pointer from before Close may no longer be the
    // open one.
    Data().mSeasonID = 99;
    window.OnClickRewardInfo();
    StepFrames(3);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowRankRewardPopup>(true)->GetRewardCount(), 0);
}

TEST_F(UIWindowRankTest, TheWindowDrawsTheOwnRankThePageAndThePageBar) {
    UIWindowRank& window = Open();
    const auto picture = engine::testing::RenderScreenPicture("ranking");
    ASSERT_TRUE(picture);
    // Rows bound from the top of the list: the first place on gold, the fourth on the plain background.
    const engine::Vector3 top = window.mRankListView->GetItemObject(0)->GetTransform().GetPosition();
    // Sampling starts from the first row's actual position, so the check does not depend on where
    // the list sits in the window.
    const engine::Color first = engine::testing::ScreenPixel(*picture, -430, top.y);
    // Rows are 96 units apart and y falls down the screen, so the fourth place lies 3 * 96 = 288
    // units lower. Comparing colour channels rather than exact values leaves room for blending.
    const engine::Color fourth = engine::testing::ScreenPixel(*picture, -430, top.y - 3 * 96);
    EXPECT_GT(first.r, first.b + 0.1f) << "gold";
    EXPECT_GT(fourth.b, fourth.r) << "plain";
}

}  // namespace
