// The daily quest and achievement windows against the web stand-in: a signed-in player opens them from the
// lobby, and claims the achievement chain it has reached.
#include <cstdint>

#include <gtest/gtest.h>

#include "app/ClientScenes.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/progression/UIScrollItemAchievement.h"
#include "screens/progression/UIWindowAchievement.h"
#include "screens/progression/UIWindowDailyQuest.h"
#include "screens/progression/UIWindowPot.h"
#include "screens/progression/UIWindowPotRewardDetailPopup.h"
#include "screens/progression/UIWindowPot_MyHistory.h"
#include "screens/progression/UIWindowRewardPopup.h"
#include "shell/UserManager.h"
#include "tests/screens/LobbyWalkFixture.h"
#include "tests/screens/ShownListRow.h"

namespace {

// Tester01's third chain: 12 wins of the first step's 10, paying 200 gold; its next step asks 30.
constexpr std::int32_t kGoldChain = 3;
// The steps' quest indexes. The chain's one row is found under 41 before the claim and under 42
// after it, while 41 becomes the chain's complete index.
constexpr std::int32_t kReachedStep = 41;
constexpr std::int32_t kNextStep = 42;

// The tests start the client, wait for the lobby and go on from there, mostly by pointer clicks.
// What a click leads to may take several frames and a server reply, so results are waited for up
// to kWalkDeadline.
class QuestWalkTest : public engine::testing::LobbyWalkFixture {
protected:
    // The client's own scenes: a UI camera routing the pointer.
    void SetUp() override {
        // The base set-up comes first and the scenes are registered before a test body calls
        // StartClientScenes.
        LobbyWalkFixture::SetUp();
        client::RegisterClientScenes();
    }

    // Finds a row by the step it shows, not by its place in the list. Null means that no shown row
    // has that step, which the tests use both as "not yet" and as a failure.
    static UIScrollItemAchievement* RowOf(UIWindowAchievement& window, std::int32_t questIndex) {
        return engine::testing::FindShownListRow<UIScrollItemAchievement>(
            *window.mAchievementListView, static_cast<int>(window.GetQuestIndexes().size()),
            [questIndex](const UIScrollItemAchievement& row) { return row.GetQuestIndex() == questIndex; });
    }
};

TEST_F(QuestWalkTest, TheGoldChainIsClaimedFromTheLobbyAndShowsItsNextStep) {
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    UIWindowLobby* lobby = WaitForLobby(*root);
    ASSERT_NE(lobby, nullptr);
    // The lobby keeps its achievement button out of sight; its action is the way in.
    lobby->OnClickAchievement();
    // Set inside the wait below, so after a successful wait it points at the window its last try
    // found.
    UIWindowAchievement* window = nullptr;
    // Waits for the row as well as the window, because the checks and the click below need the
    // row. The null check comes first, as RowOf dereferences the window.
    ASSERT_TRUE(StepUntil(
        [&] {
            window = UIManager::Instance().FindUIWindow<UIWindowAchievement>(true);
            return window && RowOf(*window, kReachedStep);
        },
        kWalkDeadline));
    // One reward is open at the start; the same count must be 0 after the claim.
    EXPECT_EQ(window->GetRewardQuestCount(), 1);
    UIScrollItemAchievement* row = RowOf(*window, kReachedStep);
    // Stops the test if the button is hidden, since the click below is aimed at it.
    ASSERT_TRUE(row->mButtonOn->IsActiveSelf());

    // Taken before the click, so the test checks the rise of 200 and not a fixed total for the
    // account.
    const std::int64_t goldBefore = UserManager::Instance().GetGold();
    ClickOn(*row->mButtonOn);
    // Waits for any change instead of the right sum. A wrong payment then fails at the comparison
    // below, which prints both amounts, and not at the deadline.
    ASSERT_TRUE(StepUntil([&] { return UserManager::Instance().GetGold() != goldBefore; }, kWalkDeadline));
    StepFrames(3);
    EXPECT_EQ(UserManager::Instance().GetGold(), goldBefore + 200);
    auto* popup = UIManager::Instance().FindUIWindow<UIWindowRewardPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mItemCount->GetText(), "200");

    // Looked up again by the next step's index, as the claimed step's index no longer names the
    // chain's row.
    UIScrollItemAchievement* moved = RowOf(*window, kNextStep);
    ASSERT_NE(moved, nullptr) << "the chain's row shows its next step";
    // The wins carry over: 12 met the first step's 10 but fall short of 30, so the off button
    // shows and no reward is left to claim.
    EXPECT_EQ(moved->mProgressText->GetText(), "12/30");
    EXPECT_TRUE(moved->mButtonOff->IsActiveSelf());
    EXPECT_EQ(window->GetRewardQuestCount(), 0);
    EXPECT_TRUE(window->mAllRewardBtnOff->IsActiveSelf());
    // The record is keyed by the chain, 3, and not by a step. Its complete index holds the step
    // just claimed.
    const auto chain = UserManager::Instance().mUserData.mAchievementQuestDatas.GetData(kGoldChain);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->mQuestCompleteIndex, kReachedStep);
    // An error logged anywhere on the walk fails the test, even if every window showed the right
    // thing.
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

