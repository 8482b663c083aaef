/*
 * Exercises the daily quest window, its rows, the tier bonus list and the reward row against a
 * fixed server time and hand-set user data. SetUp installs a host that counts requests for a new
 * day instead of sending them, which makes the countdown's behaviour after the reset measurable.
 * Tests change the arena, the main quest or the expiry and then redraw, step time or click. Some
 * rows are instantiated on their own, outside a list, so a test can feed them a quest and an
 * expiry directly.
 */
#include "screens/progression/UIWindowDailyQuest.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/UIScrollItemDailyQuest.h"
#include "screens/progression/UIScrollItemDailyQuestBonus.h"
#include "screens/progression/UIScrollItemReward.h"
#include "screens/progression/UIWindowDailyQuestBonus.h"
#include "services/TimeManager.h"
#include "shell/PlayerStateHost.h"
#include "shell/UILobbyReplyView.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/screens/progression/GlyphInk.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace {

// The sample tiers: bronze from 0 (rate 1), silver from 100 (rate 2), gold from 200 (rate 3, the last);
// five placement games. The main quest (quest 1) asks one win and pays 100.
constexpr std::int64_t kNow = 1767100000;
// More than the five placement games, so the arena point decides the tier.
constexpr std::int32_t kRankedGames = 12;

// An unset reference reads as hidden, the same as an inactive object.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->IsActiveSelf();
}

// Counts the requests and drops the callback, so no reply comes and the expiry stays where the
// test put it.
struct CountingHost final : PlayerStateHost {
    void RequestGetDailyInitData(std::function<void()>) override { ++dailyInitRequests; }
    int dailyInitRequests = 0;
};

class UIWindowDailyQuestTest : public engine::testing::UIFixture {
protected:
    // Time, host and user data are all in place before a test opens the window, so its first draw
    // already sees them.
    void SetUp() override {
        UIFixture::SetUp();
        RegisterProgressionScreens();
        TimeManager::Instance()->SetRealServerTime(kNow);
        auto host = std::make_unique<CountingHost>();
        // The plain pointer is taken before the move gives the host away. It is only for reading
        // the count and must not be used once TearDown has destroyed the manager.
        mHost = host.get();
        UserManager::Instance().SetHost(std::move(host));
        SetArena(kRankedGames, 110);
        DailyQuestDatas& daily = UserManager::Instance().mUserData.mDailyQuestDatas;
        // 3661 seconds are 1 hour, 1 minute and 1 second, so each field of the countdown shows 01
        // and a swapped or dropped field would be noticed.
        daily.mDailyDataExpireTime = kNow + 3661;
        daily.mBestTierPoint = 120;
        daily.mMyTotalPower = 340;
        SetMainQuest(0);
    }

