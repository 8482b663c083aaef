/*
 * Checks the pot window's tab pages, the reward detail popup and the rule that matches a player's
 * points to a tier. The fixture loads the sample tables with two extra tiers, pins the clock and
 * makes the player ranked. Tests then fill PotTabData and ArenaData in the UserManager singleton,
 * open the window on a tab and read that page's component. Data changed while the window is open
 * is checked after switching to another tab and back. One test judges colours from the rendered
 * picture.
 */
#include "screens/progression/UIWindowPot.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "screens/progression/PotTiers.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/UIScrollItemTierPowerInfo.h"
#include "screens/progression/UIScrollItemWorldRewardHistory.h"
#include "screens/progression/UIWindowPotRewardDetailPopup.h"
#include "screens/progression/UIWindowPot_RankPower.h"
#include "screens/progression/UIWindowPot_Reward.h"
#include "screens/progression/UIWindowPot_WorldHistory.h"
#include "shell/UserManager.h"
#include "tests/screens/progression/ScreenPicture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SampleTables.h"
#include "tests/support/UIFixture.h"
#include "ui/UIInfoPotRewardDetailData.h"
#include "ui/UIManager.h"

namespace {

// Beside the sample's bronze (0-99), silver (100-199) and gold (200-299): a tier of the unranked without
// range or reward, and one overlapping silver and gold.
std::string WithExtraTiers(std::string_view path, std::string text) {
    // Only the tier table gets extra rows; the text of other tables passes through unchanged.
    if (path.find("tier.csv") == std::string_view::npos)
        return text;
    // Without a line break here, the first added row would run on from the table's last line.
    if (!text.ends_with('\n'))
        text += '\n';
    text +=
        "4,0,3400201,tier_bronze,2,0,0,0,0,0,\"{1,1,1,1}\",\"{1,1,1,1}\",\"{1,1,1,1}\",\"{1,1,1,1}\",\"{1,1,"
        "1,1}\"\n";
    // Covers 150 to 250, so 170 points match both this tier and silver (100-199). The tier table
    // test depends on that double match.
    text +=
        "5,0,3400203,tier_gold,2,150,250,5,0,0.8,\"{1,1,1,1}\",\"{1,1,1,1}\",\"{1,1,1,1}\",\"{1,1,1,1}\",\"{"
        "1,1,1,1}\"\n";
    return text;
}

// A null reference counts as not shown, the same as an inactive object.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->IsActiveSelf();
}

class UIWindowPotTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The tables are in place before a test opens a window. The texts expected below are the
        // English ones.
        engine::testing::LoadSampleBundleTables(&WithExtraTiers).LoadResourcesTablesNow("en");
        RegisterProgressionScreens();
        engine::Application::SetClock(std::make_unique<engine::testing::ManualClock>(
            std::chrono::sys_days{std::chrono::year{2026} / 12 / 30}));
        // Ranked: more games than the season's start count, at 120 points.
        ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
        arena.mWinCount = 10;
        // Inside silver but below the overlapping tier's 150, so only one ranged tier matches
        // until a test raises the points.
        arena.mCurrentTierPoint = 120;
    }

    void TearDown() override {
        engine::Application::SetClock(nullptr);
        // Pot data and arena figures both live in this singleton. Destroying it keeps one test's
        // history and points out of the next.
        UserManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    static PotTabData& Pot() { return UserManager::Instance().mPotTabData; }

    UIWindowPot& Open(PotTabType tab) {
        // The tab travels in the window's info data, so the window opens directly on that page and
        // no click is needed.
        UIWindowPot* window =
            UIManager::Instance().OpenModalWindow<UIWindowPot>(std::make_unique<UIInfoPotUIData>(tab));
        EXPECT_NE(window, nullptr);
        StepFrames(3);
        return *window;
    }

    // The tab's enum value is the index into the page list. Page must be the component that sits
    // on that tab's object, since the result is dereferenced unchecked.
    template <class Page>
    static Page& PageOf(UIWindowPot& window, PotTabType tab) {
        return *window.lTabOpenPageList[static_cast<std::size_t>(tab)]->GetComponent<Page>();
    }
};