TEST_F(QuestWalkTest, TheDailyQuestWindowShowsTheDaysMainQuestAndTheTimeToTheReset) {
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    UIWindowLobby* lobby = WaitForLobby(*root);
    ASSERT_NE(lobby, nullptr);
    // This menu entry is pressed by the pointer, so the lobby's own button is tested along with
    // the window.
    ClickOn(lobby->GetGameObject(), "Menu/DailyQuest");
    UIWindowDailyQuest* window = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            window = UIManager::Instance().FindUIWindow<UIWindowDailyQuest>(true);
            return window != nullptr;
        },
        kWalkDeadline));
    StepFrames(3);
    // The lobby must not be found while this window is up; the end of the test waits for it to be
    // found again.
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowLobby>(true), nullptr) << "handed over";
    // Tester01's main quest asks one win and has none yet: ranked, the pot waits for it.
    EXPECT_EQ(window->mainQuestNameText->GetText(), "Win 1 battles.");
    EXPECT_TRUE(window->offPotPanel->IsActiveSelf());
    EXPECT_FALSE(window->onPotPanel->IsActiveSelf());
    EXPECT_TRUE(window->uiTierInfomation->normalPanel->IsActiveSelf());
    // The time left depends on when the test runs, so only the text for no time left is ruled out.
    EXPECT_NE(window->remainTimeText->GetText(), "Resets in 0");

    // The tier information is the pot's tier table.
    ClickOn(window->GetGameObject(), "TierInfo");
    UIWindowPot* pot = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            pot = UIManager::Instance().FindUIWindow<UIWindowPot>(true);
            return pot != nullptr;
        },
        kWalkDeadline));
    // No tab has been pressed yet: coming in through TierInfo is what selects the rank table.
    EXPECT_EQ(pot->GetSelectTab(), PotTabType::RankTable);
    ClickOn(pot->GetGameObject(), "Close");
    // Leaves the pot some frames to go away, as the next click is meant for the quest window
    // beneath it.
    StepFrames(30);

    ClickOn(window->GetGameObject(), "Close");
    ASSERT_TRUE(StepUntil([] { return UIManager::Instance().FindUIWindow<UIWindowLobby>(true) != nullptr; },
                          kWalkDeadline))
        << "back to the lobby";
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

// The pot as a day's reply holds it: one share of the player's, and no world history yet.
constexpr const char* kPotWithAShare =
    R"({"fault":"body","class":"RSGetAllPotDataPacketBody","count":5,"body":{"potTabData":{)"
    R"("totalPotAmount":5000,"totalWorldPower":900,"totalUserCount":30,"bestTierPoint":110,"myTotalPower":12,)"
    R"("myPotRewardHistoryList":[{"date":20261230,"totalPotAmount":4000,"totalWorldPower":800,)"
    R"("bestTierIndex":1,"power":10,"rewardAmount":40,"receive":1}]}}})";

TEST_F(QuestWalkTest, ThePotShowsEveryTabsPageAndAShareOpensItsDetail) {
    // The reply is put in place before the client starts, so no request of this client can be
    // answered ahead of it.
    ASSERT_TRUE(mServer->Control(kPotWithAShare));
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    UIWindowLobby* lobby = WaitForLobby(*root);
    ASSERT_NE(lobby, nullptr);
    ClickOn(lobby->GetGameObject(), "Menu/DailyQuest");
    auto* quests = WaitForWindow<UIWindowDailyQuest>();
    ASSERT_NE(quests, nullptr);
    ClickOn(quests->GetGameObject(), "TierInfo");
    auto* pot = WaitForWindow<UIWindowPot>();
    ASSERT_NE(pot, nullptr);
    ASSERT_EQ(pot->GetSelectTab(), PotTabType::RankTable);

    // The pot opens on RankTable, so that tab comes last. Each click then goes to a tab that is
    // not selected, and the rank table is also reached by a click.
    for (const PotTabType tab :
         {PotTabType::Today_Pot, PotTabType::World_History, PotTabType::My_History, PotTabType::RankTable}) {
        // The enum's value indexes both the buttons and the pages, so the two lists must keep the
        // enum's order.
        const auto index = static_cast<std::size_t>(tab);
        // A tab that is not selected shows its off look, so that is the object the pointer has to
        // hit.
        ClickOn(*pot->lTabBtnList[index].off);
        StepFrames(3);
        EXPECT_EQ(pot->GetSelectTab(), tab);
        // Goes through every page, so a page left open behind the new one fails as well as one
        // that did not open.
        for (std::size_t page = 0; page < pot->lTabOpenPageList.size(); ++page)
            EXPECT_EQ(pot->lTabOpenPageList[page]->IsActiveSelf(), page == index) << "page " << page;
    }

    // The loop ended on RankTable, so this tab shows its off look again and can be pressed.
    ClickOn(*pot->lTabBtnList[static_cast<std::size_t>(PotTabType::My_History)].off);
    StepFrames(3);
    auto* shares = pot->lTabOpenPageList[static_cast<std::size_t>(PotTabType::My_History)]
                       ->GetComponent<UIWindowPot_MyHistory>();
    ASSERT_NE(shares, nullptr);
    // The reply above lists a single share, so the first item is the one to open.
    engine::GameObject* share = shares->mTierListView->GetItemObject(0);
    ASSERT_TRUE(share && share->IsActiveSelf()) << "the player's share is listed";
    ClickOn(*share);
    auto* detail = WaitForWindow<UIWindowPotRewardDetailPopup>();
    ASSERT_NE(detail, nullptr) << "the share's detail opens";
    ClickOn(detail->GetGameObject(), "Close");
    StepFrames(30);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowPotRewardDetailPopup>(true), nullptr);
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

}  // namespace