    // Destroying the manager drops the user data, so points and quests set by one test do not
    // reach the next.
    void TearDown() override {
        UserManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    // Only the wins are written; the games lost and drawn keep the values they have in fresh user
    // data.
    static void SetArena(std::int32_t games, std::int32_t point) {
        ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
        arena.mWinCount = games;
        arena.mCurrentTierPoint = point;
    }

    // Quest 1 gets the value under test. Quest 2 always stands at 4, so a window that read the
    // wrong quest would show the pot as won even when quest 1 is at 0.
    static void SetMainQuest(std::int32_t value) {
        DailyQuestDatas& daily = UserManager::Instance().mUserData.mDailyQuestDatas;
        daily.Datas.clear();
        daily.SetData(DailyQuestData{1, value, false});
        daily.SetData(DailyQuestData{2, 4, false});
    }

    UIWindowDailyQuest& Open() {
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowDailyQuest>();
        EXPECT_NE(window, nullptr);
        StepFrames(3);
        return *window;
    }

    CountingHost* mHost = nullptr;
};

// The window stays open through all the cases, so DrawUI must also hide what the case before it
// had shown.
TEST_F(UIWindowDailyQuestTest, TheHeadAndThePotPanelsFollowThePlacementAndTheMainQuest) {
    enum class Head { Unranked, Normal, Max };
    enum class Pot { Unranked, Off, On };
    struct Case {
        const char* name;
        std::int32_t games, point, value;
        Head head;
        Pot pot;
        int wins;
    };
    // Placement outranks the quest: with 2 games played the pot panel is the unranked one although
    // the win is there. The number of lit win icons follows the value itself, so 3 wins light
    // three icons even though the quest asks for one.
    const Case cases[] = {
        {"placement games left", 2, 110, 1, Head::Unranked, Pot::Unranked, 1},
        {"ranked, the main quest open", kRankedGames, 110, 0, Head::Normal, Pot::Off, 0},
        {"ranked, the main quest done", kRankedGames, 110, 3, Head::Normal, Pot::On, 3},
        {"the last tier", kRankedGames, 250, 1, Head::Max, Pot::On, 1},
    };
    UIWindowDailyQuest& window = Open();
    for (const Case& c : cases) {
        SetArena(c.games, c.point);
        SetMainQuest(c.value);
        window.DrawUI();
        const UITierInfomation& head = *window.uiTierInfomation;
        EXPECT_EQ(Shown(head.unrankedPanel), c.head == Head::Unranked) << c.name;
        EXPECT_EQ(Shown(head.normalPanel), c.head == Head::Normal) << c.name;
        EXPECT_EQ(Shown(head.maxPanel), c.head == Head::Max) << c.name;
        EXPECT_EQ(Shown(window.unRankPotPanel), c.pot == Pot::Unranked) << c.name;
        EXPECT_EQ(Shown(window.offPotPanel), c.pot == Pot::Off) << c.name;
        EXPECT_EQ(Shown(window.onPotPanel), c.pot == Pot::On) << c.name;
        // The lit icons are counted rather than checked one by one, so the test does not depend on
        // which of them light up.
        int wins = 0;
        for (const auto& icon : window.mWinIconList)
            wins += Shown(icon) ? 1 : 0;
        EXPECT_EQ(wins, c.wins) << c.name;
    }
    EXPECT_EQ(window.mainQuestNameText->GetText(), "Win 1 battles.");
    // The pot's tier is the day's best point's, not the arena point's.
    EXPECT_EQ(window.potTierText->GetText(), "Silver");
    EXPECT_EQ(window.potPowerText->GetText(), "340");
}

// Time is moved with StepSeconds, and the host's counter tells how often the window asked for a
// new day.
TEST_F(UIWindowDailyQuestTest, TheCountdownRunsEachSecondAndAfterTheResetAsksForTheNewDayEachSecond) {
    UIWindowDailyQuest& window = Open();
    EXPECT_EQ(window.remainTimeText->GetText(), "Resets in 01:01:01");
    StepSeconds(1);
    EXPECT_EQ(window.remainTimeText->GetText(), "Resets in 01:01:00");
    EXPECT_EQ(mHost->dailyInitRequests, 0);

    // With the expiry a second before the fixed time, the text stops at 0 and the requests begin.
    UserManager::Instance().mUserData.mDailyQuestDatas.mDailyDataExpireTime = kNow - 1;
    StepSeconds(1);
    EXPECT_EQ(window.remainTimeText->GetText(), "Resets in 0");
    // The first count is kept as a base, since passing the reset may ask more than once. After it
    // the rate is exact: two seconds bring two more requests.
    const int asked = mHost->dailyInitRequests;
    EXPECT_GE(asked, 1);
    StepSeconds(2);
    EXPECT_EQ(mHost->dailyInitRequests, asked + 2);

    // Hidden, it stops counting.
    window.GetGameObject().SetActive(false);
    StepSeconds(2);
    EXPECT_EQ(mHost->dailyInitRequests, asked + 2);
}

// DrawUI is not called here, so the change from the off panel to the on panel has to come from
// RedrawDailyQuest finding the open window.
TEST_F(UIWindowDailyQuestTest, TheRepliesRedrawTheOpenWindow) {
    UIWindowDailyQuest& window = Open();
    // SetUp left the main quest at 0, which gives the state the redraw must change.
    EXPECT_TRUE(Shown(window.offPotPanel));
    SetMainQuest(1);
    UILobbyReplyView(nullptr).RedrawDailyQuest();
    EXPECT_TRUE(Shown(window.onPotPanel));
    EXPECT_TRUE(Shown(window.mWinIconList.front()));
}

TEST_F(UIWindowDailyQuestTest, TheBackKeyClosesTheWindow) {
    UIWindowDailyQuest& window = Open();
    EXPECT_TRUE(window.OnKeyEscapeExcute());
    StepFrames(30);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowDailyQuest>(true), nullptr);
}