TEST_F(UIWindowPotTest, APlayersTierCoversItsPointOrHoldsTheUnrankedWithoutReward) {
    struct Case {
        int wpMin, wpMax, rate, point;
        bool players;
    };
    // The range includes its lower bound and excludes its upper one: 100 is inside 100..200 and
    // 200 is not, so tiers that meet at a bound do not both match there. The 0..0 tier with rate 0
    // covers no range, yet it holds a player at exactly 0 points and not one at 5.
    const Case cases[] = {{0, 0, 0, 0, true},        {0, 0, 0, 5, false},    {100, 200, 2, 100, true},
                          {100, 200, 2, 200, false}, {10, 100, 1, 0, false}, {0, 100, 1, -3, false}};
    for (const Case& c : cases) {
        TierTable tier;
        tier.wpMin = c.wpMin;
        tier.wpMax = c.wpMax;
        tier.dailyRewardRate = c.rate;
        EXPECT_EQ(PotTiers::IsPlayersTier(tier, c.point), c.players)
            << c.wpMin << ".." << c.wpMax << " rate " << c.rate << " at " << c.point;
    }
}

TEST_F(UIWindowPotTest, TheGraphShowsRangedTiersAndMarksThePlayersInTheColourOfTakingPart) {
    Pot().completeMainMission = true;
    // Equal to the current points set by the fixture, so silver is the player's tier by either
    // figure.
    Pot().bestTierPoint = 120;
    UIWindowPot& window = Open(PotTabType::Today_Pot);
    const auto& today = PageOf<UIWindowPot_Reward>(window, PotTabType::Today_Pot);
    // Bronze, silver, gold and the overlapping tier; the unranked tier has no range and no bar.
    std::vector<const UIPot_TierRewardGraph_Item*> shown;
    // The page's list can hold inactive bars, so only the active ones are collected. The pointers
    // are used again after the tab switch below, which needs the page to keep its bars.
    for (const auto& bar : today.lRewardGraphItemList) {
        if (bar->GetGameObject().IsActiveSelf())
            shown.push_back(bar.Get());
    }
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FLOAT_EQ(shown[1]->rewardSlider->GetValue(), 0.5f) << "silver's bar height";
    EXPECT_TRUE(Shown(shown[1]->selectPanel));
    EXPECT_EQ(shown[1]->powerText->GetText(), "Silver: rate 2");
    EXPECT_FLOAT_EQ(shown[1]->sliderBG->GetColor().g, UIPot_TierRewardGraph_Item::kTakingPartColor.g);
    EXPECT_FALSE(Shown(shown[0]->selectPanel));
    EXPECT_FLOAT_EQ(shown[0]->sliderBG->GetColor().b, UIPot_TierRewardGraph_Item::kOtherTierColor.b);
    EXPECT_TRUE(Shown(today.completedPanel));
    EXPECT_FALSE(Shown(today.notcompletedPanel));

    // The open page is made to read the changed flag by leaving its tab and coming back. Silver's
    // bar must then change colour while staying the player's tier.
    Pot().completeMainMission = false;
    window.onClickTab(window.lTabBtnList[1].off.Get());
    window.onClickTab(window.lTabBtnList[0].off.Get());
    EXPECT_FLOAT_EQ(shown[1]->sliderBG->GetColor().g, UIPot_TierRewardGraph_Item::kNotTakingPartColor.g);
    EXPECT_EQ(today.notcompletedText->GetText(),
              GameTableManager::GetText(UIWindowPot_Reward::kMainMissionText));
}