TEST_F(UIWindowDailyQuestTest, TheWindowDrawsTheHeadTheCountdownAndTheMainQuest) {
    // Set before opening, so the picture shows the pot panel that belongs to a won quest.
    SetMainQuest(1);
    UIWindowDailyQuest& window = Open();
    const auto picture = engine::testing::RenderScreenPicture("daily_quest");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *window.remainTimeText));
    EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *window.mainQuestNameText));
    EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *window.potTierText, 60));
    EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *window.uiTierInfomation->currentTierText, 60));
}

TEST_F(UIWindowDailyQuestTest, ADailyRowShowsTheTiersBonusOnlyAboveTheLowestTier) {
    struct Case {
        const char* name;
        std::int32_t games, point;
        const char* reward;
        bool bonus;
    };
    // Silver's rate 2 turns 100 into 200 and shows the original beside it. Bronze's rate 1 would
    // repeat the same 100, so the original and the rate stay empty. The unranked player has
    // silver's 150 points but gets no bonus until placement is over.
    const Case cases[] = {
        {"unranked", 2, 150, "100", false},
        {"bronze", kRankedGames, 50, "100", false},
        {"silver: twice the reward", kRankedGames, 150, "200", true},
    };
    // The row is made from its template without a window, as SetInfo alone fills what is checked
    // here.
    engine::GameObject* object = engine::Instantiate(UIScrollItemDailyQuest::kTemplatePath);
    ASSERT_NE(object, nullptr);
    auto* row = object->GetComponent<UIScrollItemDailyQuest>();
    for (const Case& c : cases) {
        SetArena(c.games, c.point);
        row->SetInfo(DailyQuestData{1, 0, false}, kNow + 60);
        EXPECT_EQ(row->mRewardCountText->GetText(), c.reward) << c.name;
        EXPECT_EQ(row->mOriginalRewardCountText->GetGameObject().IsActiveSelf(), c.bonus) << c.name;
        EXPECT_EQ(row->mOriginalRewardCountText->GetText(), c.bonus ? "100" : "") << c.name;
        EXPECT_EQ(row->mRewardTierText->GetText(), c.bonus ? "2" : "") << c.name;
        EXPECT_TRUE(Shown(row->mButtonOff)) << c.name;
    }
    // A quest marked as claimed shows the complete button and panel in place of the claim button,
    // though its progress of 1/1 would satisfy it.
    row->SetInfo(DailyQuestData{1, 1, true}, kNow + 60);
    EXPECT_TRUE(Shown(row->mButtonComplete));
    EXPECT_TRUE(Shown(row->mCompletePanel));
    EXPECT_FALSE(Shown(row->mButtonOn));
    EXPECT_EQ(row->mProgressText->GetText(), "1/1");
    // A rate of 0 would give 150 * 0 = 0, so the result is held at the quest's own 150.
    EXPECT_EQ(UIScrollItemDailyQuest::BonusReward(150, 0), 150) << "never below the quest's own count";
}