TEST_F(UIWindowPotTest, TheTierTableMarksEveryMatchingRowAndScrollsToTheLastInTableOrder) {
    UserManager::Instance().mUserData.mArenaData.mCurrentTierPoint = 170;  // silver and the overlapping tier
    UIWindowPot& window = Open(PotTabType::RankTable);
    StepFrames(2);
    // Silver and tier 5 both match 170 points. Tier 5 comes later in the table, so the list
    // scrolls to it, and as the highest index it is row 0.
    const auto& tiers = PageOf<UIWindowPot_RankPower>(window, PotTabType::RankTable);
    // Highest index first: the overlapping tier (5), gold, silver, bronze; the unranked tier is left out.
    EXPECT_EQ(tiers.GetCurrentIndex(), 0);
    std::vector<bool> marked;
    for (int i = 0; i < 4; ++i) {
        const engine::GameObject* row = tiers.mTierListView->GetItemObject(i);
        ASSERT_NE(row, nullptr) << i;
        marked.push_back(Shown(row->GetComponent<UIScrollItemTierPowerInfo>()->mSelectPanel));
    }
    // Row 0 (150-250) and row 2, silver (100-199), contain 170. Gold in row 1 starts at 200 and
    // bronze in row 3 ends at 99.
    EXPECT_EQ(marked, (std::vector<bool>{true, false, true, false}));
    // The list may return null or an inactive object past its last row; either one means that no
    // row is shown.
    const engine::GameObject* beyond = tiers.mTierListView->GetItemObject(4);
    EXPECT_TRUE(!beyond || !beyond->IsActiveSelf()) << "the unranked tier has no row";
}

TEST_F(UIWindowPotTest, TheWorldHistoryOpensOnTheNewestDayAndAnEmptyOneClearsTheRows) {
    // Days are added oldest first, so page 2 is the newest: date 20261200 + 30 = 20261230 and
    // amount 1000 * 30 = 30,000.
    for (int day = 28; day <= 30; ++day) {
        WorldRewardHistoryData history;
        history.date = 20261200 + day;
        history.totalPotAmount = 1000 * day;
        // Tiers are listed as 1, 3, 2, so the page has to sort them to put gold first. The 0 in
        // gold's entry makes its share unclaimed.
        history.tierRewardList = {{1, 3, 100}, {3, 0, 50}, {2, 5, 80}};
        Pot().worldRewardHistoryList.push_back(history);
    }
    UIWindowPot& window = Open(PotTabType::World_History);
    StepFrames(2);
    auto& history = PageOf<UIWindowPot_WorldHistory>(window, PotTabType::World_History);
    EXPECT_EQ(history.GetCurrentPage(), 2);
    EXPECT_EQ(history.mCurrentDateText->GetText(), "2026.12.30");
    EXPECT_EQ(history.mPotAmountText->GetText(), "30,000");
    EXPECT_FALSE(Shown(history.mNextArrow));
    // Already on the last page, so a further step must neither wrap round nor run past the end.
    history.OnClickNext();
    EXPECT_EQ(history.GetCurrentPage(), 2);
    // Gold's share went to nobody: its reward reads grey; tiers highest first.
    const auto* gold =
        history.mTierListView->GetItemObject(0)->GetComponent<UIScrollItemWorldRewardHistory>();
    EXPECT_EQ(gold->TierText->GetText(), "Gold");
    EXPECT_FLOAT_EQ(gold->TierRewardText->GetColor().r,
                    UIScrollItemWorldRewardHistory::kUnclaimedRewardColor.r);
    // Two steps lead from page 2 to page 0. With no earlier day the previous date is blank, unlike
    // the "-" that an empty history shows.
    history.OnClickPrev();
    history.OnClickPrev();
    EXPECT_EQ(history.GetCurrentPage(), 0);
    EXPECT_FALSE(Shown(history.mPrevArrow));
    EXPECT_EQ(history.mPrevDateText->GetText(), "");

    // The list is emptied under the open window, and the page fills again when its tab is
    // reselected. The page object stays the same, so the reference taken above is still good.
    Pot().worldRewardHistoryList.clear();
    window.onClickTab(window.lTabBtnList[0].off.Get());
    window.onClickTab(window.lTabBtnList[1].off.Get());
    StepFrames(2);
    EXPECT_EQ(history.mPotAmountText->GetText(), "0");
    EXPECT_EQ(history.mPrevDateText->GetText(), "-");
    // Today on the pinned clock is also the newest day of the old history, so this text alone
    // would not prove a refill; the "0" and the "-" do.
    EXPECT_EQ(history.mCurrentDateText->GetText(), "2026.12.30") << "today";
    EXPECT_TRUE(Shown(history.mEmptyLable)) << "no row of an earlier day under today's date";
    EXPECT_EQ(history.mTierListView->GetItemObject(0)->IsActiveSelf(), false);
}

TEST_F(UIWindowPotTest, TheDetailPopupTellsWhatBecameOfTheRewardInLocalTime) {
    struct Case {
        int receive;
        int64_t receiveDate;
        const char* shown;  // which label, and its text
        const char* text;
    };
    // A receive date of 0 is shown as a real time, not treated as missing. The code 7 has no label
    // of its own, so all three must stay hidden.
    const Case cases[] = {{1, 0, "claimed", "Claimed 1970.01.01 09:00:00"},
                          {2, 86400, "deleted", "Deleted 1970.01.02 09:00:00"},
                          {0, 0, "mailbox", "In your mailbox"},
                          {7, 0, "", ""}};
    // The cast holds because SetUp installed a ManualClock. At nine hours ahead of UTC, second 0
    // reads 09:00:00 on 1 January 1970, and second 86400 the same hour a day later.
    static_cast<engine::testing::ManualClock&>(engine::Application::GetClock())
        .SetLocalUtcOffset(std::chrono::hours(9));
    for (const Case& c : cases) {
        auto record = std::make_unique<UIInfoPotRewardDetailData>();
        record->rewardDetailData.date = 20261229;
        // The popup shows the two powers as one sum: 1200 + 300 gives "1,500".
        record->rewardDetailData.mainPower = 1200;
        record->rewardDetailData.subPower = 300;
        record->rewardDetailData.receive = c.receive;
        record->rewardDetailData.receiveDate = c.receiveDate;
        auto* popup = UIManager::Instance().OpenModalWindow<UIWindowPotRewardDetailPopup>(std::move(record));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->mMySubPowerText->GetText(), "1,500");
        // A std::string, so that the comparisons below test the characters and not the addresses
        // of the literals.
        const std::string shown = c.shown;
        EXPECT_EQ(popup->mClaimedText->GetGameObject().IsActiveSelf(), shown == "claimed") << c.receive;
        EXPECT_EQ(popup->mDeleteText->GetGameObject().IsActiveSelf(), shown == "deleted") << c.receive;
        EXPECT_EQ(popup->mInMailBoxText->GetGameObject().IsActiveSelf(), shown == "mailbox") << c.receive;
        if (shown == "claimed") {
            EXPECT_EQ(popup->mClaimedText->GetText(), c.text);
        }
        if (shown == "deleted") {
            EXPECT_EQ(popup->mDeleteText->GetText(), c.text);
        }
        // Each popup is closed and given a frame to go before the next case opens its own.
        popup->Close();
        StepFrames(1);
    }
}

TEST_F(UIWindowPotTest, TheTodayPageDrawsThePlayersBarInTheColourOfTakingPart) {
    Pot().completeMainMission = true;
    Pot().bestTierPoint = 120;
    // The totals are there to be drawn; no assertion below reads them.
    Pot().totalWorldPower = 1234567;
    Pot().totalUserCount = 321;
    UserManager::Instance().SetTotalWorldPotAmount(987654, false);
    UIWindowPot& window = Open(PotTabType::Today_Pot);
    const auto picture = engine::testing::RenderScreenPicture("pot-today");
    ASSERT_TRUE(picture);
    const auto& today = PageOf<UIWindowPot_Reward>(window, PotTabType::Today_Pot);
    // Inside the dimmed half of each bar's background: silver's in the green of taking part, bronze's in
    // the other tiers' yellow.
    const auto backgroundOf = [&](std::size_t bar) {
        const engine::Vector3 centre =
            today.lRewardGraphItemList[bar]->rewardSlider->GetTransform().GetPosition();
        return engine::testing::ScreenPixel(*picture, centre.x, centre.y + 180);
    };
    const engine::Color silver = backgroundOf(1);
    const engine::Color bronze = backgroundOf(0);
    // The dimmed background need not equal the colour constants, so the checks compare channels:
    // green over red for silver, red over blue for bronze.
    EXPECT_GT(silver.g, silver.r) << "green";
    EXPECT_GT(bronze.r, bronze.b) << "yellow";
}

}  // namespace