// The quest is done and unclaimed in all four cases, so the outcome hangs on the expiry, the
// placement and the tier alone.
TEST_F(UIWindowDailyQuestTest, ADailyClaimIsTurnedAwayAfterTheResetBeforePlacementAndAtTheLowestTier) {
    struct Case {
        const char* name;
        std::int32_t games, point;
        std::int64_t expire;
        const char* dialog;  // null: none
        const char* toast;   // null: none
    };
    // The first row is ranked and silver and differs from the last in its expiry only, so the
    // dialog is due to the passed day. The last row gets through all the checks and must leave
    // neither a dialog nor a toast.
    const Case cases[] = {
        {"the day has passed", kRankedGames, 150, kNow - 1, "Your daily data was renewed.", nullptr},
        {"placement games left", 2, 150, kNow + 60, nullptr, "Play 3 more placement games first"},
        {"bronze earns nothing", kRankedGames, 50, kNow + 60, nullptr, "Next tier: Silver"},
        {"silver asks the server, which is not there", kRankedGames, 150, kNow + 60, nullptr, nullptr},
    };
    UIWindowDailyQuest& window = Open();
    engine::GameObject* object = engine::Instantiate(UIScrollItemDailyQuest::kTemplatePath);
    ASSERT_NE(object, nullptr);
    auto* row = object->GetComponent<UIScrollItemDailyQuest>();
    // This row did not come from the window's list, so its link to the window is set by hand
    // before the click.
    row->uiWindowDailyQuest = &window;
    for (const Case& c : cases) {
        // Clears the top layer of what the previous case opened; otherwise an old dialog or toast
        // would be found and taken for this case's answer.
        UIManager::Instance().RemoveUI(SortingLayerType::Top, SortingLayerType::Top);
        StepFrames(2);
        SetArena(c.games, c.point);
        row->SetInfo(DailyQuestData{1, 1, false}, c.expire);
        row->OnClickReward();
        StepFrames(2);
        const auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
        // A missing dialog and an expected null both become an empty string, so one comparison
        // covers the cases with and without a dialog. The toast below is compared in the same way.
        EXPECT_EQ(dialog ? dialog->GetDescription() : std::string{}, c.dialog ? c.dialog : "") << c.name;
        const auto* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
        EXPECT_EQ(toast ? toast->GetLabel()->GetText() : std::string{}, c.toast ? c.toast : "") << c.name;
    }
}

TEST_F(UIWindowDailyQuestTest, ThePotInfoExplainsThePot) {
    UIWindowDailyQuest& window = Open();
    window.OnClickPotInfo();
    StepFrames(2);
    const auto* dialog = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    ASSERT_NE(dialog, nullptr);
    // The expected texts are read from the table by the window's own keys, so rewording them does
    // not break the test.
    EXPECT_EQ(dialog->GetTitle(), GameTableManager::GetText(UIWindowDailyQuest::kPotTitleText));
    EXPECT_EQ(dialog->GetDescription(), GameTableManager::GetText(UIWindowDailyQuest::kPotInfoText));
    EXPECT_EQ(dialog->GetButtonOption(), DialogButtonOptionType::ButtonOne);
}

// The list runs from high to low: 150 points are silver, tier 2, which stands at index 1 between
// gold and bronze.
TEST_F(UIWindowDailyQuestTest, TheTierBonusListRunsFromTheHighestTierAndMarksThePlayers) {
    SetArena(kRankedGames, 150);
    auto* window = UIManager::Instance().OpenModalWindow<UIWindowDailyQuestBonus>();
    ASSERT_NE(window, nullptr);
    StepFrames(3);
    EXPECT_EQ(window->GetTierIndexes(), (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(window->GetCurrentIndex(), 1);
    // All three rows are checked, so a second marked row would fail as surely as a missing mark.
    for (int i = 0; i < 3; ++i) {
        const auto* row =
            window->mTierListView->GetItemObject(i)->GetComponent<UIScrollItemDailyQuestBonus>();
        EXPECT_EQ(row->mSelectPanel->IsActiveSelf(), i == 1) << i;
    }
    const auto* silver = window->mTierListView->GetItemObject(1)->GetComponent<UIScrollItemDailyQuestBonus>();
    EXPECT_EQ(silver->mPointText->GetText(), "From 100 points");
    EXPECT_EQ(silver->mRateText->GetText(), "Reward rate 2");
    // Colour channels run from 0 to 1, so a red of 110 out of 255 is compared as about 0.431.
    EXPECT_FLOAT_EQ(silver->mHeadBG->GetColor().r, 110.0f / 255);
}

// The same row is filled twice, so the text for an unknown item must replace the name and count
// left by the known one.
TEST_F(UIWindowDailyQuestTest, ARewardRowNamesItsItemAndCountOrSaysTheItemIsUnknown) {
    engine::GameObject* object = engine::Instantiate(UIScrollItemReward::kTemplatePath);
    ASSERT_NE(object, nullptr);
    auto* row = object->GetComponent<UIScrollItemReward>();
    // Item 10 is known: its text is followed by an x and the count, here x250. Item 777 has no
    // entry, so the fixed text stands alone without a count.
    row->SetInfo(10, 250);
    EXPECT_EQ(row->mDescText->GetText(), GameTableManager::GetText(3400601) + "x250");
    row->SetInfo(777, 1);
    EXPECT_EQ(row->mDescText->GetText(), UIScrollItemReward::kUnknownItemText);
}

}  // namespace
